#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_installer.sh INSTALLER
# Installs the program with its installer as a teacher would, silently and for all users, in a
# fresh wine prefix; starts it from where it went; uninstalls it and expects nothing left. The
# installer's stub is a 32-bit program: wine32 comes from i386 multiarch, which changes the
# machine it is installed on, so this runs in a throwaway Debian (tools/test-in-chroot).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/common.sh
installer=$(realpath "$1")

dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
ensure_packages wine wine64 wine32 xvfb xdotool

# Windows' file names are Unicode: wine keeps «Цифрянка» as a file name only in a UTF-8 locale,
# which a fresh system may not have set.
export LANG=C.UTF-8
source tests/windows/wine-session.sh
# No window manager: the last search for the program's window, which must be gone by then, would
# end on an X error where a window manager's frame went away meanwhile, and so find nothing.
start_wine_session tsifryanka-installer

drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Цифрянка"
entry="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Цифрянка.lnk"
# Wine keeps the machine's registry in this file, written out when its server ends.
registry=$WINEPREFIX/system.reg
key='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tsifryanka]'
fail() {
    echo "check_installer.sh: $*" >&2
    exit 1
}

echo "== installing silently"
wine "$installer" /S </dev/null
wineserver --wait
[ -f "$folder/tsifryanka.exe" ] || fail "no program in $folder"
[ -f "$entry" ] || fail "no Start-menu entry «Цифрянка»"
grep -qF "$key" "$registry" || fail "no entry among the installed apps"
grep -A 20 -F "$key" "$registry" | grep -qF 'Uninstall.exe\" /AllUsers /S"' \
    || fail "the installed apps' entry has no silent uninstaller for all users"
echo "installed: $(cd "$folder" && find . -type f | wc -l) files in C:\\Program Files\\Цифрянка," \
    "a Start-menu entry and an entry among the installed apps"

echo "== the installed program"
bash tests/windows/open_and_close.sh wine "$folder/tsifryanka.exe"
wineserver --wait

echo "== uninstalling silently, as the installed apps' entry does"
wine "$folder/Uninstall.exe" /AllUsers /S </dev/null
# The uninstaller runs on from a copy of itself in the temporary folder, and ends with it.
wineserver --wait
[ ! -e "$folder" ] || fail "left behind: $(find "$folder")"
[ ! -e "$entry" ] || fail "the Start-menu entry is left behind"
! grep -qF "$key" "$registry" || fail "the entry among the installed apps is left behind"
echo "nothing is left"
