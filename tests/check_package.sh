#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Inspects the Debian package the README's command made: its relations, its files, one
# version, release day and maker throughout, the build's hardening flags in the binary, and
# that the program starts from its entry. Stripping and compressing are debhelper's, and
# lintian checks them.
# Usage: check_package.sh PACKAGE_BUILD_DIR X11_TEST
set -euo pipefail
source "$(dirname "$0")/../tools/lib/desktopentry.sh"
debs=("$1"/tsifryanka_*.deb)
deb=${debs[0]}
x11_test=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "package: $deb"
depends=$(dpkg-deb --field "$deb" Depends)
recommends=$(dpkg-deb --field "$deb" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
# A relation field as one package name a line, without versions.
names() { sed 's/ *([^)]*)//g; s/ *, */\n/g' <<<"$1"; }
depends_on() { grep -qxF "$1" <<<"$(names "$depends")" || fail "Depends lacks $1"; }
# The platform plugins and the window's face are loaded at run time, so no library names them.
for needed in qt6-qpa-plugins fonts-liberation2; do
    depends_on "$needed"
done
for wanted in qt6-translations-l10n qt6-wayland; do
    grep -qxF "$wanted" <<<"$(names "$recommends")" || fail "Recommends lacks $wanted"
done

contents=$(dpkg-deb --contents "$deb")
id=io.github.tsifryanka.Tsifryanka
icons=()
for size in 16 22 24 32 48 64 128; do
    icons+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in usr/bin/tsifryanka usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml "${icons[@]}" \
    usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/doc/tsifryanka/copyright \
    usr/share/doc/tsifryanka/changelog.gz usr/share/man/man1/tsifryanka.1.gz \
    usr/share/man/ru/man1/tsifryanka.1.gz; do
    grep -q " \./$file\$" <<<"$contents" || fail "the package lacks /$file"
done

root=$work/root
dpkg-deb -x "$deb" "$root"

# The version and the day of the release are set in the build and in debian/changelog; every
# document that names them must agree with the package.
version=$(dpkg-deb --field "$deb" Version)
changelog=$(zcat "$root/usr/share/doc/tsifryanka/changelog.gz" | dpkg-parsechangelog --file -)
[ "$(sed -n 's/^Version: //p' <<<"$changelog")" = "$version" ] || fail "changelog is not $version"
day=$(date --utc --date="$(sed -n 's/^Date: //p' <<<"$changelog")" +%F)
release=$(grep -o '<release version="[^"]*" date="[^"]*"' "$root/usr/share/metainfo/$id.metainfo.xml")
[ "$release" = "<release version=\"$version\" date=\"$day\"" ] \
    || fail "metainfo has $release, not $version of $day"
for page in man1 ru/man1; do
    heading=$(zcat "$root/usr/share/man/$page/tsifryanka.1.gz" | grep '^\.TH ')
    [[ $heading == ".TH TSIFRYANKA 1 $day \"tsifryanka $version\" "* ]] \
        || fail "$page/tsifryanka.1 is headed $heading, not $version of $day"
done
# The maker, named in the build for the metainfo and in debian/control for the package.
maintainer=$(dpkg-deb --field "$deb" Maintainer)
developer=$(sed -n 's|.*<developer_name>\(.*\)</developer_name>.*|\1|p' \
    "$root/usr/share/metainfo/$id.metainfo.xml")
[ "${maintainer% <*}" = "$developer" ] || fail "Maintainer is $maintainer, the metainfo's $developer"

binary=$root/usr/bin/tsifryanka
# Each listing is read whole: grep -q stopping early would break readelf's pipe.
dynamic=$(readelf -d "$binary")
symbols=$(readelf --dyn-syms -W "$binary")
# Every library the program links comes from a package in Depends, under the name this release
# gives it: libQt6Core.so.6 is in libqt6core6 on Debian 12 and in libqt6core6t64 on Debian 13.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for library in $(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<<"$dynamic"); do
    owner=$(dpkg-query --search "*/$multiarch/$library") || fail "no package holds $library"
    depends_on "$(sed -n '1s/[:,].*//p' <<<"$owner")"
done
# dpkg-buildflags' flags reach the compiler and the linker only if the build's CMake passes them
# on. lintian fails a binary without PIE or RELRO, but not one without these two: immediate
# binding, which debian/rules asks for, and the stack protector of the default flags.
grep -q 'BIND_NOW' <<<"$dynamic" || fail "no BIND_NOW"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"

# Start it as the desktop would: the command from the entry's Exec, found on the PATH.
command=$(desktop_entry_command "$root/usr/share/applications/$id.desktop")
TSIFRYANKA_PROGRAM=$(PATH=$root/usr/bin command -v "$command") "$x11_test" >/dev/null \
    || fail "the packaged program did not start and close cleanly"

echo "package is complete, of one version and maker, hardened and starts"
