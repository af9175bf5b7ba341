# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The suites built for WebAssembly run in headless Chromium on this machine, through a runner
# that serves each suite's folder on 127.0.0.1 and hands back its log and exit code.
set(browser_runner ${CMAKE_CURRENT_SOURCE_DIR}/web/run_suite.py)

# browser_suite(NAME): a suite's executable as the browser loads it, through Qt's own loader;
# its main() returning ends the page's program, which hands its code to the runner. A suite that
# waits (QTRY_*, qWait) spins an event loop inside the browser's own, which WebAssembly allows
# only through asyncify: those are linked with it, and the program never is. The suites' code is
# optimised when compiled, as the program's; the link's whole-program optimisation of a Release
# build would take minutes a suite, for a run of seconds, so they are linked at -O1.
function(browser_suite name)
    qt_add_executable(${name} ${name}.cpp)
    target_link_options(${name} PRIVATE -sEXIT_RUNTIME=1 -O1)
    # The runner hands the suite its environment, QtTest's time limit among it.
    set_target_properties(${name} PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)
    file(READ ${name}.cpp source)
    if(source MATCHES "QTRY_|qWait")
        target_link_options(${name} PRIVATE -sASYNCIFY)
    endif()
    # Qt's Russian texts, embedded as the program has them.
    qt_add_resources(${name} toolkit_texts PREFIX / FILES ${TSIFRYANKA_QT_RUSSIAN} ${qt_conf})
endfunction()
set(qt_conf ${PROJECT_SOURCE_DIR}/web/qt.conf)
set_source_files_properties(${TSIFRYANKA_QT_RUSSIAN} PROPERTIES
    QT_RESOURCE_ALIAS translations/qtbase_ru.qm)
set_source_files_properties(${qt_conf} PROPERTIES QT_RESOURCE_ALIAS qt/etc/qt.conf)

# browser_functions(VARIABLE SUITE FUNCTION...): the test functions of SUITE.cpp but those named,
# which check what a page has not: a place on a screen, a file of the source tree, a fine clock,
# the desktops' own drawing of a frame.
function(browser_functions variable suite)
    file(STRINGS ${suite}.cpp declared REGEX "^    void [A-Za-z0-9]+\\(\\);$")
    list(TRANSFORM declared REPLACE "^    void ([A-Za-z0-9]+)\\(\\);$" "\\1")
    list(FILTER declared EXCLUDE REGEX "_data$|^(initTestCase|cleanupTestCase|init|cleanup)$")
    list(REMOVE_ITEM declared ${ARGN})
    set(${variable} ${declared} PARENT_SCOPE)
endfunction()

# browser_test_command(COMMAND NEEDS): a suite's command and needs as the runner runs it.
function(browser_test_command command_var needs_var)
    set(${command_var} python3 ${browser_runner} ${${command_var}} PARENT_SCOPE)
    set(${needs_var} ${${needs_var}} program:python3:python3 program:chromium:chromium
        PARENT_SCOPE)
endfunction()
