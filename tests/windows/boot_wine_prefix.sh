#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: boot_wine_prefix.sh FOLDER
# Makes a wine prefix once, on an X server as the suites have, into FOLDER: each suite that runs
# in a session of its own copies it, so that the suites can run side by side.
set -euo pipefail
folder=$1
source "$(dirname "$0")/../../tools/lib/wine-session.sh"
# Not persistent: the prefix is whole once its server has ended and written out the registry.
start_wine_session tsifryanka-wine-boot
rm -rf --one-file-system "$folder"
mv "$WINEPREFIX" "$folder"
