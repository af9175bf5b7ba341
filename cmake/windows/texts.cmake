# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run as the Windows folder is installed: each text in it as every Windows reads it. Notepad
# before Windows 10 version 1903 reads UTF-8 without a byte-order mark in the ANSI code page,
# which garbles the Russian, and before 1809 shows a text with LF line ends as one line: so each
# one starts with the mark and ends its lines with CRLF.
string(ASCII 239 187 191 bom)
file(GLOB_RECURSE texts "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.txt")
foreach(text IN LISTS texts)
    file(READ "${text}" content)
    string(REGEX REPLACE "^${bom}" "" content "${content}")
    string(REGEX REPLACE "\r?\n" "\r\n" content "${content}")
    file(WRITE "${text}" "${bom}${content}")
endforeach()
