# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The ZIP as a teacher gets it: CPack packs it from this tree, and the program is started from
# its unpacked folder with nothing set, in a wine session of its own. «ПРОЧТИТЕ.txt» goes into
# the ZIP only in a UTF-8 locale, which a fresh system may not have set.
set(zip_dir ${CMAKE_CURRENT_BINARY_DIR}/zip)
tsifryanka_test(NAME windows_zip_build LABEL package TIMEOUT 300 ENVIRONMENT LANG=C.UTF-8
    COMMAND ${CMAKE_CPACK_COMMAND} -G ZIP --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake
    -B ${zip_dir})
set_tests_properties(windows_zip_build PROPERTIES FIXTURES_SETUP windows_zip)
tsifryanka_test(NAME windows_zip LABEL package TIMEOUT 300
    NEEDS ${needs_wine_session} program:xdotool:xdotool program:unzip:unzip
    program:wrestool:icoutils ENVIRONMENT TMPDIR=${wine_sessions}
    COMMAND ${wine_session} ${CMAKE_CURRENT_SOURCE_DIR}/windows/check_zip.sh
    ${CMAKE_CROSSCOMPILING_EMULATOR} ${zip_dir}/tsifryanka-${PROJECT_VERSION}-windows-x64.zip)
# On an X server of its own, as each suite with windows is, so that none of their windows takes
# the focus from it before Alt+F4.
set_tests_properties(windows_zip PROPERTIES FIXTURES_REQUIRED "windows_zip;wine_prefix")
