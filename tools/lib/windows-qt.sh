# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by tools/windows and tools/test-windows: Qt for 64-bit Windows, built once per machine
# from Debian's own qt6-base source, the same version as the host's Qt, whose moc, uic and rcc
# the cross builds then use.

source tools/lib/qt-source.sh

windows_toolchain=$PWD/cmake/MinGW-w64.cmake
windows_qt_cache=${TSIFRYANKA_WINDOWS_QT_CACHE:-/var/cache/tsifryanka-windows-qt}

windows_packages=(cmake ninja-build qt6-base-dev qt6-translations-l10n g++-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64 dpkg-dev icoutils nsis python3)

# What the program ships of Qt; their licences and notices are kept beside Qt in the prefix.
windows_qt_shipped=(bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll
    plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll)

# What the Windows build leaves out of qtbase: all but what the program and its tests use. Debian's
# patches build androiddeployqt whenever they cross-compile; the DFSG source has no wintab, which
# tablet events need; with OpenGL only switched off, qwindowswindow.cpp still builds its dynamic
# OpenGL and fails. The tools (moc, uic, rcc and the rest) are the host's: Windows gets none.
# FreeType stays, as the offscreen screen the tests run on under wine draws with it; PNG and XPM
# are built into QtGui, for the window's icon and the styles' own images, so no image-format
# plugin is needed; Direct2D is a second windows platform plugin, which nothing loads, and without
# it the DirectWrite font database, which only -platform windows:fontengine=directwrite chooses,
# no longer links.
windows_qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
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
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_sessionmanager=OFF
)

# The cache's key: the source's version, the compiler's and what configure is given, so that
# a change to any of them builds anew beside the old one.
windows_qt_key() {
    local source compiler line
    source=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    compiler=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
    line=$({
        printf '%s\n' "${windows_qt_options[@]}" "${windows_qt_shipped[@]}"
        cat "$windows_toolchain"
        # What the prefix keeps besides Qt: its licences.
        echo licences
    } | sha256sum | cut -c 1-12)
    echo "qtbase-${source}_gcc-${compiler}_${line}" | tr '~:+' '___'
}

# Prints the prefix Qt for Windows is installed in, building it first if the cache lacks it.
windows_qt() { cached_qt "$windows_qt_cache" "$(windows_qt_key)" build_windows_qt; }

build_windows_qt() {
    local prefix=$1 work started=$SECONDS configured
    work=$(mktemp -d "$prefix.build.XXXXXX")
    rm -rf --one-file-system "$prefix"
    echo "Building Qt for Windows into $prefix (once per machine; minutes)" >&2
    fetch_qt_source "$work"
    cmake -S "$work"/qt6-base-*/ -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
        "${windows_qt_options[@]}" >"$work/configure.log" 2>&1 \
        || { tail -40 "$work/configure.log" >&2; return 1; }
    configured=$SECONDS
    cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 \
        || { grep -B 5 -A 20 -m 3 'FAILED\|error:' "$work/build.log" >&2; return 1; }
    cmake --install "$work/build" >/dev/null
    keep_qt_licences "$work" "$prefix"
    # Marked only once whole, so that an interrupted build is made again by the next run.
    touch "$prefix/.built"
    rm -rf --one-file-system "$work"
    echo "Qt for Windows fetched and configured in $((configured - started)) s," \
        "built and installed in $((SECONDS - configured)) s" >&2
}

# keep_qt_licences WORK PREFIX: into PREFIX/licences, what the ZIP and the installer hand on with
# Qt's libraries: Qt's own licences, the notices of the third-party code built into what the
# program ships, and which source Qt was built from and how.
keep_qt_licences() {
    local work=$1 prefix=$2 source
    source=$(echo "$work"/qt6-base-*/)
    mkdir -p "$prefix/licences"
    cp "$source"/LICENSES/{LGPL-3.0-only,GPL-2.0-only,GPL-3.0-only}.txt "$prefix/licences/"
    python3 tools/qt-notices "$source" "$work/build" "$prefix/licences/third-party.txt" \
        "${windows_qt_shipped[@]}" >/dev/null
    {
        echo "Qt $(sed -n 's/.*set(QT_REPO_MODULE_VERSION "\(.*\)")/\1/p' "$source/.cmake.conf")," \
            "built from Debian's qt6-base source $(dpkg-query -W -f='${source:Version}' qt6-base-dev):"
        echo "    apt-get source qt6-base=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
        echo "(also at https://snapshot.debian.org/package/qt6-base/), with Debian's patches applied,"
        echo "by the MinGW-w64 cross-compiler ($(dpkg-query -W -f='${Package} ${Version}' \
            g++-mingw-w64-x86-64-posix)) and this configure line:"
        echo "    cmake -S qt6-base-*/ -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE=MinGW-w64.cmake" \
            "-DCMAKE_INSTALL_PREFIX=PREFIX ${windows_qt_options[*]}"
        echo "    cmake --build build && cmake --install build"
        echo "MinGW-w64.cmake is cmake/MinGW-w64.cmake in the program's source."
        echo "Qt is licensed under the GNU LGPL version 3 (LGPL-3.0-only.txt, with the GPL version 3"
        echo "it builds on) or the GNU GPL version 2 or 3; third-party.txt lists the code of others"
        echo "built into these libraries, with its licences."
    } >"$prefix/licences/Qt.txt"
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
