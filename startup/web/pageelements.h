// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <emscripten/val.h>
#include <functional>

class QAccessibleInterface;

// Each screen's element holds its windows, and the elements Qt mirrors their controls into,
// behind a shadow root, as Qt 6.8 lays them out.
void ForEachScreen(const std::function<void(const emscripten::val& shadow)>& visit);

// The element Qt mirrors a control into for screen readers; null while there is none.
emscripten::val MirrorOf(QAccessibleInterface* control);

// The text input, outside the windows, that Qt's web platform gives the browser's focus to
// whenever a control has Qt's, and types through; null before Qt has made it.
emscripten::val TypingInput();
