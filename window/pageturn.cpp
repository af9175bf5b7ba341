// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/pageturn.h"

#include <QApplication>
#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {

class PageTurn : public QObject {
public:
    explicit PageTurn(QTabWidget& pages)
        : QObject(&pages)
        , tabs(*pages.tabBar())
        , tabsFocus(tabs.focusPolicy())
    {
        for (int page = 0; page < pages.count(); ++page)
            pages.widget(page)->installEventFilter(this);
        connect(
            &pages, &QTabWidget::currentChanged, this, [this] { tabs.setFocusPolicy(tabsFocus); });
    }

    // A page is hidden by the turn before the focus moves on; a window that closes hides its
    // pages too, but then it is hidden itself already.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* page = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Hide && page->window()->isVisible()
            && page->isAncestorOf(QApplication::focusWidget()))
            tabs.setFocusPolicy(Qt::NoFocus);
        return false;
    }

private:
    QTabBar& tabs;
    const Qt::FocusPolicy tabsFocus;
};

} // namespace

void TurnPagesWithoutStoppingOnTheTabs(QTabWidget& pages) { new PageTurn(pages); }
