// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Offers the toolkit the faces embedded under :/faces, before the window takes up its face.
void AddDesignFaces();
