#!/bin/sh
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test only where what it needs is installed; otherwise skips it (status 77), naming
# each missing thing and the Debian package that brings it. Where every test must run (CI=true,
# or TSIFRYANKA_RUN_ALL=1, which the test commands in tools/ set), the test fails instead.
# ctest starts every test through it (tests/CMakeLists.txt); it is run, not sourced.
# Usage: needs.sh [program:NAME:PACKAGE | file:PATH:PACKAGE | absent:WHAT]... -- COMMAND...
missing=
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    kind=${1%%:*}
    rest=${1#*:}
    case $kind in
    program) command -v "${rest%%:*}" >/dev/null 2>&1 || missing="$missing, ${rest%%:*} (${rest#*:})" ;;
    file) [ -e "${rest%%:*}" ] || missing="$missing, ${rest%%:*} (${rest#*:})" ;;
    absent) missing="$missing, $rest" ;;
    *) echo "needs.sh: unknown kind in $1" >&2 && exit 2 ;;
    esac
    shift
done
shift
if [ -n "$missing" ]; then
    if [ "${CI:-}" = true ] || [ "${TSIFRYANKA_RUN_ALL:-}" = 1 ]; then
        echo "FAIL: every test must run here, and this one needs what is not installed:${missing#,}"
        exit 1
    fi
    echo "SKIP: not installed:${missing#,}"
    exit 77
fi
exec "$@"
