// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/pageturn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {

// A control that Tab stops at; of a group of exclusive items, only the chosen one.
bool TabStop(const QWidget& widget, const QWidget& page)
{
    const auto* item = qobject_cast<const QAbstractButton*>(&widget);
    return (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget.focusProxy()
        && widget.isEnabled() && widget.isVisibleTo(&page) && page.isAncestorOf(&widget)
        && !(item && item->autoExclusive() && item->isCheckable() && !item->isChecked());
}

// Tab goes from the tab row into the page, in the order the focus chain has: the page's own
// place in that chain says nothing of where its controls are.
void FocusFirstControl(QWidget& tabs, QWidget& page)
{
    QWidget* widget = tabs.nextInFocusChain();
    for (; widget != &tabs; widget = widget->nextInFocusChain())
        if (TabStop(*widget, page))
            return widget->setFocus(Qt::TabFocusReason);
}

// A page itself, which the focus can be left on, is no control; nor is the window.
bool ControlHasFocus()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

class PageTurn : public QObject {
public:
    explicit PageTurn(QTabWidget& pages)
        : QObject(&pages)
        , tabs(*pages.tabBar())
        , tabsFocus(tabs.focusPolicy())
    {
        for (int page = 0; page < pages.count(); ++page)
            pages.widget(page)->installEventFilter(this);
        connect(&pages, &QTabWidget::currentChanged, this, [this, &pages] {
            tabs.setFocusPolicy(tabsFocus);
            if (!controlHadFocus && pages.isActiveWindow())
                FocusFirstControl(tabs, *pages.currentWidget());
            controlHadFocus = true;
        });
    }

    // A page is hidden by the turn before the focus moves on; a window that closes hides its
    // pages too, but then it is hidden itself already.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* page = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::Hide || !page->window()->isVisible())
            return false;
        controlHadFocus = ControlHasFocus();
        if (page->isAncestorOf(QApplication::focusWidget()))
            tabs.setFocusPolicy(Qt::NoFocus);
        return false;
    }

private:
    QTabBar& tabs;
    const Qt::FocusPolicy tabsFocus;
    bool controlHadFocus = true;
};

} // namespace

void TurnPagesWithoutStoppingOnTheTabs(QTabWidget& pages) { new PageTurn(pages); }
