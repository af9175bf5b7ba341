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
install(FILES $<TARGET_FILE:Qt6::QModernWindowsStylePlugin> DESTINATION plugins/styles)
# The same Russian texts as the Linux program's, from Debian's Qt translations.
set(TSIFRYANKA_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
    "Where Qt's own .qm translations are")
install(FILES ${TSIFRYANKA_QT_TRANSLATIONS}/qtbase_ru.qm DESTINATION translations)
# Qt looks for its plugins and texts from the program's folder.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/windows/qt.conf DESTINATION .)

include(MinGWRuntime)
mingw_runtime_dlls(runtime_dlls)
install(FILES ${runtime_dlls} DESTINATION .)

# What a teacher reads first, and the licences of all that is in the folder: the program's
# beside it, where the credits name it; in licences/, Qt's with the notices of the code built
# into its libraries and which source Qt was built from and how (kept beside Qt when it was
# built), the runtime's notices from its Debian packages, and where the source is.
configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/readme.txt.in
    ${PROJECT_BINARY_DIR}/ПРОЧТИТЕ.txt @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ПРОЧТИТЕ.txt DESTINATION .)
configure_file(${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt
    ${PROJECT_BINARY_DIR}/${TSIFRYANKA_LICENCE_FILE} COPYONLY)
install(FILES ${PROJECT_BINARY_DIR}/${TSIFRYANKA_LICENCE_FILE} DESTINATION .)
set(qt_licences ${QT6_INSTALL_PREFIX}/licences)
if(NOT EXISTS ${qt_licences}/third-party.txt)
    message(FATAL_ERROR "Qt in ${QT6_INSTALL_PREFIX} keeps no licences in ${qt_licences}")
endif()
install(DIRECTORY ${qt_licences}/ DESTINATION licences/Qt)
mingw_runtime_notices("${runtime_dlls}" runtime_notices)
install(FILES ${runtime_notices} DESTINATION licences)
# The program's source, the Corresponding Source the GPL asks for, is handed on beside the ZIP
# and the installer: tools/windows makes it.
set(TSIFRYANKA_SOURCE_ARCHIVE tsifryanka-${PROJECT_VERSION}-source.tar.gz)
configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/source.txt.in
    ${PROJECT_BINARY_DIR}/licences/SOURCE.txt @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/licences/SOURCE.txt DESTINATION licences)

# Debian's libstdc++-6.dll alone is 24 MB with its symbols, 2 MB without. Strip writes a time
# stamp into each file, the release day's here: the ZIP's and the installer's copies of a file
# are the same, and so are those of a rebuild, for an allow-list of hashes.
execute_process(COMMAND date -u -d ${TSIFRYANKA_RELEASE_DATE} +%s OUTPUT_VARIABLE release_time
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
install(CODE "
    file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\"
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\")
    execute_process(COMMAND \"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=${release_time}
        \"${CMAKE_STRIP}\" --strip-unneeded \${binaries} COMMAND_ERROR_IS_FATAL ANY)")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/windows/texts.cmake)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME tsifryanka)
set(CPACK_PACKAGE_VENDOR "${TSIFRYANKA_VENDOR}")
set(CPACK_PACKAGE_FILE_NAME tsifryanka-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Цифрянка)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
# The installer's own script, in Russian, for all users or for one.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/windows)
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/startup/tsifryanka.ico)
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/data/icons/installer.bmp)

include(CPack)
