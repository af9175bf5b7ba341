#!/usr/bin/env bash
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
readelf -h "$binary" | grep -q 'Type: *DYN' || fail "not a position-independent executable"
readelf -d "$binary" | grep -q 'FLAGS_1.*PIE' || fail "no PIE flag"
readelf -d "$binary" | grep -q 'BIND_NOW' || fail "no BIND_NOW"
readelf -lW "$binary" | grep -q 'GNU_RELRO' || fail "no RELRO segment"
readelf --dyn-syms -W "$binary" | grep -q '__stack_chk_fail' || fail "no stack protector"
readelf -SW "$binary" | grep -q '\.symtab' && fail "the binary is not stripped"

# Start it as the desktop would: the command from the entry's Exec, found on the PATH.
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root/usr/share/applications/$id.desktop")
TSIFRYANKA_PROGRAM=$(PATH=$root/usr/bin command -v "$command") "$x11_test" >/dev/null \
    || fail "the packaged program did not start and close cleanly"
echo "package is complete, hardened and starts"
