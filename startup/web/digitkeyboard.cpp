// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/web/digitkeyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <emscripten/val.h>
#include <string>

namespace {

using emscripten::val;

// Qt's input is the one the page's body holds that Qt marks as its own.
val KeyboardInput()
{
    const val children = val::global("document")["body"]["children"];
    for (int child = 0; child < children["length"].as<int>(); ++child) {
        const val element = children[child];
        if (element["tagName"].as<std::string>() == "INPUT"
            && element["data-qinputcontext"].as<bool>())
            return element;
    }
    return val::null();
}

} // namespace

void AskForDigitsFor(QLineEdit& field)
{
    val input = KeyboardInput();
    if (input.isNull())
        return;
    // Qt focuses the input whichever control takes the focus: the keyboard it brings up is
    // the digits' for the field, and none for the rest.
    const auto askFor = [input](const QWidget* focused, const QLineEdit& field) {
        input.call<void>("setAttribute", std::string("inputmode"),
            std::string(focused == &field ? "numeric" : "none"));
    };
    askFor(QApplication::focusWidget(), field);
    for (const char* attribute : { "autocomplete", "autocorrect", "autocapitalize" })
        input.call<void>("setAttribute", std::string(attribute), std::string("off"));
    input.call<void>("setAttribute", std::string("spellcheck"), std::string("false"));

    // Qt leaves in the input whatever was typed there, and a phone's keyboard would offer
    // earlier answers back, or take them for the start of a longer word.
    auto holdFieldsText = [input, &field]() mutable {
        input.set("value", field.text().toStdString());
        input.set("selectionStart", field.cursorPosition());
        input.set("selectionEnd", field.cursorPosition());
    };
    holdFieldsText();
    QObject::connect(&field, &QLineEdit::textChanged, &field, holdFieldsText);
    QObject::connect(&field, &QLineEdit::cursorPositionChanged, &field, holdFieldsText);
    QObject::connect(qApp, &QApplication::focusChanged, &field,
        [askFor, &field](QWidget*, QWidget* now) { askFor(now, field); });
}
