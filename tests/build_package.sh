#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as the README's package command does, installing nothing: the
# test names what dpkg-buildpackage needs, and is skipped where that is missing.
# Usage: build_package.sh SOURCE_DIR PACKAGE_BUILD_DIR
set -euo pipefail
cd "$1"
source tools/lib/common.sh
build_package "$2" >/dev/null
