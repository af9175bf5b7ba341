// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt holds every text as Unicode and takes the locale's character set for the bytes it sends
// out, the window's legacy title among them. Where the environment selects a character set
// other than UTF-8, as a system with no locale configured does, this sets LC_CTYPE=C.UTF-8 in
// the environment, which Qt reads when it makes the application object; the language, the
// number and date formats and every other part of the user's locale stay as they were. An
// LC_ALL that names such a locale is spread over the other LC_ variables first, since it
// would hide LC_CTYPE.
void ChooseUtf8CharacterSet();
