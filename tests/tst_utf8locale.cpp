// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The character set chosen before the application starts: UTF-8 where the environment names
// none or another, and the rest of the user's locale as it was.
#include "startup/linux/utf8locale.h"

#include <QTest>

namespace {

// The order matters: results are read back in it and compared as lists, so each expected row must
// follow it. A variable left out would be neither cleared between rows nor checked.
const QStringList localeVariables { "LANG", "LC_ALL", "LC_CTYPE", "LC_COLLATE", "LC_MESSAGES",
    "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "LC_ADDRESS", "LC_IDENTIFICATION", "LC_MEASUREMENT",
    "LC_NAME", "LC_PAPER", "LC_TELEPHONE" };

// The locale variables that are set, as NAME=value, in the order above.
QStringList LocaleEnvironment()
{
    QStringList set;
    for (const QString& name : localeVariables)
        if (qEnvironmentVariableIsSet(qPrintable(name)))
            set << name + '=' + qEnvironmentVariable(qPrintable(name));
    return set;
}

} // namespace

class TestUtf8Locale : public QObject {
    Q_OBJECT

private slots:
    void onlyTheCharacterSetChanges_data();
    void onlyTheCharacterSetChanges();
};

void TestUtf8Locale::onlyTheCharacterSetChanges_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("expected");
    // LC_ALL outranks every other variable here, so it has to go before LC_CTYPE can count; its
    // old value C is spread over the remaining categories to keep them as they were.
    const QStringList allC { "LC_CTYPE=C.UTF-8", "LC_COLLATE=C", "LC_MESSAGES=C", "LC_MONETARY=C",
        "LC_NUMERIC=C", "LC_TIME=C", "LC_ADDRESS=C", "LC_IDENTIFICATION=C", "LC_MEASUREMENT=C",
        "LC_NAME=C", "LC_PAPER=C", "LC_TELEPHONE=C" };
    QTest::newRow("no locale at all") << QStringList() << QStringList { "LC_CTYPE=C.UTF-8" };
    QTest::newRow("LANG=C") << QStringList { "LANG=C" }
                            << QStringList { "LANG=C", "LC_CTYPE=C.UTF-8" };
    QTest::newRow("LANG=C.UTF-8") << QStringList { "LANG=C.UTF-8" }
                                  << QStringList { "LANG=C.UTF-8" };
    QTest::newRow("LC_CTYPE=C over a UTF-8 LANG") << QStringList { "LANG=C.UTF-8",
        "LC_CTYPE=C" } << QStringList { "LANG=C.UTF-8", "LC_CTYPE=C.UTF-8" };
    QTest::newRow("LC_ALL=C.UTF-8")
        << QStringList { "LC_ALL=C.UTF-8" } << QStringList { "LC_ALL=C.UTF-8" };
    QTest::newRow("LC_ALL=C") << QStringList { "LC_ALL=C" } << allC;
    // A UTF-8 name is not enough when the system lacks the locale: LC_CTYPE is still set, and LANG
    // keeps its value.
    QTest::newRow("a locale that is not installed")
        << QStringList { "LANG=xx_XX.UTF-8" }
        << QStringList { "LANG=xx_XX.UTF-8", "LC_CTYPE=C.UTF-8" };
}

void TestUtf8Locale::onlyTheCharacterSetChanges()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, expected);
    // The environment belongs to the whole process, so what the previous row set, or the call
    // under test added, is cleared first.
    for (const QString& name : localeVariables)
        qunsetenv(qPrintable(name));
    // Splits at the first '=' only: "LC_CTYPE=C" gives the name LC_CTYPE and the value C.
    for (const QString& variable : given)
        qputenv(qPrintable(variable.section('=', 0, 0)), variable.section('=', 1).toUtf8());

    ChooseUtf8CharacterSet();
    QCOMPARE(LocaleEnvironment(), expected);
}

// No application object is made, since creating one would have Qt set up the locale itself before
// the call under test.
QTEST_APPLESS_MAIN(TestUtf8Locale)
#include "tst_utf8locale.moc"
