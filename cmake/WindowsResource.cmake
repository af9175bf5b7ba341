# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The icon and the version that Explorer shows for the program, from the menu icons and the
# project's version; and the manifest Windows reads before it starts the program.
find_program(ICOTOOL icotool REQUIRED)

function(add_windows_resource target)
    # Explorer, the task bar and the Start menu each take the size they show; in full colour,
    # as icotool would otherwise keep only as many colours and as little alpha as it must.
    # Explorer's large views take the 256-pixel one, kept as the PNG it is: 1 KB, where as a
    # bitmap it would take 270.
    set(icon_sources)
    foreach(size 16 22 24 32 48 64 128)
        list(APPEND icon_sources ${PROJECT_SOURCE_DIR}/data/icons/${size}.png)
    endforeach()
    set(large_icon ${PROJECT_SOURCE_DIR}/data/icons/256.png)
    set(icon ${CMAKE_CURRENT_BINARY_DIR}/${target}.ico)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${ICOTOOL} --create --bit-depth=32 --output=${icon} ${icon_sources}
            --raw=${large_icon}
        DEPENDS ${icon_sources} ${large_icon}
        COMMENT "Packing the program's icon")

    set(TSIFRYANKA_ICON ${icon})
    set(TSIFRYANKA_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.manifest ${TSIFRYANKA_MANIFEST}
        @ONLY)
    set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.rc.in ${resource} @ONLY)
    set_source_files_properties(${resource} PROPERTIES OBJECT_DEPENDS "${icon};${TSIFRYANKA_MANIFEST}")
    target_sources(${target} PRIVATE ${resource})
endfunction()
