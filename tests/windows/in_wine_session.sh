#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: in_wine_session.sh PREFIX COMMAND...
# Runs COMMAND in a wine session of its own: an X server under openbox, and a copy of the booted
# PREFIX with its own server. Wine's windows on one X server share its keyboard focus and its
# clipboard, so a suite beside another on the same one could find its window not active, or its
# clipboard overwritten.
set -euo pipefail
template=$1
shift
source "$(dirname "$0")/../../tools/lib/wine-session.sh"
start_wine_session tsifryanka-wine --window-manager --persistent --copy-of "$template"
"$@"
