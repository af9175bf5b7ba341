# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The icon and the version that Explorer shows for the program, from the menu icons and the
# project's version.
find_program(ICOTOOL icotool REQUIRED)

function(add_windows_resource target)
    # Explorer, the task bar and the Start menu each take the size they show; in full colour,
    # as icotool would otherwise keep only as many colours and as little alpha as it must.
    set(icon_sources)
    foreach(size 16 22 24 32 48 64 128)
        list(APPEND icon_sources ${PROJECT_SOURCE_DIR}/data/icons/${size}.png)
    endforeach()
    set(icon ${CMAKE_CURRENT_BINARY_DIR}/${target}.ico)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${ICOTOOL} --create --bit-depth=32 --output=${icon} ${icon_sources}
        DEPENDS ${icon_sources}
        COMMENT "Packing the program's icon")

    set(TSIFRYANKA_ICON ${icon})
    set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.rc.in ${resource} @ONLY)
    set_source_files_properties(${resource} PROPERTIES OBJECT_DEPENDS ${icon})
    target_sources(${target} PRIVATE ${resource})
endfunction()
