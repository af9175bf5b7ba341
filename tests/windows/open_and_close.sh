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

# xdotool search, which prints the windows found and fails when there is none. It also fails,
# with an X error, when a window it looks at goes away meanwhile, as wine's passing windows and
# the window manager's frames do: then it is asked again, so that such a failure is never taken
# for "no window".
find_windows() {
    local errors status tries
    errors=$(mktemp)
    for ((tries = 0; tries < 50; tries++)); do
        status=0
        xdotool search "$@" 2>"$errors" || status=$?
        grep -q 'X Error' "$errors" || break
        sleep 0.2
    done
    rm -f "$errors"
    return "$status"
}

window= deadline=$((SECONDS + 120))
while [ -z "$window" ]; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "no window «Цифрянка» in 120 s" >&2; exit 1; }
    sleep 0.2
    window=$(find_windows --onlyvisible --name '^Цифрянка$') || true
    window=${window%%$'\n'*}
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
if find_windows --name '^Цифрянка$' >/dev/null; then
    echo "the window is still there after the program ended" >&2
    exit 1
fi
echo "the program closed cleanly"
