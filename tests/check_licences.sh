#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks with REUSE that every file of the tree states its copyright and licence. The files are
# those git would take, which leaves out the build folders inside the tree, also in a copy made
# by git archive, where REUSE has no repository to ask.
# Usage: check_licences.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

git init --quiet --bare "$work/git"
# From the top of the tree: run from inside a build folder, git would list only that folder.
cd "$source"
git --git-dir="$work/git" --work-tree=. ls-files -z --others --exclude-standard >"$work/files"
# REUSE passes an empty tree, so a listing gone wrong must not reach it.
grep -qz '^CMakeLists.txt$' "$work/files" || { echo "FAIL: no files listed in $source" >&2; exit 1; }
mkdir "$work/tree"
tar --null --files-from="$work/files" --create --file=- | tar --directory="$work/tree" --extract --file=-
cd "$work/tree"
reuse lint
