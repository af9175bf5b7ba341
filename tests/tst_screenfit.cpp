// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/web/screenfit.h"
#include "tests/support/formdriver.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QStyleOptionButton>
#include <QTest>

namespace {

constexpr int finger = 48;
constexpr int leastText = 16;

// Every control of a page, and the group's items, which the group holds.
QList<QWidget*> Controls(QWidget& page)
{
    QList<QWidget*> controls;
    for (QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QGroupBox*>(control)) {
            for (QRadioButton* item : control->findChildren<QRadioButton*>())
                controls << item;
        } else
            controls << control;
    }
    return controls;
}

QString Named(const QWidget& control)
{
    return control.objectName().isEmpty() ? control.property("text").toString()
                                          : control.objectName();
}

// A mode's caption, wrapped within its row beside the mark.
bool WholeCaptionShown(const QRadioButton& item)
{
    QStyleOptionButton option;
    option.initFrom(&item);
    option.text = item.text();
    const QRect room = item.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &item);
    return item.fontMetrics().boundingRect(room, Qt::TextWordWrap, item.text()).height()
        <= room.height();
}

} // namespace

// The window on a page that has no room for it as designed: the same controls laid out for the
// page, within it, none over another, each a finger's size and in a text a pupil reads at arm's
// length; and as designed again once the page has room.
class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void fitsThePage_data();
    void fitsThePage();
};

void TestScreenFit::fitsThePage_data()
{
    QTest::addColumn<QSize>("page");
    QTest::newRow("phone") << QSize(360, 640);
    QTest::newRow("tall phone") << QSize(390, 844);
    QTest::newRow("phone turned") << QSize(740, 360);
    QTest::newRow("small phone turned") << QSize(640, 360);
    QTest::newRow("laptop zoomed in") << QSize(683, 384);
    QTest::newRow("tablet turned") << QSize(1024, 768);
}

void TestScreenFit::fitsThePage()
{
    QFETCH(QSize, page);
    FormDriver pupil;
    TForm1& window = pupil.window();
    QTabWidget& pages = *pupil.pages();
    QHash<QWidget*, QRect> designed;
    for (QWidget* control : window.findChildren<QWidget*>())
        designed.insert(control, control->geometry());

    FitWindowToEachScreen(window);
    window.resize(page);
    QApplication::processEvents();
    QCOMPARE(pages.size(), page);
    for (int tab = 0; tab < pages.count(); ++tab) {
        const QRect shown = pages.tabBar()->tabRect(tab);
        QVERIFY2(std::min(shown.width(), shown.height()) >= finger, qPrintable(pages.tabText(tab)));
        QVERIFY(QFontInfo(pages.tabBar()->font()).pixelSize() >= leastText);
    }
    for (int number = 0; number < pages.count(); ++number) {
        pages.setCurrentIndex(number);
        QApplication::processEvents();
        const QList<QWidget*> controls = Controls(*pages.currentWidget());
        for (QWidget* control : controls) {
            const QRect place(control->mapTo(&window, QPoint()), control->size());
            const QString name = Named(*control);
            QVERIFY2(window.rect().contains(place), qPrintable(name));
            QVERIFY2(QFontInfo(control->font()).pixelSize() >= leastText, qPrintable(name));
            if (!qobject_cast<QLabel*>(control))
                QVERIFY2(std::min(place.width(), place.height()) >= finger, qPrintable(name));
            if (auto* item = qobject_cast<QRadioButton*>(control))
                QVERIFY2(WholeCaptionShown(*item), qPrintable(name));
            for (QWidget* other : controls) {
                const QRect there(other->mapTo(&window, QPoint()), other->size());
                QVERIFY2(other == control || !place.intersects(there),
                    qPrintable(name + " over " + Named(*other)));
            }
        }
    }
    // A mode is chosen by a tap on its row away from its mark and caption, too.
    QRadioButton* lastMode = pupil.modeItems().last();
    QTest::mouseClick(lastMode, Qt::LeftButton, {}, QPoint(lastMode->width() - 2, 2));
    QVERIFY(lastMode->isChecked());

    pages.setCurrentIndex(0);
    window.resize(737, 500);
    QApplication::processEvents();
    QCOMPARE(pages.size(), QSize(737, 500));
    for (auto it = designed.cbegin(); it != designed.cend(); ++it) {
        if (!qobject_cast<QLabel*>(it.key()) && it.key()->isVisibleTo(&window)
            && it.key()->parentWidget() != &pages)
            QCOMPARE(it.key()->geometry(), it.value());
    }
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
