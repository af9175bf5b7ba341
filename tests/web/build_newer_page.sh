#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page again from the same sources under a newer version, into a folder of its own,
# as the next release is put on a school's site where this one was.
# Linked without the whole-program optimisation, which takes minutes: only its version is read.
# Usage: build_newer_page.sh SOURCE_DIR QT_CMAKE BUILD_DIR [CMAKE_OPTION...]
set -euo pipefail
source_dir=$1 qt_cmake=$2 dir=$3
shift 3
"$qt_cmake" -S "$source_dir" -B "$dir" -G Ninja "$@" -DBUILD_TESTING=OFF \
    -DCMAKE_EXE_LINKER_FLAGS=-O1 \
    -DCMAKE_PROJECT_INCLUDE="$source_dir/tests/web/newer-version.cmake" >"$dir.log" 2>&1 \
    || { tail -n 30 "$dir.log"; exit 1; }
cmake --build "$dir" >>"$dir.log" 2>&1 || { tail -n 30 "$dir.log"; exit 1; }
rm -rf "$dir/page"
cmake --install "$dir" --prefix "$dir/page" >/dev/null
