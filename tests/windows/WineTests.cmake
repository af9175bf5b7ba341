# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The cross-built suites run under wine, the cross-compiling emulator: first on the offscreen
# screen, as on Linux, then again with Qt's real windows plugin on the X server that DISPLAY
# names. Wine hands a Windows program no QT_* variable of Linux's, only WINEQT_* ones, renamed.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(FATAL_ERROR "The Windows tests run under wine: -DCMAKE_CROSSCOMPILING_EMULATOR=wine")
endif()

# Qt's libraries on wine's search path; the compiler's runtime beside the suites, as it is
# beside the program in the ZIP.
set(suites_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
if(NOT suites_dir)
    set(suites_dir ${CMAKE_CURRENT_BINARY_DIR})
endif()
include(MinGWRuntime)
mingw_runtime_dlls(runtime_dlls)
file(COPY ${runtime_dlls} DESTINATION ${suites_dir})
set(wine_path "Z:$<TARGET_FILE_DIR:Qt6::Core>")
set(wine_environment "WINEPATH=${wine_path}" WINEDEBUG=-all
    # Without a console, QtTest's log would go to the debugger's channel.
    WINEQT_FORCE_STDERR_LOGGING=1)

# The offscreen screen reads its faces from one folder, not from Windows' own: Debian's
# Liberation faces, which the Linux suites find through fontconfig.
list(APPEND offscreen QT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/liberation2)

# Qt's own Russian texts are Debian's, beside the Qt the suites were built against; Qt reads
# this from the folder the suites are in.
file(GENERATE OUTPUT ${suites_dir}/qt.conf CONTENT "[Paths]
Prefix = Z:${QT6_INSTALL_PREFIX}
Translations = Z:/usr/share/qt6/translations
")

# wine_test_command(COMMAND ENVIRONMENT NEEDS): a suite's command, environment and needs as
# wine runs it.
function(wine_test_command command_var environment_var needs_var)
    set(${command_var} ${CMAKE_CROSSCOMPILING_EMULATOR} ${${command_var}} PARENT_SCOPE)
    set(environment ${${environment_var}})
    list(TRANSFORM environment REPLACE "^QT_" "WINEQT_")
    set(${environment_var} ${environment} ${wine_environment} PARENT_SCOPE)
    set(${needs_var} ${${needs_var}} program:${CMAKE_CROSSCOMPILING_EMULATOR}:wine PARENT_SCOPE)
endfunction()

# Every suite registered so far, again with the windows plugin. Real windows under wine are
# slower than offscreen ones, so each has four times its time.
function(wine_tests_again_with_the_windows_plugin)
    get_property(suites DIRECTORY PROPERTY TESTS)
    list(FILTER suites INCLUDE REGEX "^tst_")
    foreach(suite IN LISTS suites)
        get_test_property(${suite} LABELS label)
        get_test_property(${suite} TIMEOUT timeout)
        math(EXPR timeout "${timeout} * 4")
        tsifryanka_test(NAME ${suite}_windows_platform LABEL ${label} TIMEOUT ${timeout}
            ENVIRONMENT QT_QPA_PLATFORM=windows COMMAND ${suite})
        # Wine's windows on one X server share its keyboard focus and its clipboard: a suite
        # beside another could find its window not active, or its clipboard overwritten.
        set_tests_properties(${suite}_windows_platform PROPERTIES RUN_SERIAL ON)
    endforeach()
endfunction()
