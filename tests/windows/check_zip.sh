#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_zip.sh WINE ZIP
# Unpacks the ZIP as a teacher would: what to start and the licences are there, the program
# carries the manifest Windows reads first, and it runs with nothing set, saying nothing about
# the screen's DPI.
set -euo pipefail
# Unzip writes «ПРОЧТИТЕ.txt» under its own name, and xdotool finds the window «Цифрянка», only in
# a UTF-8 locale, which a fresh system may not have set.
export LANG=C.UTF-8
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unzip -q "$2" -d "$folder"
program=$(echo "$folder"/*/tsifryanka.exe)
source "$(dirname "$0")/package_files.sh"
check_package_files "$(dirname "$program")"
check_manifest "$program"

output=$folder/output
status=0
WINEDEBUG=-all WINEQT_FORCE_STDERR_LOGGING=1 \
    bash "$(dirname "$0")/open_and_close.sh" "$1" "$program" 2>"$output" || status=$?
cat "$output" >&2
[ "$status" -eq 0 ] || exit "$status"
# Wine 8 knows neither the per-monitor version 2 context that Qt asks for first, nor the
# non-client scaling that goes with it, and Qt says so whatever the manifest holds; on Windows
# the manifest's awareness is already the one Qt asks for, and Qt keeps quiet. Anything else
# about DPI is the program's own doing.
wine_lacks='PER_MONITOR_AWARE_V2\) failed: COM error 0x57|EnableNonClientDpiScaling\(\) failed .*Call not implemented'
if grep -i 'dpi' "$output" | grep -Ev "$wine_lacks"; then
    echo "check_zip.sh: the program spoke of the screen's DPI" >&2
    exit 1
fi
