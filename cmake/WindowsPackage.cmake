# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `cpack` in a Windows build tree makes the ZIP a teacher unpacks and runs, and the installer.
# Both hold what the program loads beside it: Qt's libraries, the window-system and style
# plugins, Qt's Russian texts and the compiler's runtime, all stripped.
set(qt_libraries Qt6::Core Qt6::Gui Qt6::Widgets)
foreach(library IN LISTS qt_libraries)
    install(FILES $<TARGET_FILE:${library}> DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION plugins/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION plugins/styles)
# The same Russian texts as the Linux program's, from Debian's Qt translations.
set(TSIFRYANKA_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
    "Where Qt's own .qm translations are")
install(FILES ${TSIFRYANKA_QT_TRANSLATIONS}/qtbase_ru.qm DESTINATION translations)
# Qt looks for its plugins and texts from the program's folder.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/windows/qt.conf DESTINATION .)

include(MinGWRuntime)
mingw_runtime_dlls(runtime_dlls)
install(FILES ${runtime_dlls} DESTINATION .)

# Debian's libstdc++-6.dll alone is 24 MB with its symbols, 2 MB without.
install(CODE "
    file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\"
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${binaries}
        COMMAND_ERROR_IS_FATAL ANY)")

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME tsifryanka)
set(CPACK_PACKAGE_VENDOR "${TSIFRYANKA_VENDOR}")
set(CPACK_PACKAGE_FILE_NAME tsifryanka-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Цифрянка)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
# The installer's own script, in Russian, for all users or for one.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/windows)
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/startup/tsifryanka.ico)

include(CPack)
