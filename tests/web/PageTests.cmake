# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page as a teacher puts it on a school's site, opened in headless Chromium: installed from
# this tree into a folder of its own first, and built once more as a newer release.
set(page_dir ${CMAKE_BINARY_DIR}/page)
set(newer_dir ${CMAKE_BINARY_DIR}/newer)
set(needs_browser program:python3:python3 program:chromium:chromium)

tsifryanka_test(NAME page_install LABEL session TIMEOUT 120
    COMMAND sh -c "rm -rf \"$1\" && \"$2\" --install \"$3\" --prefix \"$1\"" sh
    ${page_dir} ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
set_tests_properties(page_install PROPERTIES FIXTURES_SETUP web_page)
# Built as this tree was, by the same emscripten.
tsifryanka_test(NAME page_build_newer LABEL session TIMEOUT 1200 ENVIRONMENT EMSDK=$ENV{EMSDK}
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/web/build_newer_page.sh ${PROJECT_SOURCE_DIR}
    ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}/qt-cmake ${newer_dir})
set_tests_properties(page_build_newer PROPERTIES FIXTURES_SETUP newer_web_page)

# page_test(NAME TIMEOUT [ARGUMENT...]): tests/web/NAME.py on the installed page.
function(page_test name timeout)
    tsifryanka_test(NAME page_${name} LABEL session TIMEOUT ${timeout} NEEDS ${needs_browser}
        COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/web/test_${name}.py ${page_dir} ${ARGN})
    set_tests_properties(page_${name} PROPERTIES FIXTURES_REQUIRED web_page)
endfunction()
page_test(drill_offline 300)
page_test(screen_reader 120)
page_test(keys_by_ear 180)
# By ear: Orca, and Chromium's window on an X display, the keys going in through the X server.
tsifryanka_test(NAME page_orca_drill LABEL session TIMEOUT 300
    NEEDS ${needs_browser} ${needs_xvfb} ${needs_openbox} ${needs_orca} program:xdotool:xdotool
    program:xprop:x11-utils
    COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/web/test_orca_drill.py ${page_dir}
    ${CMAKE_BINARY_DIR}/orca-in-the-page.txt)
set_tests_properties(page_orca_drill PROPERTIES FIXTURES_REQUIRED web_page)
page_test(qt_russian 120)
page_test(installable 120)
page_test(without_webassembly 120)
page_test(newer_version 300 ${PROJECT_VERSION} ${newer_dir}/page ${PROJECT_VERSION}.1)
set_tests_properties(page_newer_version PROPERTIES FIXTURES_REQUIRED "web_page;newer_web_page")
