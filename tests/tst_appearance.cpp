// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window looks like on desktops other than the one it was designed on: other faces,
// other colour schemes, another language.
#include "tests/support/contrast.h"
#include "tests/support/formdriver.h"
#include "window/autosizelabel.h"
#include "window/toolkittranslations.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QMenu>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

namespace {

bool Within(const QWidget* widget)
{
    return widget->parentWidget()->rect().contains(widget->geometry());
}

} // namespace

class TestAppearance : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FormDriver> pupil;
    // What the desktop gave, put back after each test that changes it.
    QString desktopStyle;
    QPalette desktopPalette;

private slots:
    void initTestCase()
    {
        InstallToolkitTranslations(*qApp);
        desktopStyle = QApplication::style()->name();
        desktopPalette = QApplication::palette();
    }
    void init() { pupil = std::make_unique<FormDriver>(); }
    void cleanup()
    {
        pupil.reset();
        QApplication::setStyle(desktopStyle);
        QApplication::setPalette(desktopPalette);
    }

    // Every caption shows whole, in whatever face and at whatever density the desktop has.
    void tabCaptionsShowWhole_data();
    void tabCaptionsShowWhole();
    void modeCaptionsShowWhole_data();
    void modeCaptionsShowWhole();
    void modeListTitleShowsWhole();
    void buttonCaptionsShowWhole_data();
    void buttonCaptionsShowWhole();
    void answerFieldShowsItsTextWhole();
    void labelCaptionsShowWhole_data();
    void labelCaptionsShowWhole();
    void creditsShowWhole();

    void toolkitTextsAreRussian();
    void tabCaptionsStayBlackOnTheSkyBlue_data();
    void tabCaptionsStayBlackOnTheSkyBlue();
    void pagesAreSkyBlueWithReadableCaptions_data();
    void pagesAreSkyBlueWithReadableCaptions();
};

void TestAppearance::tabCaptionsShowWhole_data()
{
    QTest::addColumn<int>("tab");
    for (int tab = 0; tab < 3; ++tab)
        QTest::addRow("tab %d", tab) << tab;
}

void TestAppearance::tabCaptionsShowWhole()
{
    QFETCH(int, tab);
    QTabBar* tabs = pupil->pages()->tabBar();
    QVERIFY(tabs->rect().contains(tabs->tabRect(tab)));
    QVERIFY(tabs->tabRect(tab).width() > tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab)));
    // Tabs are squeezed, and their captions elided, only when the row is short of room.
    QVERIFY(tabs->width() >= tabs->sizeHint().width());
    QVERIFY(Within(tabs));
}

void TestAppearance::modeCaptionsShowWhole_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = 0; mode < 9; ++mode)
        QTest::addRow("mode %d", mode) << mode;
}

void TestAppearance::modeCaptionsShowWhole()
{
    QFETCH(int, mode);
    pupil->showPage(1);
    QRadioButton* item = pupil->modeItems().at(mode);
    QVERIFY(item->width() >= item->sizeHint().width());
    QVERIFY(Within(item));
    QVERIFY(Within(item->parentWidget()));
}

void TestAppearance::modeListTitleShowsWhole()
{
    pupil->showPage(1);
    auto* group = pupil->child<QGroupBox>("RadioGroup1");
    QVERIFY(Within(group));
    QVERIFY(group->width() >= group->minimumSizeHint().width());
}

void TestAppearance::buttonCaptionsShowWhole_data()
{
    QTest::addColumn<QString>("button");
    for (const char* button : { "Button1", "Button2", "Button3" })
        QTest::newRow(button) << button;
}

void TestAppearance::buttonCaptionsShowWhole()
{
    QFETCH(QString, button);
    QPushButton* shown = pupil->button(qPrintable(button));
    QVERIFY(Within(shown));
    QVERIFY(shown->width() >= shown->sizeHint().width());
    QVERIFY(shown->height() >= shown->sizeHint().height());
}

void TestAppearance::answerFieldShowsItsTextWhole()
{
    QLineEdit* edit = pupil->edit();
    QVERIFY(Within(edit));
    // A text too long for its field scrolls: going to its end moves it under the cursor.
    edit->setCursorPosition(0);
    const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    edit->end(false);
    const int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    QCOMPARE(end - start, edit->fontMetrics().horizontalAdvance(edit->text()));
    QVERIFY(end < edit->width());
}

void TestAppearance::labelCaptionsShowWhole_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    // The captions of the design and the longest that a long drill brings.
    const std::pair<const char*, const char*> captions[] = { { "Label1", "Пример" },
        { "Label1", "пример" }, { "Label1", "100:10" }, { "Label3", "Всего" },
        { "Label4", "Верно" }, { "Label5", "Ошибок" }, { "Label6", "Время" },
        { "Label3", "всего примеров 99999" }, { "Label4", "решено верно  99999" },
        { "Label5", "решено с ошибкой 99999" }, { "Label6", "потрачено времени 99999 сек" } };
    for (const auto& [label, caption] : captions)
        QTest::addRow("%s «%s»", label, caption) << label << QString::fromUtf8(caption);
}

void TestAppearance::labelCaptionsShowWhole()
{
    QFETCH(QString, label);
    QFETCH(QString, caption);
    auto* shown = pupil->child<AutoSizeLabel>(qPrintable(label));
    shown->setCaption(caption);
    QVERIFY(shown->width() >= shown->fontMetrics().horizontalAdvance(caption));
    QVERIFY(shown->height() >= shown->fontMetrics().height());
    QVERIFY2(
        Within(shown), qPrintable(QStringLiteral("ends at %1").arg(shown->geometry().right())));
}

void TestAppearance::creditsShowWhole()
{
    pupil->showPage(2);
    QLabel* credits = pupil->label("Label2");
    QVERIFY(Within(credits));
    // The box holds the whole text in the design's face; a wider face may need more room.
    const QString face = QFontInfo(credits->font()).family();
    qInfo("face: %s", qPrintable(face));
    if (face == "MS Sans Serif")
        QCOMPARE(credits->geometry(), QRect(0, 0, 633, 193));
#if defined(Q_OS_WIN)
    // Qt on Windows sets Liberation Sans with each letter a whole number of pixels wide, where
    // fontconfig's slight hinting keeps fractions: the credits take a line more, and the box
    // grows by it.
    const int liberationHeight = 214;
#elif defined(Q_OS_LINUX) || defined(Q_OS_WASM)
    const int liberationHeight = 193;
#else
#error "The credits' height is known on Linux, on Windows and in the browser only"
#endif
    if (face == "Liberation Sans")
        QCOMPARE(credits->geometry(), QRect(0, 0, 633, liberationHeight));
    QCOMPARE(credits->pos(), QPoint(0, 0));
    QCOMPARE(credits->width(), 633);
    QVERIFY(credits->height() >= credits->heightForWidth(credits->width()));
    // The text keeps off the page's edges, within the box: nothing but the page's colour
    // lies in the margin all round, where a line too many would run through the bottom.
    const QImage painted = credits->grab().toImage().scaled(credits->size());
    const int margin = credits->margin();
    QVERIFY(margin >= 4);
    const QRgb page = painted.pixel(0, 0);
    bool inked = false;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const bool inMargin = x < margin || y < margin || x >= painted.width() - margin
                || y >= painted.height() - margin;
            if (inMargin)
                QVERIFY2(painted.pixel(x, y) == page,
                    qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            inked = inked || painted.pixel(x, y) != page;
        }
    }
    QVERIFY(inked);
}

void TestAppearance::toolkitTextsAreRussian()
{
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QVERIFY2(QFile::exists(translations + "/qtbase_ru.qm"),
        "Qt's Russian translations (qt6-translations-l10n) are not installed");
    const std::unique_ptr<QMenu> menu(pupil->edit()->createStandardContextMenu());
    QStringList items;
    // After a tab comes the shortcut, written in key names.
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text().section(QLatin1Char('\t'), 0, 0);
    QVERIFY(items.size() >= 7);
    for (const QString& item : items)
        QVERIFY2(!item.contains(QRegularExpression("[A-Za-z]")), qPrintable(items.join(", ")));
}

namespace {

// A desktop with a dark colour scheme: light text on dark controls.
QPalette DarkScheme()
{
    QPalette dark;
    for (const auto role : { QPalette::Window, QPalette::Button, QPalette::Base })
        dark.setColor(role, QColor(45, 45, 45));
    for (const auto role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        dark.setColor(role, QColor(230, 230, 230));
    return dark;
}

} // namespace

// Some desktop styles draw no shape behind a tab, so its caption lies on the window itself.
class ShapelessTabsStyle : public QProxyStyle {
public:
    ShapelessTabsStyle()
        : QProxyStyle(QStringLiteral("Fusion"))
    { }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element != CE_TabBarTabShape)
            QProxyStyle::drawControl(element, option, painter, widget);
    }
};

void TestAppearance::tabCaptionsStayBlackOnTheSkyBlue_data()
{
    QTest::addColumn<bool>("shapelessTabs");
    QTest::newRow("tabs drawn as shapes") << false;
    QTest::newRow("tabs drawn on the window") << true;
}

void TestAppearance::tabCaptionsStayBlackOnTheSkyBlue()
{
    QFETCH(bool, shapelessTabs);
    QApplication::setPalette(DarkScheme());
    if (shapelessTabs)
        QApplication::setStyle(new ShapelessTabsStyle);
    pupil = std::make_unique<FormDriver>();

    QTabBar* tabs = pupil->pages()->tabBar();
    const QImage row = tabs->grab().toImage();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const double contrast = TextContrast(row.copy(tabs->tabRect(tab)));
        QVERIFY2(contrast >= 4.5,
            qPrintable(QStringLiteral("«%1»: contrast %2").arg(tabs->tabText(tab)).arg(contrast)));
    }
}

namespace {

// Where a control's caption is drawn, in its own coordinates: for an item, beside its round
// mark; for a group, its title; for a button or a field, inside the frame the style draws.
QRect CaptionArea(QWidget& control)
{
    QStyle& style = *control.style();
    if (auto* item = qobject_cast<QRadioButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(item);
        option.text = item->text();
        return style.subElementRect(QStyle::SE_RadioButtonContents, &option, item);
    }
    if (auto* group = qobject_cast<QGroupBox*>(&control)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        return style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    }
    if (qobject_cast<QLabel*>(&control))
        return control.rect();
    return control.rect().adjusted(4, 4, -4, -4);
}

} // namespace

void TestAppearance::pagesAreSkyBlueWithReadableCaptions_data()
{
    QTest::addColumn<int>("page");
    for (const auto& [page, name] :
        { std::pair { 0, "Главная" }, { 1, "Настройки" }, { 2, "О программе" } })
        QTest::addRow("«%s»", name) << page;
}

// Under the desktop's own style and colours, which the session tests vary on a real X server
// and the tests under wine take from Windows: every page is the window's sky blue, and every
// caption on it stands out from what is drawn behind it.
void TestAppearance::pagesAreSkyBlueWithReadableCaptions()
{
    QFETCH(int, page);
    qInfo("style: %s", qPrintable(QApplication::style()->name()));
    pupil->showPage(page);
    QWidget& shown = *pupil->pages()->widget(page);
    // From the whole window, as the screen shows it: a page grabbed alone would be filled
    // with its palette's colour, whatever the style paints behind it.
    const QImage painted = pupil->window()
                               .grab(QRect(shown.mapTo(&pupil->window(), QPoint()), shown.size()))
                               .toImage();
    QCOMPARE(QColor(CommonestColour(painted)), QColor(166, 202, 240));

    QStringList figures, faults;
    for (QWidget* control : shown.findChildren<QWidget*>()) {
        const bool captioned = qobject_cast<QLabel*>(control)
            || qobject_cast<QAbstractButton*>(control) || qobject_cast<QGroupBox*>(control)
            || qobject_cast<QLineEdit*>(control);
        if (!captioned || !control->isVisible() || !control->isEnabled())
            continue;
        const QRect area = CaptionArea(*control).translated(control->mapTo(&shown, QPoint()));
        const double contrast = TextContrast(painted.copy(area));
        const QString name = control->objectName().isEmpty()
            ? QStringLiteral("«%1»").arg(qobject_cast<QAbstractButton*>(control)->text())
            : control->objectName();
        figures << QStringLiteral("%1 %2").arg(name).arg(contrast, 0, 'f', 1);
        if (contrast < 4.5)
            faults << figures.last();
    }
    qInfo("contrast: %s", qPrintable(figures.join(QStringLiteral(", "))));
    QVERIFY(!figures.isEmpty());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
