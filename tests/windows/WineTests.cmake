# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The cross-built suites run under wine, the cross-compiling emulator: on the offscreen screen,
# as on Linux, and again with Qt's real windows plugin, each on an X server of its own. Wine
# hands a Windows program no QT_* variable of Linux's, only WINEQT_* ones, renamed.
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
# Liberation faces, which the Linux suites find through fontconfig. Debian 13 has them in
# fonts-liberation's folder; before it, fonts-liberation2 had its own.
find_path(TSIFRYANKA_LIBERATION_DIR LiberationSans-Regular.ttf
    PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT TSIFRYANKA_LIBERATION_DIR)
    message(FATAL_ERROR "The suites under wine need the Liberation faces: package fonts-liberation")
endif()
list(APPEND offscreen QT_QPA_FONTDIR=Z:${TSIFRYANKA_LIBERATION_DIR})

# Qt's own Russian texts are Debian's, beside the Qt the suites were built against; Qt reads
# this from the folder the suites are in.
file(GENERATE OUTPUT ${suites_dir}/qt.conf CONTENT "[Paths]
Prefix = Z:${QT6_INSTALL_PREFIX}
Translations = Z:/usr/share/qt6/translations
")

# A test with windows runs in a wine session of its own, in a copy of one prefix that the fixture
# wine_prefix boots once for them all.
set(wine_prefix ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix)
set(wine_session ${CMAKE_CURRENT_SOURCE_DIR}/windows/in_wine_session.sh ${wine_prefix})
# Each session's folder, with its copy of the prefix (some 1.4 GB with wine's 32-bit half), is in
# the build tree rather than in /tmp, which can be a small tmpfs; the session removes it as it ends.
set(wine_sessions ${CMAKE_CURRENT_BINARY_DIR}/wine-sessions)
file(MAKE_DIRECTORY ${wine_sessions})
set(needs_wine_session program:${CMAKE_CROSSCOMPILING_EMULATOR}:wine program:Xvfb:xvfb
    program:openbox:openbox)

# wine_test_command(COMMAND ENVIRONMENT NEEDS): a suite's command, environment and needs as
# wine runs it; in a session of its own where the caller sets in_session.
function(wine_test_command command_var environment_var needs_var)
    set(command ${CMAKE_CROSSCOMPILING_EMULATOR} ${${command_var}})
    set(needs ${${needs_var}} program:${CMAKE_CROSSCOMPILING_EMULATOR}:wine)
    if(in_session)
        list(PREPEND command ${wine_session})
        list(APPEND needs ${needs_wine_session})
        list(REMOVE_DUPLICATES needs)
    endif()
    set(${command_var} ${command} PARENT_SCOPE)
    set(${needs_var} ${needs} PARENT_SCOPE)
    set(environment ${${environment_var}})
    list(TRANSFORM environment REPLACE "^QT_" "WINEQT_")
    set(${environment_var} ${environment} ${wine_environment} PARENT_SCOPE)
endfunction()

# windows_platform_test(NAME LABEL TIMEOUT COMMAND...): a suite again with the windows plugin.
function(windows_platform_test name label timeout)
    set(in_session ON)
    tsifryanka_test(NAME ${name} LABEL ${label} TIMEOUT ${timeout}
        ENVIRONMENT QT_QPA_PLATFORM=windows TMPDIR=${wine_sessions} COMMAND ${ARGN})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine_prefix)
endfunction()

# Every suite registered so far, again with the windows plugin, each in a session of its own so
# that they run side by side; a suite that lists its rows as SUITE_rows (each as QtTest takes
# it, function:row), row by row. Real windows under wine are slower than offscreen ones, so each
# has four times its time.
function(wine_tests_again_with_the_windows_plugin)
    tsifryanka_test(NAME wine_prefix LABEL session TIMEOUT 300 NEEDS ${needs_wine_session}
        ENVIRONMENT TMPDIR=${wine_sessions}
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/boot_wine_prefix.sh ${wine_prefix})
    tsifryanka_test(NAME wine_prefix_removed LABEL session TIMEOUT 60
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${wine_prefix})
    set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine_prefix)
    set_tests_properties(wine_prefix_removed PROPERTIES FIXTURES_CLEANUP wine_prefix)

    get_property(suites DIRECTORY PROPERTY TESTS)
    list(FILTER suites INCLUDE REGEX "^tst_")
    foreach(suite IN LISTS suites)
        get_test_property(${suite} LABELS label)
        get_test_property(${suite} TIMEOUT timeout)
        math(EXPR timeout "${timeout} * 4")
        if(NOT DEFINED ${suite}_rows)
            windows_platform_test(${suite}_windows_platform ${label} ${timeout} ${suite})
        endif()
        foreach(row IN LISTS ${suite}_rows)
            string(REGEX REPLACE ".*:" "" tag "${row}")
            string(MAKE_C_IDENTIFIER "${suite}_windows_platform_${tag}" name)
            windows_platform_test(${name} ${label} ${timeout} ${suite} ${row})
        endforeach()
    endforeach()
endfunction()
