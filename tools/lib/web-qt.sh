# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by tools/web and the tests built for the browser: Qt for WebAssembly, built once per
# machine from Debian's own qt6-base source with Debian's emscripten. Both come from Debian 13 or
# later: Debian 12's emscripten is too old for Qt's WebAssembly platform, and the cross build's
# moc, uic and rcc are the host's Qt, which must be the same version as the source.

source tools/lib/qt-source.sh

web_qt_cache=${TSIFRYANKA_WEB_QT_CACHE:-/var/cache/tsifryanka-web-qt}
# Debian's emscripten keeps its tree here, with its system libraries prebuilt: nothing is fetched.
export EMSDK=/usr/share/emscripten

# The page's face and Qt's Russian texts are embedded from these packages, which with DejaVu's (the
# face Qt's web platform embeds) give the licence texts beside the page; git lists the tree for
# the source archive there.
web_packages=(cmake ninja-build qt6-base-dev qt6-translations-l10n emscripten dpkg-dev
    fonts-liberation2 fonts-dejavu-core git)

# Only what the program and its tests use: Core, Gui, Widgets and Test, with the wasm platform
# plugin. Debian's source has no SQLite, so configure stops unless SQL is off; the wasm plugin
# draws through its OpenGL backing store, so OpenGL stays. Debian keeps the host Qt's CMake files
# in its multiarch folder, where Qt does not look for them by itself.
web_qt_options=(
    -platform wasm-emscripten
    -qt-host-path /usr
    -static
    -release
    -nomake examples
    -nomake tests
    -no-feature-sql
    -no-feature-network
    -no-feature-xml
    -no-feature-dbus
    -no-feature-printsupport
    -no-feature-concurrent
    -no-feature-gif
    -no-feature-jpeg
    -no-feature-ico
    -no-feature-textodfwriter
    -no-feature-textmarkdownreader
    -no-feature-textmarkdownwriter
    -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)

# The cache's key: the source's version, the compiler's and what configure is given, so that
# a change to any of them builds anew beside the old one.
web_qt_key() {
    local source compiler line
    source=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    compiler=$(dpkg-query -W -f='${Version}' emscripten)
    line=$(printf '%s\n' "${web_qt_options[@]}" | sha256sum | cut -c 1-12)
    echo "qtbase-${source}_emscripten-${compiler}_${line}" | tr '~:+' '___'
}

# Prints the prefix Qt for WebAssembly is installed in, building it first if the cache lacks it.
web_qt() { cached_qt "$web_qt_cache" "$(web_qt_key)" build_web_qt; }

build_web_qt() {
    local prefix=$1 work started=$SECONDS configured
    work=$(mktemp -d "$prefix.build.XXXXXX")
    rm -rf --one-file-system "$prefix"
    echo "Building Qt for WebAssembly into $prefix (once per machine; minutes)" >&2
    fetch_qt_source "$work"
    mkdir "$work/build"
    (cd "$work/build" && "$work"/qt6-base-*/configure -prefix "$prefix" "${web_qt_options[@]}") \
        >"$work/configure.log" 2>&1 || { tail -40 "$work/configure.log" >&2; return 1; }
    configured=$SECONDS
    cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 \
        || { grep -B 5 -A 20 -m 3 'FAILED\|error:' "$work/build.log" >&2; return 1; }
    cmake --install "$work/build" >/dev/null
    # Marked only once whole, so that an interrupted build is made again by the next run.
    touch "$prefix/.built"
    rm -rf --one-file-system "$work"
    echo "Qt for WebAssembly configured in $((configured - started)) s," \
        "built and installed in $((SECONDS - configured)) s" >&2
}

# configure_and_build_web BUILD_DIR [CMAKE_OPTION...]: the program cross-built against that Qt.
configure_and_build_web() {
    local dir=$1 qt
    shift
    qt=$(web_qt)
    "$qt/bin/qt-cmake" -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$dir" --parallel "$((jobs = $(nproc), jobs < 6 ? jobs : 6))"
}
