#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Debian's package checker, pedantic checks included, on what the README's command made:
# the upload, that is the package, its debug symbols and the build's record. Any error or
# warning fails; the tags below those are printed for reading.
# Usage: check_lintian.sh PACKAGE_BUILD_DIR
set -euo pipefail
changes=("$1"/tsifryanka_*.changes)
lintian --pedantic --display-info --fail-on error,warning "${changes[@]}"
echo "lintian: no error and no warning in ${changes[*]##*/} and the packages it lists"
