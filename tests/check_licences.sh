#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks with REUSE that every file of the tree states its copyright and licence. The files are
# those git would take, which leaves out the build folders inside the tree, also in a copy made
# by git archive, where REUSE has no repository to ask.
# Usage: check_licences.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../tools/lib/common.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copy_tree "$1" "$work/tree"
cd "$work/tree"
reuse lint
