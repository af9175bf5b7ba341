// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the command line (-platform) or QT_QPA_PLATFORM chooses the window system itself;
// then the toolkit is left to open what was chosen.
bool PlatformChosen(int argc, char** argv);

// Whether a display named in the environment answers: a Wayland compositor on the socket
// that WAYLAND_DISPLAY names, or an X server on DISPLAY. The toolkit aborts on a display that
// is named but not there, so the program asks first.
bool DisplayAnswers();

// Whether an X server answers on DISPLAY.
bool XAnswers();
