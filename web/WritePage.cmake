# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run as the page is installed into folder: writes index.html, which shows the program's coming
# by its size, and sw.js, which keeps the page's files under a name of their version and content,
# so that a new build replaces the stored one at the next visit.
file(SIZE ${folder}/tsifryanka.wasm wasm_size)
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
