// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Builds the page's accessibility tree for the windows shown so far, once the event loop runs,
// and keeps it up to date.
void OpenToScreenReaders();
