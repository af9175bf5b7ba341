#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: wine_fonts_only.sh WINE PROGRAM [ARGUMENT...]
# Runs a Windows program with wine's own fonts only, as a school's PC has only Windows' own: with
# a fontconfig that finds none of the host's, in a wine prefix of its own made with that
# fontconfig too, since wine keeps in a prefix's registry the fonts fontconfig once showed it and
# loads them from there again. The prefix goes when its server has ended.
set -euo pipefail
wine=$1
shift
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tsifryanka-fonts.XXXXXX")
export WINEPREFIX FONTCONFIG_FILE
FONTCONFIG_FILE=$(realpath "$(dirname "$0")/../support/winefontsonly.conf")
trap 'rm -rf "$WINEPREFIX"' EXIT
# Wine's services keep the output they were started with open until its server ends.
wineboot </dev/null >/dev/null 2>&1
status=0
"$wine" "$@" || status=$?
wineserver --wait
exit "$status"
