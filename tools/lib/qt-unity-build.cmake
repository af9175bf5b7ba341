# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by Qt's own configure, after its project() (cross-qt.sh passes it as
# CMAKE_PROJECT_INCLUDE), and run once every target exists: two libraries that Qt compiles file
# by file even in a unity build join it.
# - HarfBuzz, as Qt bundles it: its sources are written to be compiled as one, and compiled one
#   by one they take a quarter of Qt's whole build, each parsing the same OpenType templates
#   again.
# - QtGui: Qt keeps it out of the unity build on Windows and every Unix, for clashes with X11's
#   macros, which neither the browser's build nor Windows' has, and with Windows' own, which come
#   with the few sources that draw with Direct3D and read Windows' fonts: those stay apart.
function(tsifryanka_unity_build)
    if(TARGET BundledHarfbuzz)
        set_property(TARGET BundledHarfbuzz PROPERTY UNITY_BUILD ON)
        # Qt marks each of a bundled library's first sources to be left out of a unity build.
        get_target_property(folder BundledHarfbuzz SOURCE_DIR)
        get_target_property(sources BundledHarfbuzz SOURCES)
        list(TRANSFORM sources PREPEND "${folder}/" REGEX "^[^/]")
        set_source_files_properties(${sources} TARGET_DIRECTORY BundledHarfbuzz
            PROPERTIES SKIP_UNITY_BUILD_INCLUSION OFF)
    endif()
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
