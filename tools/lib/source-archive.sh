# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced, after common.sh, by tools/windows and tools/web, which hand the program's source on
# beside what they build, as its licence asks.

# source_archive ARCHIVE FOLDER: the files git would take from the tree, as they are now
# (copy_tree, which needs no repository), packed into the gzipped tar ARCHIVE under FOLDER/,
# with no owner and one time, so that the same files give the same archive.
source_archive() {
    local archive=$1 folder=$2 work
    work=$(mktemp -d)
    copy_tree . "$work/$folder"
    tar -C "$work" --sort=name --owner=0 --group=0 --numeric-owner \
        --mtime="@$(stat -c %Y CMakeLists.txt)" -c "$folder" | gzip -9n >"$archive"
    rm -rf "$work"
}
