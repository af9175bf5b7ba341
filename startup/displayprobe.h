// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether a display named in the environment answers: a Wayland compositor on the socket
// that WAYLAND_DISPLAY names, or an X server on DISPLAY. The toolkit aborts on a display that
// is named but not there, so the program asks first.
bool DisplayAnswers();

// Whether an X server answers on DISPLAY.
bool XAnswers();
