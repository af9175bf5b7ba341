# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run as the page is installed into folder: writes index.html, which shows the program's coming
# by its size, and sw.js, which keeps the page's files under a name of their version and content,
# so that a new build replaces the stored one at the next visit. The page keeps files in that
# store too: its name goes into index.html last, and index.html's content is taken without it.
cmake_policy(VERSION 3.21)
file(SIZE ${folder}/tsifryanka.wasm wasm_size)
set(store "@store@")
configure_file(${sources}/index.html.in ${folder}/index.html @ONLY)

set(content "")
set(listed "\"./\"")
foreach(name IN LISTS files)
    file(SHA256 ${folder}/${name} sum)
    string(APPEND content "${sum} ${name}\n")
    string(APPEND listed ",\n    \"${name}\"")
endforeach()
string(SHA256 content_sum "${content}")
string(SUBSTRING ${content_sum} 0 12 content_sum)
set(store "${version}-${content_sum}")
configure_file(${sources}/sw.js.in ${folder}/sw.js @ONLY)
file(READ ${folder}/index.html page)
string(REPLACE "@store@" "${store}" page "${page}")
file(WRITE ${folder}/index.html "${page}")
