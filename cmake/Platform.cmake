# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The platform the program is built for, named once: linux, windows or web. Every split by
# platform names the one it is for, so a platform the program does not know stops here rather
# than building as one of those it does.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(TSIFRYANKA_PLATFORM linux)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    set(TSIFRYANKA_PLATFORM windows)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Emscripten")
    set(TSIFRYANKA_PLATFORM web)
else()
    message(FATAL_ERROR "Цифрянка is built for Linux, for Windows with mingw-w64 and for the "
        "browser with emscripten; it has no start-up code for ${CMAKE_SYSTEM_NAME}.")
endif()
