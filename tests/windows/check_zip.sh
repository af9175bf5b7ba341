#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_zip.sh WINE ZIP
# Unpacks the ZIP as a teacher would and runs the program in it with nothing set.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unzip -q "$2" -d "$folder"
bash "$(dirname "$0")/open_and_close.sh" "$1" "$(echo "$folder"/*/tsifryanka.exe)"
