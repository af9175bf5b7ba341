#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build tree into a fresh prefix and checks that the desktop finds the program:
# the entry's Exec and Icon resolve, and the metainfo names the entry.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/../tools/lib/desktopentry.sh"
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.github.tsifryanka.Tsifryanka
entry=$prefix/share/applications/$id.desktop
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -x "$prefix/bin/tsifryanka" ] || fail "no executable bin/tsifryanka"
[ -f "$entry" ] || fail "no desktop entry $entry"
exec_name=$(desktop_entry_command "$entry")
[ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not in bin/"
icon=$(desktop_entry_value "$entry" Icon)
# Menus, task bars and window lists ask for these sizes; each must be a picture of its size.
for size in 16 22 24 32 48 64 128; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "no ${size}x${size} icon $icon.png"
    file "$png" | grep -q ": PNG image data, $size x $size," || fail "$png is not a $size-pixel PNG"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not name the desktop entry"
echo "installed tree is complete under $prefix"
