# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the commands in tools/ and bench/, and by the tests that copy the tree, build the
# package or install what they need as those commands do (the licence check, the package build,
# the installer's check): installs what is missing, waiting for another apt to finish, copies the
# tree, configures and builds, from the top of the tree. Sourcing it installs nothing.

# Installs those of the given Debian packages that are not installed yet.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing ${missing[*]}" >&2
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# How long apt waits for another apt or dpkg on the machine, such as another build's or the
# desktop's updater, to let go of its locks, in seconds.
apt_lock_wait=600

# apt_get COMMAND [ARGUMENT...]: apt-get as root, asking nothing, and waiting for another apt.
# For dpkg's lock apt waits by itself, as long as DPkg::Lock::Timeout says; the package lists'
# and the download folder's it does not wait for, in Debian 12's apt as in Debian 13's, and fails
# at once: then it is run again, until apt_lock_wait is up. Its messages are read in English.
apt_get() {
    local as_root=() deadline=$((SECONDS + apt_lock_wait)) errors held status waiting= gave_up=
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    errors=$(mktemp)
    while :; do
        status=0
        "${as_root[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get \
            -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) "$@" \
            2>"$errors" || status=$?
        held=$(grep -m 1 '^E: Could not get lock' "$errors") || break
        if [ "$SECONDS" -ge "$deadline" ]; then
            gave_up="apt-get $1: another apt still held its lock after $apt_lock_wait s"
            break
        fi
        [ -n "$waiting" ] || echo "apt-get $1 waits up to $apt_lock_wait s for another apt:" \
            "${held#E: }" >&2
        waiting=yes
        sleep 5
    done
    cat "$errors" >&2
    rm -f "$errors"
    [ -z "$gave_up" ] || echo "$gave_up" >&2
    return "$status"
}

# The packages the program needs to build and run: the window's face and Qt's own Russian
# texts are only recommended by what else is installed, so they are named here.
build_packages=(cmake ninja-build g++ qt6-base-dev libxcb1-dev fonts-liberation2
    qt6-translations-l10n)
# And what makes the Debian package: debian/control's Build-Depends come from the list above,
# build-essential is what dpkg-buildpackage takes for granted, and git lists the tree to copy.
package_build_packages=(dpkg-dev debhelper build-essential git)

# The machine's compiler cache. A CI run builds the program several times over, as shipped and
# under the sanitizers, as the Debian package, on two Debian releases and for Windows, each time
# in a new clone: ccache hands back what an earlier build compiled from the same sources. Paths
# inside the tree are hashed and compiled relative to it and the folder the compiler runs in is
# not hashed, so a clone elsewhere finds what an earlier one left. ccache locks its own files, so
# builds side by side share it as it is; each Debian release has its own, for its own compilers.
compiler_cache=${TSIFRYANKA_COMPILER_CACHE:-/var/cache/tsifryanka-ccache}

# Prints the compiler cache's folder, made if missing, for a Debian tree to mount.
compiler_cache_folder() {
    [ -w "$compiler_cache" ] || [ -w "$(dirname "$compiler_cache")" ] \
        || sudo install -d -o "$(id -u)" "$compiler_cache"
    mkdir -p "$compiler_cache"
    echo "$compiler_cache"
}

# use_compiler_cache: makes the compilers CMake configures from here on run through ccache.
use_compiler_cache() {
    local release
    ensure_packages ccache
    # shellcheck source=/dev/null
    release=$(. /etc/os-release && echo "$ID-${VERSION_ID:-$VERSION_CODENAME}")
    CCACHE_DIR=$(compiler_cache_folder)/$release
    export CCACHE_DIR CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
}

# configure_and_build BUILD_DIR [CMAKE_OPTION...]: optimised, without debugging information,
# whose writing takes a sixth of the build's time; a CMAKE_BUILD_TYPE given replaces that.
configure_and_build() {
    local dir=$1
    shift
    use_compiler_cache
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$dir" --parallel
}

# copy_tree SOURCE_DIR DEST_DIR: copies the files git would take from SOURCE_DIR into DEST_DIR,
# changed or new ones as they are now, and none that .gitignore leaves out, such as the build
# folders inside the tree. An empty repository of its own lists them, so a copy made by
# git archive, with no repository, is copied alike.
copy_tree() {
    local source=$1 dest=$2 git
    git=$(mktemp -d)
    git init --quiet --bare "$git"
    # From the top of the tree: from inside a folder, git would list only that folder.
    (cd "$source" && git --git-dir="$git" --work-tree=. ls-files -z --others --exclude-standard) \
        >"$git/files"
    # REUSE passes an empty tree, so a listing gone wrong must not reach it or the package.
    if ! grep -qz '^CMakeLists.txt$' "$git/files"; then
        rm -rf "$git"
        echo "$(basename "$0"): no files listed in $source" >&2
        return 1
    fi
    mkdir -p "$dest"
    tar --directory="$source" --null --files-from="$git/files" --create --file=- \
        | tar --directory="$dest" --extract --file=-
    rm -rf "$git"
}

# build_package BUILD_DIR: the Debian package, made by dpkg-buildpackage from debian/ in a copy
# of the tree inside BUILD_DIR, as it writes into debian/ and puts the packages beside the tree.
# Prints the package's path; dpkg-buildpackage's output is in BUILD_DIR/build.log.
build_package() {
    local dir
    mkdir -p "$1"
    dir=$(realpath "$1")
    rm -rf "$dir/source" "$dir"/tsifryanka[_-]*
    use_compiler_cache
    copy_tree . "$dir/source"
    if ! (cd "$dir/source" && dpkg-buildpackage -b -us -uc -Jauto) >"$dir/build.log" 2>&1; then
        tail -n 30 "$dir/build.log" >&2
        echo "$(basename "$0"): dpkg-buildpackage failed; its output is in $dir/build.log" >&2
        return 1
    fi
    realpath "$dir"/tsifryanka_*.deb
}

# run_tests BUILD_DIR [CTEST_OPTION...]: runs the tests, where a test whose outside program is
# missing fails instead of skipping, since everything they need has been installed.
run_tests() {
    local dir=$1
    shift
    TSIFRYANKA_RUN_ALL=1 ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" "$@"
}
