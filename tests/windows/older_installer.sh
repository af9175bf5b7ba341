#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: older_installer.sh BUILD_DIR
# An older version's installer for the installer check to go over: the program of that Windows
# build tree packed again as version 0.9.0, with a file the current version does not have.
# Prints its path.
set -euo pipefail
build=$(realpath "$1")
retired=$(mktemp -d)
trap 'rm -rf "$retired"' EXIT
echo "A file that only the older version installs." >"$retired/retired.txt"
# «ПРОЧТИТЕ.txt» goes into the installer only in a UTF-8 locale, which a fresh system may not have
# set.
LANG=C.UTF-8 cpack -G NSIS --config "$build/CPackConfig.cmake" -B "$build/older" \
    -D CPACK_PACKAGE_VERSION=0.9.0 -D CPACK_PACKAGE_FILE_NAME=tsifryanka-0.9.0-windows-x64 \
    -D "CPACK_INSTALLED_DIRECTORIES=$retired;." >/dev/null
realpath "$build/older/tsifryanka-0.9.0-windows-x64.exe"
