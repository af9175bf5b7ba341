// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/web/screenfit.h"

#include "startup/web/fingerlayout.h"
#include "startup/web/pagefocus.h"
#include "startup/web/touchstyle.h"
#include "window/fittotext.h"

#include <QAccessible>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLayout>
#include <QRadioButton>
#include <QStyleHints>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <emscripten/val.h>

namespace {

constexpr QSize designedSize(737, 500);

bool TouchScreen()
{
    return emscripten::val::global("window")
        .call<emscripten::val>("matchMedia", std::string("(pointer: coarse)"))["matches"]
        .as<bool>();
}

// Qt's web platform places a control's element for screen readers as the control is shown,
// and does not move it with the control: the controls shown are shown to it once more.
void ShowAgainToScreenReaders(QAccessibleInterface* control)
{
    if (!control || !control->isValid() || control->state().invisible)
        return;
    QAccessibleEvent shown(control, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    for (int child = 0; child < control->childCount(); ++child)
        ShowAgainToScreenReaders(control->child(child));
}

class ScreenFit : public QObject {
public:
    explicit ScreenFit(QWidget& window)
        : QObject(&window)
        , window(window)
        , pages(*window.findChild<QTabWidget*>())
        , area(*pages.currentWidget()->parentWidget())
        , style(new TouchStyle)
    {
        style->setParent(this);
        designed.insert(&pages, pages.geometry());
        for (int page = 0; page < pages.count(); ++page) {
            for (QWidget* control : pages.widget(page)->findChildren<QWidget*>())
                designed.insert(control, control->geometry());
        }
        tabFont = pages.tabBar()->font();
        // Qt takes a tap soon after another for a double click wherever it lands, as a finger
        // does not move over the screen between taps as a mouse does, and a tab or a mode then
        // ignores it; nothing in the window needs a double click.
        if (TouchScreen())
            QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        window.installEventFilter(this);
        area.installEventFilter(this);
        // After the window fits the page's texts to its controls, as each page comes to the front.
        connect(&pages, &QTabWidget::currentChanged, this, [this] {
            if (arranged)
                LayOut();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            if (watched == &window)
                Fit();
            else if (arranged)
                LayOut();
        }
        return false;
    }

private:
    void Fit()
    {
        const bool arrange = TouchScreen() || window.size() != designedSize;
        if (arrange == arranged) {
            if (arranged)
                pages.setGeometry(window.rect());
            return;
        }
        arranged = arrange;
        if (arrange)
            Arrange();
        else
            Restore();
        RefreshForScreenReaders();
    }

    // The tabs' new size lays the pages out again as their area follows it.
    void Arrange()
    {
        QTabBar& tabs = *pages.tabBar();
        QFont font = tabFont;
        font.setPixelSize(LeastTextSize);
        tabs.setFont(font);
        tabs.setStyle(style);
        for (auto* item : pages.findChildren<QRadioButton*>())
            item->setStyle(style);
        pages.setGeometry(window.rect());
        LayOut();
    }

    void Restore()
    {
        pages.tabBar()->setFont(tabFont);
        pages.tabBar()->setStyle(nullptr);
        for (auto* item : pages.findChildren<QRadioButton*>())
            item->setStyle(nullptr);
        for (auto it = designed.cbegin(); it != designed.cend(); ++it)
            it.key()->setGeometry(it.value());
        for (auto* group : pages.findChildren<QGroupBox*>()) {
            group->layout()->setEnabled(true);
            group->layout()->activate();
        }
        // The labels have changed their texts since, and fit them again.
        for (int page = 0; page < pages.count(); ++page)
            FitToText(*pages.widget(page));
    }

    void LayOut()
    {
        LayOutForFingers(pages, area.size());
        RefreshForScreenReaders();
    }

    void RefreshForScreenReaders()
    {
        if (refreshing)
            return;
        refreshing = true;
        QTimer::singleShot(0, this, [this] {
            refreshing = false;
            ShowAgainToScreenReaders(QAccessible::queryAccessibleInterface(&window));
            // Qt shows an element again by moving it to the end of its list, which takes the
            // browser's focus away from it, and into the tree, where the field's own would
            // stand beside the input that stands for the field.
            FollowFocusInPage();
        });
    }

    QWidget& window;
    QTabWidget& pages;
    // The pages' common area beneath the tabs.
    QWidget& area;
    TouchStyle* style;
    QHash<QWidget*, QRect> designed;
    QFont tabFont;
    bool arranged = false;
    bool refreshing = false;
};

} // namespace

void FitWindowToEachScreen(QWidget& window) { new ScreenFit(window); }
