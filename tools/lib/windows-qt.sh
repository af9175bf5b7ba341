# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by tools/windows and tools/test-windows: Qt for 64-bit Windows, built once per machine
# as cross-qt.sh builds it, and the program cross-built against it.

source tools/lib/cross-qt.sh

windows_toolchain=$PWD/cmake/MinGW-w64.cmake

windows_compiler=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64)
windows_packages=("${qt_build_packages[@]}" "${windows_compiler[@]}" qt6-translations-l10n icoutils
    nsis wixl msitools)

# What the program ships of Qt; their licences and notices are kept beside Qt in the prefix. The
# modern Windows style plugin holds the Vista style, which the program shows on Windows 10 and 11.
windows_qt_shipped=(bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll
    plugins/platforms/qwindows.dll plugins/styles/qmodernwindowsstyle.dll)

# What the Windows build leaves out besides: the tools (moc, uic, rcc and the rest) are the
# host's, so Windows gets none, and Debian's patches build androiddeployqt whenever they
# cross-compile; the DFSG source has no wintab, which tablet events need; with OpenGL only
# switched off, qwindowswindow.cpp still builds its dynamic OpenGL and fails. FreeType stays, as
# the offscreen screen the tests run on under wine draws with it. Without DirectWrite 3 there is
# no DirectWrite font database, which Qt 6.8 would otherwise choose: the captions are drawn by
# GDI's, as Qt 6.4 drew them. Direct2D stays, as QtGui's DirectWrite font loader does not
# compile without it, but not Direct2D 1.1, whose only user is a second windows platform plugin
# that nothing loads. Nor PDF output, QPicture and the system tray, which nothing uses; style
# sheets stay, as the Windows style plugin reads the application's. Compiled for size, as the
# browser's is, not at -O3 for QtCore and QtGui and -O2 for the rest: the build takes a fifth
# less processor time, and what the program ships of Qt is 33 MB instead of 36.
windows_qt_options=(-xplatform win32-g++ -shared -optimize-size -no-opengl -no-icu
    -no-feature-androiddeployqt -no-feature-tabletevent -no-feature-sessionmanager
    -no-feature-directwrite3 -no-feature-direct2d1_1 -no-feature-pdf -no-feature-picture
    -no-feature-systemtrayicon)
windows_qt_cmake_options=(-DCMAKE_TOOLCHAIN_FILE="$windows_toolchain")

# Prints the prefix Qt for Windows is installed in, building it first if the cache lacks it.
windows_qt() {
    cached_qt windows "$(qt_key windows g++-mingw-w64-x86-64-posix "$({
        cat "$windows_toolchain"
        # What the prefix keeps besides Qt: its licences, those of these files.
        printf '%s\n' licences "${windows_qt_shipped[@]}"
    })")"
}

# windows_qt_installed SOURCE BUILD PREFIX: into PREFIX/licences, what the ZIP and the installer
# hand on with Qt's libraries: Qt's own licences, the notices of the third-party code built into
# what the program ships, and which source Qt was built from and how.
windows_qt_installed() {
    local source=$1 build=$2 prefix=$3 version
    version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    mkdir -p "$prefix/licences"
    cp "$source"/LICENSES/{LGPL-3.0-only,GPL-2.0-only,GPL-3.0-only}.txt "$prefix/licences/" \
        && python3 tools/qt-notices "$source" "$build" "$prefix/licences/third-party.txt" \
            "${windows_qt_shipped[@]}" >/dev/null || return 1
    {
        echo "Qt $(sed -n 's/.*set(QT_REPO_MODULE_VERSION "\(.*\)")/\1/p' "$source/.cmake.conf")," \
            "built from Debian's qt6-base source $version:"
        echo "    apt-get source qt6-base=$version"
        echo "(also at https://snapshot.debian.org/package/qt6-base/), with Debian's patches applied,"
        echo "by the MinGW-w64 cross-compiler ($(dpkg-query -W -f='${Package} ${Version}' \
            g++-mingw-w64-x86-64-posix)) and this configure line, in an empty build folder:"
        echo "    qt6-base-*/configure -prefix PREFIX $(qt_configure_line windows | sed "s#$PWD/##g")"
        echo "    cmake --build . && cmake --install ."
        echo "cmake/MinGW-w64.cmake is in the program's source."
        echo "Qt is licensed under the GNU LGPL version 3 (LGPL-3.0-only.txt, with the GPL version 3"
        echo "it builds on) or the GNU GPL version 2 or 3; third-party.txt lists the code of others"
        echo "built into these libraries, with its licences."
    } >"$prefix/licences/Qt.txt"
}

# configure_and_build_windows BUILD_DIR [CMAKE_OPTION...]: the program cross-built against that
# Qt. Qt's toolchain file remembers the one Qt was built with; the project's own is named again.
# Debian's Qt imports no plugin targets by itself, and the packages name the plugins they ship.
configure_and_build_windows() {
    local dir=$1 qt
    shift
    qt=$(windows_qt)
    use_compiler_cache
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$windows_toolchain" -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
        "$@" >/dev/null
    cmake --build "$dir" --parallel "$((jobs = $(nproc), jobs < 6 ? jobs : 6))"
}
