# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the commands in tools/: installs what is missing, then configures and builds.
# Sourcing it installs nothing.

# Installs those of the given Debian packages that are not installed yet.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# The packages the program needs to build and run: the window's face and Qt's own Russian
# texts are only recommended by what else is installed, so they are named here.
build_packages=(cmake ninja-build g++ qt6-base-dev libxcb1-dev fonts-liberation2
    qt6-translations-l10n)

# configure_and_build BUILD_DIR [CMAKE_OPTION...]
configure_and_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel
}

# build_package BUILD_DIR: a release build with Debian's hardening flags, stripped, packed by
# CPack. Prints the package's path.
build_package() {
    local dir=$1
    configure_and_build "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DTSIFRYANKA_DEBIAN_HARDENING=ON >/dev/null
    (cd "$dir" && rm -f ./*.deb && cpack -G DEB >/dev/null)
    realpath "$dir"/*.deb
}

# run_tests BUILD_DIR [CTEST_OPTION...]: runs the tests, where a test whose outside program is
# missing fails instead of skipping, since everything they need has been installed.
run_tests() {
    local dir=$1
    shift
    TSIFRYANKA_RUN_ALL=1 ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" "$@"
}
