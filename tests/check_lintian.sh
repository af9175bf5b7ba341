#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Debian's package checker, pedantic checks included, on the package the README's command
# made: any error or warning fails; the tags below those are printed for reading.
# Usage: check_lintian.sh PACKAGE_BUILD_DIR
set -euo pipefail
if ! command -v lintian >/dev/null; then
    echo "SKIPPED: lintian is not installed (bash tools/test installs it)"
    exit 77
fi
debs=("$1"/*.deb)
lintian --pedantic --display-info --fail-on error,warning "${debs[@]}"
echo "lintian: no error and no warning in ${debs[*]##*/}"
