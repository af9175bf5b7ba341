# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by Qt's own configure, after its project() (cross-qt.sh passes it as
# CMAKE_PROJECT_INCLUDE), and run once every target exists: two libraries that Qt compiles file
# by file even in a unity build join it.
# - HarfBuzz, as Qt bundles it: its sources are written to be compiled as one, and compiled one
#   by one they take a third to a half of Qt's whole build, each parsing the same OpenType
#   templates again.
# - QtGui in the browser: Qt keeps it out of the unity build on every Unix, for clashes with
#   X11's macros, which the browser's build has none of.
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
    if(EMSCRIPTEN AND TARGET Gui)
        set_property(TARGET Gui PROPERTY UNITY_BUILD ON)
    endif()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL tsifryanka_unity_build)
