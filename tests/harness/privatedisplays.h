// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Moves this process, and everything it starts from then on, into a network namespace and a
// mount namespace of its own with an empty folder of X sockets, so that an X server started
// there meets no X server outside, and no client outside meets it. There is no way back; calls
// after the first change nothing. Whether the process is now apart.
bool KeepDisplaysPrivate();
