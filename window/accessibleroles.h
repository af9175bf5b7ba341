// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt's own accessible roles mislead a screen reader in this window: a top-level plain widget
// is a filler, so the window is no frame and its title goes unread, and the tab widget's
// page stack is a layered pane, whose role is spoken on most moves between the pages. Makes
// the window a frame named by its title and the stack a filler, which screen readers pass
// over. Called before the window's first control is made; installs itself only once.
void CorrectAccessibleRoles();
