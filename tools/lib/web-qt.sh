# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by tools/web, tools/test-web and bench/run-web: Qt for WebAssembly, built once per
# machine as cross-qt.sh builds it, with Debian's emscripten, and the program cross-built
# against it. Debian 12's emscripten is too old for Qt's WebAssembly platform.

source tools/lib/cross-qt.sh

# Debian's emscripten keeps its tree here, with its system libraries prebuilt: nothing is fetched.
export EMSDK=/usr/share/emscripten

# The page's face and Qt's Russian texts are embedded from these packages, which with DejaVu's (the
# face Qt's web platform embeds) give the licence texts beside the page; git lists the tree for
# the source archive there; brotli compresses the ready copies of the large files.
web_compiler=(emscripten)
web_packages=("${qt_build_packages[@]}" "${web_compiler[@]}" qt6-translations-l10n fonts-liberation2
    fonts-dejavu-core git brotli)

# Linked statically into the page, with the wasm platform plugin. The plugin draws each window into
# a 2D canvas, but its headers need QtOpenGL, so OpenGL stays. Compiled for size: the program is
# 9.7 MB instead of 12.9, 4.1 gzipped instead of 5.0, and in bench/run-web its first frame comes
# sooner, not later.
web_qt_options=(-platform wasm-emscripten -static -optimize-size)
web_qt_cmake_options=()

# Prints the prefix Qt for WebAssembly is installed in, building it first if the cache lacks it.
web_qt() { cached_qt web "$(qt_key web emscripten)"; }

# configure_and_build_web BUILD_DIR [CMAKE_OPTION...]: the program cross-built against that Qt.
configure_and_build_web() {
    local dir=$1 qt
    shift
    qt=$(web_qt)
    use_compiler_cache
    "$qt/bin/qt-cmake" -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$dir" --parallel "$((jobs = $(nproc), jobs < 6 ? jobs : 6))"
}
