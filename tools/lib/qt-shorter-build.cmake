# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by Qt's own configure, after its project() (cross-qt.sh passes it as
# CMAKE_PROJECT_INCLUDE); each function runs once every target exists, and shortens the build
# without changing what the program runs.

# Qt keeps QtGui, a third of its build for Windows and a quarter of the browser's, out of the
# unity build on Windows and every Unix, for clashes with X11's macros, which neither build has,
# and with Windows' own, which come with the few sources that draw with Direct3D and read
# Windows' fonts: those stay apart, and the rest joins the unity build.
function(tsifryanka_unity_build)
    if(TARGET Gui)
        set_property(TARGET Gui PROPERTY UNITY_BUILD ON)
        get_target_property(folder Gui SOURCE_DIR)
        get_target_property(sources Gui SOURCES)
        list(FILTER sources INCLUDE REGEX "(^|/)(rhi/qrhid3d|platform/windows/|text/windows/)")
        list(TRANSFORM sources PREPEND "${folder}/" REGEX "^[^/]")
        set_source_files_properties(${sources} TARGET_DIRECTORY Gui
            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL tsifryanka_unity_build)

# HarfBuzz's subsetter, a third of HarfBuzz's build, cuts fonts down for embedding in documents.
# Nothing in Qt calls it (Qt's PDF writer has a subsetter of its own, and the PDF writer is left
# out anyway), so it is not built: the shaping the window's texts go through is the same. HarfBuzz
# then joins the unity build, which Qt leaves its third-party code out of: its files are made to be
# compiled as one (its own harfbuzz.cc includes them all), and each of them otherwise parses the
# same large headers again, which made HarfBuzz a fifth of Qt's build. Qt still keeps the files of
# its first list apart (hb-blob.cc to hb-unicode.cc, 22 of them); those it adds after, the
# OpenType half, go in.
function(tsifryanka_harfbuzz_shorter)
    if(TARGET BundledHarfbuzz)
        get_target_property(sources BundledHarfbuzz SOURCES)
        list(FILTER sources EXCLUDE REGEX "(^|/)hb-subset[^/]*\\.(cc|hh|h)$")
        set_property(TARGET BundledHarfbuzz PROPERTY SOURCES "${sources}")
        set_property(TARGET BundledHarfbuzz PROPERTY UNITY_BUILD ON)
    endif()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL tsifryanka_harfbuzz_shorter)
