# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page as a teacher puts it on a school's site, opened in headless Chromium, headless Firefox
# ESR and WebKitGTK's MiniBrowser: installed from this tree into a folder of its own first, and
# built once more as a newer release.
set(page_dir ${CMAKE_BINARY_DIR}/page)
# The newer build beside this one, not inside it: the compiler cache, which sees paths relative to
# the build folder, then finds every file but the one naming the version as this build left it.
set(newer_dir ${CMAKE_BINARY_DIR}-newer)
set(needs_chromium program:python3:python3 program:chromium:chromium)
set(needs_firefox program:python3:python3 program:firefox-esr:firefox-esr
    file:/usr/lib/python3/dist-packages/websockets:python3-websockets)
set(needs_webkit program:python3:python3 program:WebKitWebDriver:webkitgtk-webdriver
    program:Xvfb:xvfb)

tsifryanka_test(NAME page_install LABEL session TIMEOUT 120
    COMMAND sh -c "rm -rf \"$1\" && \"$2\" --install \"$3\" --prefix \"$1\"" sh
    ${page_dir} ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
set_tests_properties(page_install PROPERTIES FIXTURES_SETUP web_page)
# Built as this tree was, by the same emscripten with the same options.
tsifryanka_test(NAME page_build_newer LABEL session TIMEOUT 1200 ENVIRONMENT EMSDK=$ENV{EMSDK}
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/web/build_newer_page.sh ${PROJECT_SOURCE_DIR}
    ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}/qt-cmake ${newer_dir}
    -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
    -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR})
set_tests_properties(page_build_newer PROPERTIES FIXTURES_SETUP newer_web_page)

# page_test(NAME TIMEOUT ENGINES ENGINE... [NEWER] [ARGUMENTS ARGUMENT...]): tests/web/test_NAME.py
# on the installed page, and on the newer build too with NEWER, one test in each engine named:
# page_NAME_ENGINE.
function(page_test name timeout)
    cmake_parse_arguments(PARSE_ARGV 2 page "NEWER" "" "ENGINES;ARGUMENTS")
    set(fixtures web_page)
    if(page_NEWER)
        list(APPEND fixtures newer_web_page)
    endif()
    foreach(engine ${page_ENGINES})
        set(test page_${name}_${engine})
        tsifryanka_test(NAME ${test} LABEL session TIMEOUT ${timeout} NEEDS ${needs_${engine}}
            COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/web/test_${name}.py ${engine} ${page_dir}
            ${page_ARGUMENTS})
        set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED "${fixtures}")
    endforeach()
endfunction()
set(engines chromium firefox webkit)
page_test(drill_offline 300 ENGINES ${engines})
page_test(qt_russian 120 ENGINES ${engines})
page_test(bad_input 120 ENGINES ${engines})
page_test(credits_link 120 ENGINES ${engines})
page_test(newer_version 300 ENGINES ${engines} NEWER
    ARGUMENTS ${PROJECT_VERSION} ${newer_dir}/page ${PROJECT_VERSION}.1)
# What the other engines have not: an install prompt for a page, a way to turn WebAssembly off,
# and the emulation of a phone's touch screen; the screen readers' view is read from Chromium's
# accessibility tree, and what the page fetches from Chromium's visit.
page_test(installable 120 ENGINES chromium)
page_test(each_file_once 120 ENGINES chromium)
page_test(small_screens 300 ENGINES chromium)
page_test(without_webassembly 120 ENGINES chromium)
page_test(screen_reader 120 ENGINES chromium)
page_test(keys_by_ear 180 ENGINES chromium)
# By ear: Orca, and Chromium's window on an X display, the keys going in through the X server.
tsifryanka_test(NAME page_orca_drill LABEL session TIMEOUT 300
    NEEDS ${needs_chromium} ${needs_xvfb} ${needs_openbox} ${needs_orca} program:xdotool:xdotool
    program:xprop:x11-utils
    COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/web/test_orca_drill.py ${page_dir}
    ${CMAKE_BINARY_DIR}/orca-in-the-page.txt)
set_tests_properties(page_orca_drill PROPERTIES FIXTURES_REQUIRED web_page)
# The page from Debian's real servers, set up as docs/web-server.md says.
set(served_as_documented python3 ${CMAKE_CURRENT_SOURCE_DIR}/web/test_served_as_documented.py)
set(brotli_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so)
tsifryanka_test(NAME page_served_by_nginx LABEL session TIMEOUT 120
    NEEDS ${needs_chromium} program:nginx:nginx file:${brotli_module}:libnginx-mod-http-brotli-static
    COMMAND ${served_as_documented} nginx ${page_dir} ${PROJECT_SOURCE_DIR}/docs/web-server.md)
tsifryanka_test(NAME page_served_by_apache LABEL session TIMEOUT 120
    NEEDS ${needs_chromium} program:apache2:apache2
    COMMAND ${served_as_documented} apache ${page_dir} ${PROJECT_SOURCE_DIR}/docs/web-server.md)
set_tests_properties(page_served_by_nginx page_served_by_apache PROPERTIES
    FIXTURES_REQUIRED web_page)
