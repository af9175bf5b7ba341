#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: open_and_close.sh WINE PROGRAM
# Starts the Windows program under wine on DISPLAY, waits for its window «Цифрянка», closes it
# as a pupil would with Alt+F4 and expects the program to end cleanly with its window gone.
set -euo pipefail
wine=$1
program_path=$2
if [ -z "${DISPLAY:-}" ]; then
    echo "open_and_close.sh: no DISPLAY; the window needs an X server (Xvfb) to open on" >&2
    exit 1
fi

program=
end() { [ -z "$program" ] || kill "$program" 2>/dev/null || true; }
trap end EXIT
"$wine" "$program_path" &
program=$!

# A search fails outright when a window it looks at goes away meanwhile, as wine's passing
# windows and the window manager's frames do while the program starts: search again.
window= deadline=$((SECONDS + 120))
while [ -z "$window" ]; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "no window «Цифрянка» in 120 s" >&2; exit 1; }
    sleep 0.2
    window=$(xdotool search --onlyvisible --name '^Цифрянка$' 2>/dev/null | head -n 1) || true
done
title=$(xdotool getwindowname "$window")
[ "$title" = Цифрянка ] || { echo "the window is titled «$title»" >&2; exit 1; }
echo "window «$title» is open"

xdotool windowfocus --sync "$window" key alt+F4
status=0
wait "$program" || status=$?
program=
if [ "$status" -ne 0 ]; then
    echo "the program ended with status $status" >&2
    exit 1
fi
if xdotool search --name '^Цифрянка$' >/dev/null; then
    echo "the window is still there after the program ended" >&2
    exit 1
fi
echo "the program closed cleanly"
