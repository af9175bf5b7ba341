// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Settles with the toolkit, before the application object is made from the same command line,
// what the session calls for: the window system, OpenGL and the desktop's theme, and UTF-8 for
// the bytes Qt sends out. False, said on stderr in one line, where no display answers to open
// the window on.
bool SettleBeforeToolkit(int argc, char* argv[]);
