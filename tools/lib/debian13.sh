# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the commands that cross-build, which run on Debian 13 or later: Debian 12's
# emscripten is too old for Qt's WebAssembly platform, and both cross builds' moc, uic and rcc
# are the host's Qt, which must be the same version as the one Qt source both are built from.
# On an older Debian they run themselves in a Debian 13 tree made by tools/test-in-chroot.

source tools/lib/common.sh
source tools/lib/cross-qt.sh

# True on a Debian older than 13.
older_than_debian_13() {
    local release
    # shellcheck source=/dev/null
    release=$(. /etc/os-release && echo "${VERSION_ID:-}")
    [ -n "$release" ] && [ "${release%%.*}" -lt 13 ]
}

# in_debian_13 [--keep PATTERN]... [--bind DIR]... COMMAND...: runs COMMAND in a fresh Debian 13
# tree with a copy of this tree as it is now, the machine's Qt and compiler caches (common.sh) and
# each DIR mounted at their own paths in there, and copies back into this tree what matches each
# PATTERN there afterwards.
in_debian_13() {
    local options=()
    while [ "${1:-}" = --keep ] || [ "${1:-}" = --bind ]; do
        options+=("$1" "$2")
        shift 2
    done
    [ -w "$qt_cache" ] || [ -w "$(dirname "$qt_cache")" ] || sudo install -d -o "$(id -u)" "$qt_cache"
    mkdir -p "$qt_cache"
    bash tools/test-in-chroot --tree --bind "$qt_cache" --bind "$(compiler_cache_folder)" \
        "${options[@]}" trixie \
        env TSIFRYANKA_QT_CACHE="$qt_cache" "$@"
}
