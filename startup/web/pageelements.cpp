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

val MirrorOf(QAccessibleInterface* control)
{
    val found = val::null();
    if (!control || !control->isValid())
        return found;
    const std::string id = QAccessibleBridgeUtils::accessibleId(control).toStdString();
    ForEachScreen([&](const val& shadow) {
        if (found.isNull())
            found = shadow.call<val>("getElementById", id);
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
