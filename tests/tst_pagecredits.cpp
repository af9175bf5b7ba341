// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/web/pagecredits.h"
#include "tests/support/formdriver.h"

#include <QTest>
#include <QTextDocument>

namespace {

const QString pageLink = QStringLiteral("<a href='licenses/'>«Лицензии»</a>");

} // namespace

// The credits as the page shows them: the licence's place a link to the page beside it, which a
// click follows, and all else the window's own text, line for line.
class TestPageCredits : public QObject {
    Q_OBJECT

private slots:
    void licencePlaceLinksToThePageBeside();
};

void TestPageCredits::licencePlaceLinksToThePageBeside()
{
    FormDriver pupil;
    QLabel* credits = pupil.label("Label2");
    const QString plain = credits->text();
    QVERIFY(
        plain.contains("тексты лицензий, в том числе библиотеки Qt в ней (GNU LGPL версии 3), и "
                       "исходный код — на странице "
            + pageLink + "."));

    LinkCreditsToPageBeside(pupil.window());
    QCOMPARE(credits->textFormat(), Qt::RichText);
    QVERIFY(credits->openExternalLinks());
    QVERIFY(credits->text().contains(pageLink));
    QTextDocument shown;
    shown.setHtml(credits->text());
    QCOMPARE(shown.toPlainText(), QString(plain).replace(pageLink, "«Лицензии»"));
}

QTEST_MAIN(TestPageCredits)
#include "tst_pagecredits.moc"
