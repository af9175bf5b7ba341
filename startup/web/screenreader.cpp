// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/web/screenreader.h"

#include "startup/web/pageelements.h"
#include "startup/web/pagefocus.h"

#include <QAccessible>
#include <QTimer>
#include <emscripten/val.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <string>

namespace {

using emscripten::val;

// Qt mirrors a field, a label and a mode into a text input, a read-only text area and a radio
// input, and writes their names where the browser does not take them for names: the answer
// field and the modes would go unnamed and the counters would be read as empty fields. The name
// goes where the browser looks first.
void NameInPage(QAccessibleInterface* control)
{
    if (!control || !control->isValid())
        return;
    const QAccessible::Role role = control->role();
    if (role != QAccessible::EditableText && role != QAccessible::StaticText
        && role != QAccessible::RadioButton)
        return;
    const val element = MirrorOf(control);
    if (!element.isNull())
        element.call<void>("setAttribute", std::string("aria-label"),
            control->text(QAccessible::Name).toStdString());
}

void NameAllInPage(QAccessibleInterface* control)
{
    NameInPage(control);
    for (int child = 0; child < control->childCount(); ++child)
        NameAllInPage(control->child(child));
}

// Qt's own handling first, which makes and updates the control's element; then its name and
// the browser's focus.
void UpdateAndName(QAccessibleEvent* event)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->notifyAccessibilityUpdate(
        event);
    NameInPage(event->accessibleInterface());
    FollowInPage(event);
}

// Qt's web platform mirrors the controls into the page only once a hidden button in each
// window, labelled in English, is pressed, and it has no other way in. A pupil's screen reader
// should find «Начать» as the page opens, so the program presses the buttons itself.
void PressEnableButtons()
{
    ForEachScreen([](const val& shadow) {
        const val buttons = shadow.call<val>(
            "querySelectorAll", std::string("button.hidden-visually-read-by-screen-reader"));
        for (int button = 0; button < buttons["length"].as<int>(); ++button)
            buttons[button].call<void>("click");
    });
    NameAllInPage(QAccessible::queryAccessibleInterface(qApp));
    QAccessible::installUpdateHandler(UpdateAndName);
    // Qt's web platform never says a screen reader listens, and the controls keep back what
    // they tell only one that does: among it, the tab row's focus moving from tab to tab.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    FollowFocusInPage();
}

} // namespace

// The buttons build the tree from the application down, which Qt makes the tree's root only as
// its event loop starts.
void OpenToScreenReaders() { QTimer::singleShot(0, PressEnableButtons); }
