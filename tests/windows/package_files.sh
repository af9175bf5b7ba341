# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the ZIP's folder and the installed one both hold besides the program, for check_zip.sh
# and check_installer.sh.

# check_package_files FOLDER: the note on what to start, the program's licence beside it, where
# the credits name it, and in licences/ Qt's licences and third-party notices, the compiler's
# runtime notices and where the source is; none of them empty; each text with a byte-order mark
# and CRLF line ends, as every Windows' notepad reads it.
check_package_files() {
    local folder=$1 file
    for file in ПРОЧТИТЕ.txt COPYING.txt licences/SOURCE.txt licences/Qt/Qt.txt \
        licences/Qt/LGPL-3.0-only.txt licences/Qt/GPL-3.0-only.txt licences/Qt/third-party.txt \
        licences/gcc-mingw-w64-x86-64-posix-runtime.txt licences/mingw-w64-x86-64-dev.txt; do
        [ -s "$folder/$file" ] || { echo "no $file in $folder" >&2; return 1; }
    done
    grep -q 'GCC RUNTIME LIBRARY EXCEPTION' "$folder/licences/gcc-mingw-w64-x86-64-posix-runtime.txt" \
        || { echo "no runtime library exception in GCC's notice" >&2; return 1; }
    grep -q 'winpthreads' "$folder/licences/mingw-w64-x86-64-dev.txt" \
        || { echo "no winpthreads notice" >&2; return 1; }
    grep -q 'apt-get source qt6-base=' "$folder/licences/Qt/Qt.txt" \
        || { echo "Qt.txt does not say which Qt" >&2; return 1; }
    # The libraries built into Qt's own: compression, regular expressions, the font engine,
    # text shaping and PNG.
    for notice in 'Data Compression Library (zlib)' PCRE2 'Freetype 2' HarfBuzz-NG LibPNG; do
        grep -qF "$notice " "$folder/licences/Qt/third-party.txt" \
            || { echo "no notice of $notice among Qt's third-party code" >&2; return 1; }
    done
    while IFS= read -r -d '' file; do
        [ "$(head -c 3 "$file" | od -An -tx1 | tr -d ' ')" = efbbbf ] \
            || { echo "no byte-order mark at the start of $file" >&2; return 1; }
        ! grep -qv $'\r$' "$file" || { echo "a line of $file does not end in CRLF" >&2; return 1; }
    done < <(find "$folder" -name '*.txt' -print0)
    echo "the licences and ПРОЧТИТЕ.txt are in $(basename "$folder"), each text for every notepad"
}

# check_manifest PROGRAM: the manifest that the program carries says it is made for Windows 10
# and 11, and aware of each monitor's DPI as Qt makes it at start-up.
check_manifest() {
    local manifest
    manifest=$(wrestool --extract --raw --type=24 "$1")
    grep -qF '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' <<<"$manifest" \
        || { echo "the manifest names no Windows 10" >&2; return 1; }
    grep -qF '>PerMonitorV2</dpiAwareness>' <<<"$manifest" \
        || { echo "the manifest is not aware of each monitor's DPI" >&2; return 1; }
    echo "the manifest names Windows 10 and 11 and per-monitor DPI awareness"
}
