# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by tools/test-windows, the starters of the suites under wine in tests/windows/ and the
# installer's check: the session a program runs in. An X server, a window manager on it where
# asked for, a wine prefix of the session's own and its server; all of it ended by its PID at the
# script's exit, and the exit fails if any process of the prefix outlives it. A part that does not
# come up in 60 s fails the start, named. Sourcing it starts nothing.

wine_session= wine_session_xvfb= wine_session_window_manager= wine_session_server=

# Whether the session's child PID has ended: until it is waited for, it is a zombie, which
# kill -0 still finds.
wine_session_child_ended() {
    local state
    read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" || return 0
    [ "$state" = Z ]
}

# start_wine_session NAME [--window-manager] [--persistent] [--copy-of PREFIX]: makes a folder
# NAME.XXXXXX for the session, sets WINEPREFIX and DISPLAY, and ends it all at the script's exit.
# With --persistent the session starts the wine server itself, and it stays up until then;
# without it the server ends a few seconds after its last process, as the installer's check
# needs: it waits for each step with `wineserver --wait`, and reads the registry that the server
# writes out as it ends. With --copy-of the prefix is a copy of PREFIX, which has been booted
# and whose server has ended, rather than one made anew: making one takes some 25 s.
start_wine_session() {
    local name=$1 window_manager= persistent= template=
    shift
    while [ $# -gt 0 ]; do
        case $1 in
        --window-manager) window_manager=yes ;;
        --persistent) persistent=yes ;;
        --copy-of) template=${2:?start_wine_session: --copy-of needs a prefix} && shift ;;
        *) echo "start_wine_session: no option $1" >&2; exit 2 ;;
        esac
        shift
    done
    wine_session=$(mktemp -d "${TMPDIR:-/tmp}/$name.XXXXXX")
    # Wine 10 aborts as it starts («free(): invalid pointer») with TMPDIR set to a folder other
    # than /tmp, as the tests under wine set it to one in the build tree.
    unset TMPDIR
    export WINEPREFIX=$wine_session/prefix WINEDEBUG=-all
    trap end_wine_session EXIT
    trap 'exit 130' INT TERM HUP

    # The X server takes the first free display and writes its number on the pipe.
    local display
    mkfifo "$wine_session/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$wine_session/display" \
        2>"$wine_session/xvfb.log" &
    wine_session_xvfb=$!
    read -t 60 -r display <"$wine_session/display" || {
        cat "$wine_session/xvfb.log" >&2
        echo "Xvfb gave no display number in 60 s" >&2
        exit 1
    }
    export DISPLAY=:$display
    # Windows always has a window manager, and without one wine's X11 driver waits it out for
    # 2 s whenever it hides a window.
    if [ -n "$window_manager" ]; then
        openbox --sm-disable --startup "touch $wine_session/managing" \
            >"$wine_session/openbox.log" 2>&1 &
        wine_session_window_manager=$!
        local deadline=$((SECONDS + 60))
        until [ -e "$wine_session/managing" ]; do
            if wine_session_child_ended "$wine_session_window_manager" \
                || [ "$SECONDS" -ge "$deadline" ]; then
                cat "$wine_session/openbox.log" >&2
                echo "openbox ended, or was not managing the X server after 60 s" >&2
                exit 1
            fi
            sleep 0.1
        done
    fi

    # Wine's own services are started before the tests: started by a test, they would hold its
    # output open, and ctest would wait for them to end. A bare wineboot makes a new prefix, and
    # in a copy only starts them: with --init it starts a second service manager, after which
    # the RPC service cannot start, and every process that opens a window waits some 20 s for it.
    if [ -z "$persistent" ]; then
        make_wine_session_prefix "$template"
        wineboot </dev/null >/dev/null 2>&1
        wineserver --wait
        return
    fi
    # On a busy machine a service of wine's can crash as it starts, and the boot then waits for
    # it until wine gives up after 5 min: such a boot is ended and made once again.
    local attempt
    for attempt in 1 2; do
        make_wine_session_prefix "$template"
        start_wine_session_server
        timeout 120 wineboot </dev/null >/dev/null 2>&1 && return
        echo "wine's boot failed or did not end in 120 s (attempt $attempt)" >&2
        end_wine_session_server
        rm -rf --one-file-system "$WINEPREFIX"
    done
    exit 1
}

# make_wine_session_prefix [TEMPLATE]: the session's prefix, a copy of TEMPLATE or a new folder.
make_wine_session_prefix() {
    if [ -n "$1" ]; then
        cp -a "$1" "$WINEPREFIX"
    else
        mkdir "$WINEPREFIX"
    fi
}

# A persistent server is the session's child, ready once it listens on the socket in the folder
# it has moved into; a wine program started sooner would start a server of its own.
start_wine_session_server() {
    wineserver --foreground --persistent >>"$wine_session/wineserver.log" 2>&1 &
    wine_session_server=$!
    local deadline=$((SECONDS + 60))
    until [ -S "/proc/$wine_session_server/cwd/socket" ]; do
        if wine_session_child_ended "$wine_session_server" || [ "$SECONDS" -ge "$deadline" ]; then
            cat "$wine_session/wineserver.log" >&2
            echo "wine's server ended, or was not listening on its socket after 60 s" >&2
            exit 1
        fi
        sleep 0.05
    done
}

# On SIGINT the server kills its processes and ends; one that has not ended in 10 s is killed.
end_wine_session_server() {
    local tries
    kill -INT "$wine_session_server" 2>/dev/null || true
    for ((tries = 0; tries < 100; tries++)); do
        ! wine_session_child_ended "$wine_session_server" || break
        sleep 0.1
    done
    kill -KILL "$wine_session_server" 2>/dev/null || true
    wait "$wine_session_server" 2>/dev/null || true
    wine_session_server=
}

# Prints the PID and command line of each process that runs with this session's WINEPREFIX.
# Read by the shell itself: a grep would have that WINEPREFIX too, and might find itself.
wine_session_processes() {
    local environ entries entry arguments pid
    for environ in /proc/[0-9]*/environ; do
        mapfile -d '' -t entries 2>/dev/null <"$environ" || continue
        for entry in "${entries[@]}"; do
            [ "$entry" = "WINEPREFIX=$WINEPREFIX" ] || continue
            pid=${environ#/proc/}
            pid=${pid%/environ}
            mapfile -d '' -t arguments 2>/dev/null <"/proc/$pid/cmdline"
            echo "$pid ${arguments[*]}"
            break
        done
    done
}

# Whatever is still running in the prefix would keep it in use.
end_wine_session() {
    set +e
    local pid tries
    if [ -n "$wine_session_server" ]; then
        end_wine_session_server
    elif [ -d "${WINEPREFIX:-}" ]; then
        # A server that a wine program started: it kills its processes and ends; --kill waits
        # some 10 s for it to end, then kills it too, and does not wait for that.
        wineserver --kill
        timeout 30 wineserver --wait
    fi
    for pid in "$wine_session_window_manager" "$wine_session_xvfb"; do
        [ -z "$pid" ] || { kill "$pid" && wait "$pid"; } 2>/dev/null
    done
    [ -n "$wine_session" ] || return
    # A killed process stays in /proc until the kernel has taken it down, which on a busy machine
    # can be a while after the server has ended.
    local left
    for ((tries = 0; tries < 100; tries++)); do
        left=$(wine_session_processes)
        [ -n "$left" ] || break
        sleep 0.1
    done
    if [ -n "$left" ]; then
        echo "processes of the wine prefix are left some 10 s after its server ended:" >&2
        echo "$left" >&2
        while read -r pid _; do kill -KILL "$pid"; done <<<"$left" 2>/dev/null
        echo "the session's folder is kept: $wine_session" >&2
        exit 1
    fi
    rm -rf --one-file-system "$wine_session"
}
