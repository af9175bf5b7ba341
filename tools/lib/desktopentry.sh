# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the desktop entry as a desktop does, for the checks that start the program from it or
# look for its icon: the installed tree's and the package's tests, and tools/install-package-check.
# Sourced.

# desktop_entry_value ENTRY KEY: the value of KEY in the entry's own group, [Desktop Entry].
desktop_entry_value() {
    sed -n "/^\[Desktop Entry\]\$/,/^\[/s/^$2=//p" "$1"
}

# desktop_entry_command ENTRY: the program the entry's Exec starts, which the desktop looks up
# on the PATH; its arguments left off.
desktop_entry_command() {
    desktop_entry_value "$1" Exec | sed 's/ .*//'
}
