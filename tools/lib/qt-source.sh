# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the Qt builds for Windows and for the web: both are made from Debian's own qt6-base
# source, the same version as the host's Qt, whose moc, uic and rcc the cross builds then use,
# and kept in a cache of their own, once per machine.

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

# cached_qt CACHE KEY BUILD: prints the prefix CACHE/KEY, running BUILD PREFIX first if the cache
# lacks it. Runs beside each other wait for one build.
cached_qt() {
    local cache=$1 key=$2 build=$3 prefix
    prefix=$cache/$key
    if [ ! -e "$prefix/.built" ]; then
        if [ ! -w "$(dirname "$cache")" ] && [ ! -w "$cache" ]; then
            sudo install -d -o "$(id -u)" "$cache"
        fi
        mkdir -p "$cache"
        (
            flock 9
            [ -e "$prefix/.built" ] || "$build" "$prefix"
        ) 9>"$cache/$key.lock" || return 1
    fi
    echo "$prefix"
}
