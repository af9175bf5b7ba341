// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

// Runs work once window has been on the screen for a frame: what the pupil does not see at first
// waits until the window is there to see.
void AfterFirstFrame(QWidget& window, std::function<void()> work);
