# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-building for 64-bit Windows with Debian's mingw-w64. The posix threading flavour,
# because with the win32 one std::thread and std::mutex do not build.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TSIFRYANKA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TSIFRYANKA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TSIFRYANKA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TSIFRYANKA_MINGW_TRIPLE}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TSIFRYANKA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
