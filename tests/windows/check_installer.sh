#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_installer.sh INSTALLER OLDER_INSTALLER
# The installer as a teacher meets it, in a fresh wine prefix: on Windows 7 it refuses, in
# Russian; on Windows 10 it goes over an older version page by page, each page titled without a
# trailing blank, leaving one entry among the installed apps and none of the older files; the
# program starts from its finish page; then silently for all users, for one, and without the
# desktop shortcut, each uninstalled silently with nothing left. With TSIFRYANKA_SHOTS=FOLDER,
# a picture of each page goes there. The installer's stub is a 32-bit program: wine32 comes
# from i386 multiarch, which changes the machine it is installed on, so this runs in a
# throwaway Debian (tools/test-in-chroot).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/common.sh
installer=$(realpath "$1")
older=$(realpath "$2")
shots=${TSIFRYANKA_SHOTS:-}

dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
ensure_packages wine wine64 wine32 xvfb xdotool x11-apps netpbm

# Windows' file names are Unicode: wine keeps «Цифрянка» as a file name only in a UTF-8 locale,
# which a fresh system may not have set.
export LANG=C.UTF-8
source tools/lib/wine-session.sh
source tests/windows/package_files.sh
# No window manager: the last search for the program's window, which must be gone by then, would
# end on an X error where a window manager's frame went away meanwhile, and so find nothing.
start_wine_session tsifryanka-installer

drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Цифрянка"
entry="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Цифрянка.lnk"
public_desktop="$drive/users/Public/Desktop/Цифрянка.lnk"
own_folder="$drive/users/$(id -un)/AppData/Local/Programs/Цифрянка"
own_desktop="$drive/users/$(id -un)/Desktop/Цифрянка.lnk"
version=$(basename "$installer" | sed 's/^tsifryanka-\(.*\)-windows-x64\.exe$/\1/')
# Wine keeps the machine's registry and the user's in these files, written out when its server
# ends.
machine=$WINEPREFIX/system.reg
user=$WINEPREFIX/user.reg
key='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tsifryanka]'
fail() {
    echo "check_installer.sh: $*" >&2
    exit 1
}
# The installed apps' entry in a registry file, as wine writes it.
entry_in() { grep -A 20 -F "$key" "$1" | sed '1,/^$/!d'; }

# The screen, as a hash, once it has stopped changing: a page drawn whole.
settled_screen() {
    local last= now
    while :; do
        now=$(xwd -root -silent | md5sum)
        [ "$now" = "$last" ] && break
        last=$now
        sleep 0.3
    done
    echo "$now"
}
shot() {
    [ -z "$shots" ] || { mkdir -p "$shots" && xwd -root -silent | xwdtopnm 2>/dev/null \
        | pnmtopng >"$shots/$1.png" 2>/dev/null; }
}
# Waits for a visible window whose title matches, and prints it.
window_titled() {
    local found= deadline=$((SECONDS + 120))
    until found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) \
        && [ -n "$found" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no window «$1» in 120 s"
        sleep 0.2
    done
    echo "$found"
}

echo "== on Windows 7, refused"
winecfg -v win7
wineserver --wait
status=0
wine "$installer" /S </dev/null || status=$?
wineserver --wait
[ "$status" -ne 0 ] || fail "the silent installer went on in Windows 7"
wine "$installer" </dev/null &
refusing=$!
window=$(window_titled 'Цифрянка')
settled_screen >/dev/null
shot 0-windows7
xdotool windowfocus --sync "$window" key Return
status=0
wait "$refusing" || status=$?
wineserver --wait
[ "$status" -ne 0 ] || fail "the installer went on in Windows 7 after its message"
[ ! -e "$folder" ] || fail "the installer installed in Windows 7"
echo "refused with a message, nothing installed"
winecfg -v win10
wineserver --wait

echo "== an older version, silently"
wine "$older" /S </dev/null
wineserver --wait
[ -f "$folder/retired.txt" ] || fail "the older version's own file is not there"
entry_in "$machine" | grep -qF '"DisplayVersion"="0.9.0"' || fail "no older version installed"

echo "== over it, page by page, as the teacher clicks on"
wine "$installer" </dev/null &
installing=$!
pages=(1-welcome 2-licence 3-for-whom 4-parts 5-folder 6-finish)
window=$(window_titled '^Установка Цифрянка')
previous=
for page in "${pages[@]}"; do
    # The next page, drawn whole; the install itself runs on its own to the last page.
    until now=$(settled_screen) && [ "$now" != "$previous" ]; do sleep 0.3; done
    previous=$now
    title=$(xdotool getwindowname "$window")
    [ "$title" = "Установка Цифрянка" ] || fail "the page $page is titled «$title»"
    shot "$page"
    if [ "$page" = 5-folder ]; then
        xdotool windowfocus --sync "$window" key Return
        # The files page, then the finish page once they are in.
        until [ -f "$folder/Uninstall.exe" ] && now=$(settled_screen) \
            && [ "$now" != "$previous" ]; do sleep 0.5; done
        previous=
    else
        xdotool windowfocus --sync "$window" key Return
    fi
done
# The finish page starts the program, as its ticked box says.
status=0
wait "$installing" || status=$?
[ "$status" -eq 0 ] || fail "the installer ended with status $status"
program=$(window_titled '^Цифрянка$')
echo "the finish page started the program"
xdotool windowfocus --sync "$program" key alt+F4
wineserver --wait

[ ! -e "$folder/retired.txt" ] || fail "the older version's file is left"
[ -f "$public_desktop" ] || fail "no shortcut on all users' desktop"
[ "$(grep -cF "$key" "$machine" "$user" | awk -F: '{ n += $2 } END { print n }')" -eq 1 ] \
    || fail "not one entry among the installed apps"
entry_in "$machine" | grep -qF "\"DisplayVersion\"=\"$version\"" || fail "the entry is not the new version's"
size=$(entry_in "$machine" | sed -n 's/^"EstimatedSize"=dword:\(.*\)/\1/p')
[ -n "$size" ] && [ "$((16#$size))" -gt 1000 ] || fail "the entry gives no size: «$size»"
check_package_files "$folder"
echo "one entry, $((16#$size)) KB, no file of the older version, a shortcut on all users' desktop"

echo "== uninstalling silently, as the installed apps' entry does"
wine "$folder/Uninstall.exe" /AllUsers /S </dev/null
# The uninstaller runs on from a copy of itself in the temporary folder, and ends with it.
wineserver --wait
[ ! -e "$folder" ] || fail "left behind: $(find "$folder")"
[ ! -e "$entry" ] || fail "the Start-menu entry is left behind"
[ ! -e "$public_desktop" ] || fail "the desktop shortcut is left behind"
! grep -qF "$key" "$machine" || fail "the entry among the installed apps is left behind"
echo "nothing is left"

echo "== silently for all users, and the program from where it went"
wine "$installer" /S </dev/null
wineserver --wait
[ -f "$public_desktop" ] || fail "/S made no shortcut on all users' desktop"
bash tests/windows/open_and_close.sh wine "$folder/tsifryanka.exe"
wineserver --wait
wine "$folder/Uninstall.exe" /AllUsers /S </dev/null
wineserver --wait
[ ! -e "$folder" ] && [ ! -e "$public_desktop" ] || fail "the install for all users is left"

echo "== silently for this user, and without the desktop shortcut"
wine "$installer" /S /CurrentUser </dev/null
wineserver --wait
[ -f "$own_folder/tsifryanka.exe" ] || fail "no program in $own_folder"
[ -f "$own_desktop" ] || fail "no shortcut on the user's own desktop"
[ ! -e "$public_desktop" ] || fail "a per-user install put a shortcut on all users' desktop"
wine "$own_folder/Uninstall.exe" /CurrentUser /S </dev/null
wineserver --wait
[ ! -e "$own_folder" ] && [ ! -e "$own_desktop" ] || fail "the install for this user is left"
wine "$installer" /S /NoDesktopShortcut </dev/null
wineserver --wait
[ -f "$folder/tsifryanka.exe" ] || fail "/NoDesktopShortcut installed no program"
[ ! -e "$public_desktop" ] || fail "/NoDesktopShortcut made a desktop shortcut"
wine "$folder/Uninstall.exe" /AllUsers /S </dev/null
wineserver --wait
[ ! -e "$folder" ] || fail "left behind: $(find "$folder")"
! grep -qF "$key" "$machine" "$user" || fail "an entry among the installed apps is left behind"
echo "nothing is left"
