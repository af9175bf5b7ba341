# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by windows-qt.sh and web-qt.sh: Qt for Windows and for the web are built alike, by
# build_qt, from Debian's own qt6-base source, the same version as the host's Qt, whose moc, uic
# and rcc the cross builds then use, and each kept in a cache of its own, once per machine.

# Fetches the qt6-base source that matches the host's Qt with an apt configuration of its own:
# the host's Debian archives as deb-src entries, its own lists, and the system's sources untouched.
fetch_qt_source() {
    local into=$1 version apt_dir
    version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    apt_dir=$into/apt
    mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt_dir/parts/$(basename "$file")"
    done
    sed -n 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        2>/dev/null >"$apt_dir/sources.list" || true
    local private=(-o Dir::Etc::SourceList="$apt_dir/sources.list"
        -o Dir::Etc::SourceParts="$apt_dir/parts" -o Dir::State::Lists="$apt_dir/lists"
        -o Dir::Cache="$apt_dir/cache" -o APT::Sandbox::User=root)
    apt-get "${private[@]}" update -qq
    (cd "$into" && apt-get "${private[@]}" source -qq "qt6-base=$version" >/dev/null)
}

# cached_qt CACHE KEY WHAT CONFIGURE [KEEP]: prints the prefix CACHE/KEY, building Qt for WHAT
# into it first (build_qt) if the cache lacks it. Runs beside each other wait for one build.
cached_qt() {
    local cache=$1 key=$2 prefix
    shift 2
    prefix=$cache/$key
    if [ ! -e "$prefix/.built" ]; then
        if [ ! -w "$(dirname "$cache")" ] && [ ! -w "$cache" ]; then
            sudo install -d -o "$(id -u)" "$cache"
        fi
        mkdir -p "$cache"
        (
            flock 9
            [ -e "$prefix/.built" ] || build_qt "$prefix" "$@"
        ) 9>"$cache/$key.lock" || return 1
    fi
    echo "$prefix"
}

# build_qt PREFIX WHAT CONFIGURE [KEEP]: fetches the source into a folder beside PREFIX, runs
# CONFIGURE SOURCE BUILD PREFIX, builds Qt for WHAT and installs it into PREFIX; then KEEP WORK
# PREFIX, where given, for what the prefix keeps besides Qt.
build_qt() {
    local prefix=$1 what=$2 configure=$3 keep=${4:-} work source started=$SECONDS configured
    work=$(mktemp -d "$prefix.build.XXXXXX")
    rm -rf --one-file-system "$prefix"
    echo "Building Qt for $what into $prefix (once per machine; minutes)" >&2
    fetch_qt_source "$work"
    source=$(echo "$work"/qt6-base-*/)
    mkdir "$work/build"
    "$configure" "$source" "$work/build" "$prefix" >"$work/configure.log" 2>&1 \
        || { tail -40 "$work/configure.log" >&2; return 1; }
    configured=$SECONDS
    cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 \
        || { grep -B 5 -A 20 -m 3 'FAILED\|error:' "$work/build.log" >&2; return 1; }
    # Called on the left of ||, where set -e does not hold: each step's failure is returned.
    cmake --install "$work/build" >/dev/null || return 1
    [ -z "$keep" ] || "$keep" "$work" "$prefix" || return 1
    # Marked only once whole, so that an interrupted build is made again by the next run.
    touch "$prefix/.built"
    rm -rf --one-file-system "$work"
    echo "Qt for $what fetched and configured in $((configured - started)) s," \
        "built and installed in $((SECONDS - configured)) s" >&2
}
