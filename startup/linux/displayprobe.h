// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Whether a display named in the environment answers: a Wayland compositor on the socket
// that WAYLAND_DISPLAY names, or an X server on DISPLAY. The toolkit aborts on a display that
// is named but not there, so the program asks first.
bool DisplayAnswers();

// Whether an X server answers on DISPLAY.
bool XAnswers();

// Whether an X server answers on the display named, such as ":1".
bool XAnswersOn(const std::string& display);

// Whether a server accepts connections on the Unix socket at `path`.
bool UnixSocketAccepts(const std::string& path);
