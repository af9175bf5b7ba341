#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_installer.sh INSTALLER OLDER_INSTALLER
# The installer as an admin checks it: its properties name the program, its version and who
# makes it, and the programs it installs are the same files as the ZIP's beside it. Then as a
# teacher meets it, in a fresh wine prefix: on Windows 7 it refuses, in
# Russian; on Windows 10 it goes over an older version page by page, each page titled without a
# trailing blank, leaving one entry among the installed apps and none of the older files; the
# program starts from its finish page. Before that, with the older version's program running,
# the silent install and the silent removal each end with exit code 2 and change nothing, and
# the shown removal asks to close it first. Then silently for all users, for one over it, for
# all over that, into a folder of /D=, and without the desktop shortcut, each replacing the one
# before and leaving one entry, and each uninstalled silently with nothing left, the removal
# that waits (_?=) with its exit code. Last the MSI beside the installer: msiinfo reads its name and
# version; silently, msiexec installs it over an older version's MSI, which leaves no file of its
# own nor its entry, and removes it with nothing left. With TSIFRYANKA_SHOTS=FOLDER,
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
ensure_packages wine wine64 wine32 xvfb xdotool x11-apps netpbm icoutils unzip wixl msitools \
    python3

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
# How many entries the installed apps list, for all users and for this one.
entries() { grep -cF "$key" "$machine" "$user" | awk -F: '{ n += $2 } END { print n }'; }
# The names and contents of the files in a folder, as one hash.
contents() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 md5sum | md5sum); }
# expect_status STATUS COMMAND...: runs COMMAND, which must end with exit code STATUS.
expect_status() {
    local expected=$1 status=0
    shift
    "$@" </dev/null || status=$?
    [ "$status" -eq "$expected" ] || fail "«$*» ended with exit code $status, not $expected"
}

# The screen, as a hash, once it has stopped changing: a page drawn whole.
settled_screen() {
    local last= now deadline=$((SECONDS + 60))
    while :; do
        now=$(xwd -root -silent | md5sum)
        [ "$now" = "$last" ] && break
        [ "$SECONDS" -lt "$deadline" ] || fail "the screen did not stop changing in 60 s"
        last=$now
        sleep 0.3
    done
    echo "$now"
}
# next_screen PREVIOUS WHAT: waits for a settled screen other than PREVIOUS, WHAT, and prints it.
# Run in a command substitution, which set -e does not reach: a failure is passed on by hand.
next_screen() {
    local now deadline=$((SECONDS + 120))
    while :; do
        now=$(settled_screen) || exit 1
        [ "$now" = "$1" ] || break
        [ "$SECONDS" -lt "$deadline" ] || fail "no $2 in 120 s"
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

echo "== what an admin checks"
# The version resource's strings, a name on one line and its value on the next.
properties=$(wrestool --extract --raw --type=16 "$installer" | iconv -f UTF-16LE -t UTF-8 -c \
    | tr '\0' '\n' | grep -v '^$')
property() { grep -A 1 "$1\$" <<<"$properties" | tail -n 1; }
[ "$(property ProductName)" = Цифрянка ] && [ "$(property ProductVersion)" = "$version" ] \
    && [ "$(property CompanyName)" = "Цифрянка developers" ] \
    && property LegalCopyright | grep -qF '© 2026 Цифрянка developers' \
    || fail "the installer's properties: «$(property ProductName)» «$(property ProductVersion)»" \
        "«$(property CompanyName)» «$(property LegalCopyright)»"
zip=${installer%.exe}.zip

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

echo "== with the older version's program running, neither the install nor the removal goes on"
older_files=$(contents "$folder")
wine "$folder/tsifryanka.exe" &
running=$!
program=$(window_titled '^Цифрянка$')
expect_status 2 wine "$installer" /S
# The removal that waits for its end: the uninstaller run in place, the folder unquoted after
# _?=, as the command line Windows passes it.
expect_status 2 wine "$folder/Uninstall.exe" /AllUsers /S '_?=C:\Program' 'Files\Цифрянка'
[ "$(contents "$folder")" = "$older_files" ] || fail "the older version's files changed"
wine "$folder/Uninstall.exe" /AllUsers '_?=C:\Program' 'Files\Цифрянка' </dev/null &
removing=$!
# The question comes before any page: cancelling it ends the uninstaller, with nothing changed.
question=$(window_titled '^Удаление Цифрянка')
settled_screen >/dev/null
shot 0-program-running
xdotool windowfocus --sync "$question" key Escape
status=0
wait "$removing" || status=$?
[ "$status" -eq 2 ] || fail "the cancelled uninstaller ended with exit code $status, not 2"
[ "$(contents "$folder")" = "$older_files" ] || fail "the older version's files changed"
xdotool windowfocus --sync "$program" key alt+F4
wait "$running"
wineserver --wait
entry_in "$machine" | grep -qF '"DisplayVersion"="0.9.0"' \
    || fail "the older version's entry changed"
echo "exit code 2 from both, the question shown, nothing changed"

echo "== over it, page by page, as the teacher clicks on"
wine "$installer" </dev/null &
installing=$!
pages=(1-welcome 2-licence 3-for-whom 4-parts 5-folder 6-finish)
window=$(window_titled '^Установка Цифрянка')
previous=
for page in "${pages[@]}"; do
    # The next page, drawn whole; the install itself runs on its own to the last page.
    previous=$(next_screen "$previous" "page $page")
    title=$(xdotool getwindowname "$window")
    [ "$title" = "Установка Цифрянка" ] || fail "the page $page is titled «$title»"
    shot "$page"
    if [ "$page" = 5-folder ]; then
        xdotool windowfocus --sync "$window" key Return
        # The files page, then the finish page once they are in.
        deadline=$((SECONDS + 300))
        until [ -f "$folder/Uninstall.exe" ]; do
            [ "$SECONDS" -lt "$deadline" ] || fail "no Uninstall.exe in $folder in 300 s"
            sleep 0.5
        done
        next_screen "$previous" "page after the files page" >/dev/null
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
[ "$(entries)" -eq 1 ] || fail "not one entry among the installed apps"
entry_in "$machine" | grep -qF "\"DisplayVersion\"=\"$version\"" || fail "the entry is not the new version's"
size=$(entry_in "$machine" | sed -n 's/^"EstimatedSize"=dword:\(.*\)/\1/p')
[ -n "$size" ] && [ "$((16#$size))" -gt 1000 ] || fail "the entry gives no size: «$size»"
check_package_files "$folder"
unzip -q "$zip" -d "$wine_session/zip"
(cd "$wine_session/zip/tsifryanka-$version-windows-x64" \
    && find . \( -name '*.exe' -o -name '*.dll' \) -print0 | xargs -0 -I {} cmp {} "$folder/{}") \
    || fail "the installed programs are not the ZIP's"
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

echo "== silently for this user over it, then for all users over that"
wine "$installer" /S /CurrentUser </dev/null
wineserver --wait
[ -f "$own_folder/tsifryanka.exe" ] || fail "no program in $own_folder"
[ -f "$own_desktop" ] || fail "no shortcut on the user's own desktop"
[ ! -e "$folder" ] && [ ! -e "$public_desktop" ] || fail "the install for all users is left"
[ "$(entries)" -eq 1 ] && entry_in "$user" >/dev/null || fail "not one entry, this user's"
wine "$installer" /S </dev/null
wineserver --wait
[ ! -e "$own_folder" ] && [ ! -e "$own_desktop" ] || fail "the install for this user is left"
[ -f "$folder/tsifryanka.exe" ] && [ -f "$public_desktop" ] || fail "/S installed not for all"
[ "$(entries)" -eq 1 ] && entry_in "$machine" >/dev/null || fail "not one entry, all users'"

echo "== the removal that waits, then into the folder /D= names, and without the desktop shortcut"
expect_status 0 wine "$folder/Uninstall.exe" /AllUsers /S '_?=C:\Program' 'Files\Цифрянка'
# Run in place, it cannot remove itself: the rest is gone when it ends.
[ "$(ls -A "$folder")" = Uninstall.exe ] || fail "left behind: $(ls -A "$folder")"
wineserver --wait
! grep -qF "$key" "$machine" "$user" || fail "an entry among the installed apps is left behind"
rm -r "$folder"
wine "$installer" /S '/D=C:\Школа\Цифрянка' </dev/null
wineserver --wait
given="$drive/Школа/Цифрянка"
[ -f "$given/tsifryanka.exe" ] && [ ! -e "$folder" ] || fail "/D= did not say where it went"
wine "$given/Uninstall.exe" /AllUsers /S </dev/null
wineserver --wait
[ ! -e "$given" ] || fail "left behind: $(find "$given")"
wine "$installer" /S /NoDesktopShortcut </dev/null
wineserver --wait
[ -f "$folder/tsifryanka.exe" ] || fail "/NoDesktopShortcut installed no program"
[ ! -e "$public_desktop" ] || fail "/NoDesktopShortcut made a desktop shortcut"
wine "$folder/Uninstall.exe" /AllUsers /S </dev/null
wineserver --wait
[ ! -e "$folder" ] || fail "left behind: $(find "$folder")"
! grep -qF "$key" "$machine" "$user" || fail "an entry among the installed apps is left behind"
echo "nothing is left"

echo "== the MSI, over an older version's, and removed"
msi=${installer%.exe}.msi
msi_properties=$(msiinfo export "$msi" Property)
grep -qx $'ProductName\tЦифрянка\r' <<<"$msi_properties" \
    && grep -qx $'ProductVersion\t'"$version"$'\r' <<<"$msi_properties" \
    || fail "msiinfo reads no «Цифрянка» $version in $msi"
older_msi="$wine_session/older-msi"
mkdir "$older_msi"
(cd "$older_msi" && cmake -E tar xf "$zip")
echo "A file that only the older version installs." \
    >"$older_msi/tsifryanka-$version-windows-x64/retired.txt"
python3 tools/windows-msi "$older_msi/tsifryanka-$version-windows-x64" 0.9.0 \
    "Цифрянка developers" "$drive/older.msi"
cp "$msi" "$drive/tsifryanka.msi"
# The installed apps' entries that name the program, for all users, as wine writes «Цифрянка»
# in its registry; the MSI's are keyed by its product code.
msi_entry() {
    NAMED='"DisplayName"="\x426\x438\x444\x440\x44f\x43d\x43a\x430"' \
        KEY='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\' awk -v RS= \
        'index($0, ENVIRON["KEY"]) == 1 && index($0, ENVIRON["NAMED"])' "$machine"
}
msi_entries() { msi_entry | grep -c '^\[' || true; }
expect_status 0 wine msiexec /i 'C:\older.msi' /qn
wineserver --wait
[ -f "$folder/retired.txt" ] && [ "$(msi_entries)" -eq 1 ] || fail "no older version from its MSI"
expect_status 0 wine msiexec /i 'C:\tsifryanka.msi' /qn
wineserver --wait
[ ! -e "$folder/retired.txt" ] || fail "the older MSI's file is left"
# Windows Installer puts the Start-menu entry of an install for all users (ALLUSERS=1) in all
# users' Start menu; wine's, in the user's own, whatever ALLUSERS says.
own_menu="$drive/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
msi_menu_entry="$own_menu/Цифрянка.lnk"
[ -f "$msi_menu_entry" ] || fail "no Start-menu entry from the MSI"
[ "$(msi_entries)" -eq 1 ] || fail "not one entry among the installed apps after the MSI's upgrade"
msi_entry | grep -qF "\"DisplayVersion\"=\"$version\"" || fail "the MSI's entry is not $version's"
check_package_files "$folder"
bash tests/windows/open_and_close.sh wine "$folder/tsifryanka.exe"
expect_status 0 wine msiexec /x 'C:\tsifryanka.msi' /qn
wineserver --wait
[ ! -e "$folder" ] || fail "the MSI left behind: $(find "$folder")"
[ ! -e "$msi_menu_entry" ] || fail "the MSI left the Start-menu entry behind"
[ "$(msi_entries)" -eq 0 ] || fail "the MSI left its entry among the installed apps"
echo "installed over the older one with one entry, removed with nothing left"
