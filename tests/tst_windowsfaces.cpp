// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces the window's captions are drawn in on Windows, with only the faces Windows itself
// has: each one the program names, scalable, an outline face rather than a raster one, with a
// glyph for every character of every caption.
#include "tests/support/formdriver.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QRawFont>
#include <QTest>

class TestWindowsFaces : public QObject {
    Q_OBJECT

private slots:
    void captionsHaveScalableFacesWithEveryGlyph_data();
    void captionsHaveScalableFacesWithEveryGlyph();
};

void TestWindowsFaces::captionsHaveScalableFacesWithEveryGlyph_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("caption");
    FormDriver pupil;
    TForm1& window = pupil.window();
    QTabBar* tabs = pupil.pages()->tabBar();
    for (int tab = 0; tab < tabs->count(); ++tab)
        QTest::addRow("tab «%s»", qPrintable(tabs->tabText(tab)))
            << tabs->font() << tabs->tabText(tab);
    for (QLabel* label : window.findChildren<QLabel*>())
        QTest::addRow("%s", qPrintable(label->objectName())) << label->font() << label->text();
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        QTest::addRow("button «%s»", qPrintable(button->text()))
            << button->font() << button->text();
    for (QGroupBox* group : window.findChildren<QGroupBox*>())
        QTest::addRow("group «%s»", qPrintable(group->title())) << group->font() << group->title();
    QTest::addRow("answer field") << pupil.edit()->font() << pupil.edit()->text();
}

void TestWindowsFaces::captionsHaveScalableFacesWithEveryGlyph()
{
    QFETCH(QFont, font);
    QFETCH(QString, caption);
    const QStringList named { "Microsoft Sans Serif", "Tahoma",
        QFontDatabase::systemFont(QFontDatabase::GeneralFont).family() };
    const QString face = QFontInfo(font).family();
    QVERIFY2(named.contains(face), qPrintable(face));
    QVERIFY2(QFontDatabase::isSmoothlyScalable(face), qPrintable(face));
    // The face Qt really draws with: outlines, as a .fon file's raster faces have none.
    const QRawFont drawn = QRawFont::fromFont(font);
    QCOMPARE(drawn.familyName(), face);
    QVERIFY2(
        !drawn.fontTable("glyf").isEmpty() || !drawn.fontTable("CFF ").isEmpty(), qPrintable(face));
    // Every character drawn; the credits' line breaks are not.
    for (const QChar ch : caption) {
        if (ch == u'\n')
            continue;
        QVERIFY2(
            drawn.supportsCharacter(ch), qPrintable(QStringLiteral("«%1» in %2").arg(ch, face)));
    }
}

QTEST_MAIN(TestWindowsFaces)
#include "tst_windowsfaces.moc"
