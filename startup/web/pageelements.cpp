// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/web/pageelements.h"

#include <QAccessible>
#include <private/qaccessiblebridgeutils_p.h>
#include <string>

using emscripten::val;

void ForEachScreen(const std::function<void(const val& shadow)>& visit)
{
    const val screens = val::module_property("qtContainerElements");
    for (int screen = 0; screen < screens["length"].as<int>(); ++screen) {
        const val shadow = screens[screen].call<val>(
            "querySelector", std::string("#qt-shadow-container"))["shadowRoot"];
        if (!shadow.isNull() && !shadow.isUndefined())
            visit(shadow);
    }
}

// Qt gives the tabs of a tab row the row's own id, so a tab is told apart by its title.
val MirrorOf(QAccessibleInterface* control)
{
    val found = val::null();
    if (!control || !control->isValid())
        return found;
    const std::string id = QAccessibleBridgeUtils::accessibleId(control).toStdString();
    const bool tab = control->role() == QAccessible::PageTab;
    const std::string title = control->text(QAccessible::Name).toStdString();
    ForEachScreen([&](const val& shadow) {
        const val elements = shadow.call<val>("querySelectorAll", std::string("[id]"));
        for (int i = 0; i < elements["length"].as<int>() && found.isNull(); ++i) {
            const val element = elements[i];
            if (element["id"].as<std::string>() == id
                && (!tab || element["title"].as<std::string>() == title))
                found = element;
        }
    });
    return found;
}

// Qt marks it with a property of that name, not an attribute a selector could find.
val TypingInput()
{
    const val inputs
        = val::global("document").call<val>("querySelectorAll", std::string("body > input"));
    for (int input = 0; input < inputs["length"].as<int>(); ++input)
        if (!inputs[input]["data-qinputcontext"].isUndefined())
            return inputs[input];
    return val::null();
}
