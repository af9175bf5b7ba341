// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever lands in the answer field is just an answer: counted, never a crash.
#include "tests/support/formdriver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

// The one test pastes each row into a running drill and follows the three counters, then gives a
// right answer to see that the window still works.
class TestHostileInput : public QObject {
    Q_OBJECT

private slots:
    void pastedTextIsAWrongAnswer_data();
    void pastedTextIsAWrongAnswer();
};

void TestHostileInput::pastedTextIsAWrongAnswer_data()
{
    // {a} stands for the decimal answer of the example on display.
    QTest::addColumn<QString>("pasted");

    QTest::newRow("a lone blank") << " ";
    QTest::newRow("100,000 digits") << QString(100'000, '7');
    QTest::newRow("100,000 letters after the answer") << "{a}" + QString(100'000, 'x');
    QTest::newRow("emoji") << "😀";
    QTest::newRow("emoji after the answer") << "{a}😀";
    QTest::newRow("control characters") << "\t\x01\x1b[2J{a}";
    QTest::newRow("newline after the answer") << "{a}\n";
    QTest::newRow("carriage return before the answer") << "\r{a}";
    QTest::newRow("right-to-left override") << "\u202E{a}";
    QTest::newRow("Arabic-Indic digits") << "٤٠";
    QTest::newRow("full-width digits") << "４０";
    QTest::newRow("zero-width space in the answer") << "{a}\u200B";
    QTest::newRow("embedded NUL after the answer") << "{a}" + QString(QChar(0));
    QTest::newRow("embedded NUL alone") << QString(QChar(0));
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
    QTest::newRow("leading zero") << "0{a}";
    QTest::newRow("SQL and a format string") << "'; DROP TABLE x; -- %s%n";
}

void TestHostileInput::pastedTextIsAWrongAnswer()
{
    QFETCH(QString, pasted);

    FormDriver pupil;
    pupil.start();
    const QString answer = QString::number(pupil.shownAnswer());
    // The placeholder is filled in at run time, because the answer is known only once the drill
    // has started; rows without it are pasted as they stand.
    QGuiApplication::clipboard()->setText(pasted.replace("{a}", answer));
    QTest::keyClick(pupil.edit(), Qt::Key_V, Qt::ControlModifier);
    // An empty field would also differ from the answer, so this check has to show first that the
    // paste arrived.
    QVERIFY(!pupil.edit()->text().isEmpty());
    // Compared after the field has taken the text: were it to reduce a row to the bare answer,
    // that row would no longer be a wrong one.
    QVERIFY(pupil.edit()->text() != answer);

    pupil.answer();
    QCOMPARE(pupil.caption("Label3"), "всего примеров 1");
    QCOMPARE(pupil.caption("Label4"), "решено верно  0");
    QCOMPARE(pupil.caption("Label5"), "решено с ошибкой 1");
    QVERIFY(pupil.edit()->text().isEmpty());

    // The window goes on as before: a right answer still counts right.
    pupil.type(QString::number(pupil.shownAnswer()));
    pupil.answer();
    // A total of 2 with 1 right leaves the paste counted once, as the wrong answer it was.
    QCOMPARE(pupil.caption("Label3"), "всего примеров 2");
    QCOMPARE(pupil.caption("Label4"), "решено верно  1");
}

QTEST_MAIN(TestHostileInput)
#include "tst_hostileinput.moc"
