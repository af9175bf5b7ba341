#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with the README's command and inspects it: its dependencies,
# its files, a hardened and stripped binary, and that the program starts from its entry.
# Usage: check_package.sh X11_TEST
set -euo pipefail
x11_test=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$(bash "$here/../tools/package" "$work/build")
echo "package: $deb"
info=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $info"
for needed in libc6 libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
    grep -q "\b$needed\b" <<<"$info" || fail "Depends lacks $needed"
done

contents=$(dpkg-deb --contents "$deb")
id=io.github.tsifryanka.Tsifryanka
for file in usr/bin/tsifryanka usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/32x32/apps/$id.png \
    usr/share/icons/hicolor/scalable/apps/$id.svg; do
    grep -q " \./$file\$" <<<"$contents" || fail "the package lacks /$file"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
binary=$root/usr/bin/tsifryanka
# Each listing is read whole: grep -q stopping early would break readelf's pipe.
header=$(readelf -h "$binary")
dynamic=$(readelf -d "$binary")
segments=$(readelf -lW "$binary")
symbols=$(readelf --dyn-syms -W "$binary")
sections=$(readelf -SW "$binary")
grep -q 'Type: *DYN' <<<"$header" || fail "not a position-independent executable"
grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || fail "no PIE flag"
grep -q 'BIND_NOW' <<<"$dynamic" || fail "no BIND_NOW"
grep -q 'GNU_RELRO' <<<"$segments" || fail "no RELRO segment"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"
if grep -q '\.symtab' <<<"$sections"; then fail "the binary is not stripped"; fi

# Start it as the desktop would: the command from the entry's Exec, found on the PATH.
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root/usr/share/applications/$id.desktop")
TSIFRYANKA_PROGRAM=$(PATH=$root/usr/bin command -v "$command") "$x11_test" >/dev/null \
    || fail "the packaged program did not start and close cleanly"
echo "package is complete, hardened and starts"
