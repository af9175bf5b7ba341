# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# install_gzipped(FILE DESTINATION NAME) installs FILE, made in the build tree, compressed as
# Debian compresses manual pages and changelogs: gzip -9n, the smallest, with no file name or
# time in the header, so that every build of a release gives the same bytes.
find_program(GZIP gzip REQUIRED)
function(install_gzipped file destination name)
    add_custom_command(OUTPUT ${file}.gz COMMAND ${GZIP} -9nkf ${file} DEPENDS ${file} VERBATIM)
    file(RELATIVE_PATH target ${PROJECT_BINARY_DIR} ${file}.gz)
    string(MAKE_C_IDENTIFIER ${target} target)
    add_custom_target(${target} ALL DEPENDS ${file}.gz)
    install(FILES ${file}.gz DESTINATION ${destination} RENAME ${name})
endfunction()
