# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by tools/windows and tools/test-windows: Qt for 64-bit Windows, built once per machine
# from Debian's own qt6-base source, the same version as the host's Qt, whose moc, uic and rcc
# the cross builds then use.

source tools/qt-source.sh

windows_toolchain=$PWD/cmake/MinGW-w64.cmake
windows_qt_cache=${TSIFRYANKA_WINDOWS_QT_CACHE:-/var/cache/tsifryanka-windows-qt}

windows_packages=(cmake ninja-build qt6-base-dev qt6-translations-l10n g++-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64 dpkg-dev icoutils nsis)

# What the Windows build leaves out of qtbase. Debian's patches build androiddeployqt whenever
# they cross-compile; the DFSG source has no wintab, which tablet events need; with OpenGL only
# switched off, qwindowswindow.cpp still builds its dynamic OpenGL and fails. Debian's host tools
# have no windeployqt, so configure stops unless the tools are built for Windows too.
windows_qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DQT_FORCE_BUILD_TOOLS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_androiddeployqt=OFF
    -DINPUT_opengl=no
    -DFEATURE_tabletevent=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
)

# The cache's key: the source's version, the compiler's and what configure is given, so that
# a change to any of them builds anew beside the old one.
windows_qt_key() {
    local source compiler line
    source=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    compiler=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
    line=$({
        printf '%s\n' "${windows_qt_options[@]}"
        cat "$windows_toolchain"
    } | sha256sum | cut -c 1-12)
    echo "qtbase-${source}_gcc-${compiler}_${line}" | tr '~:+' '___'
}

# Prints the prefix Qt for Windows is installed in, building it first if the cache lacks it.
windows_qt() {
    local key prefix
    key=$(windows_qt_key)
    prefix=$windows_qt_cache/$key
    if [ ! -e "$prefix/.built" ]; then
        if [ ! -w "$(dirname "$windows_qt_cache")" ] && [ ! -w "$windows_qt_cache" ]; then
            sudo install -d -o "$(id -u)" "$windows_qt_cache"
        fi
        mkdir -p "$windows_qt_cache"
        (
            flock 9
            [ -e "$prefix/.built" ] || build_windows_qt "$prefix"
        ) 9>"$windows_qt_cache/$key.lock"
    fi
    echo "$prefix"
}

build_windows_qt() {
    local prefix=$1 work started=$SECONDS
    work=$(mktemp -d "$prefix.build.XXXXXX")
    rm -rf --one-file-system "$prefix"
    echo "Building Qt for Windows into $prefix (once per machine; minutes)" >&2
    fetch_qt_source "$work"
    cmake -S "$work"/qt6-base-*/ -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
        "${windows_qt_options[@]}" >"$work/configure.log" 2>&1 \
        || { tail -40 "$work/configure.log" >&2; return 1; }
    cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 \
        || { grep -B 5 -A 20 -m 3 'FAILED\|error:' "$work/build.log" >&2; return 1; }
    cmake --install "$work/build" >/dev/null
    # Marked only once whole, so that an interrupted build is made again by the next run.
    touch "$prefix/.built"
    rm -rf --one-file-system "$work"
    echo "Qt for Windows built in $((SECONDS - started)) s" >&2
}

# configure_and_build_windows BUILD_DIR [CMAKE_OPTION...]: the program cross-built against that
# Qt. Qt's toolchain file remembers the one Qt was built with; the project's own is named again.
configure_and_build_windows() {
    local dir=$1 qt
    shift
    qt=$(windows_qt)
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$windows_toolchain" "$@" >/dev/null
    cmake --build "$dir" --parallel "$((jobs = $(nproc), jobs < 6 ? jobs : 6))"
}
