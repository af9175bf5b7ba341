#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A first visit fetches each of the page's files once, the page itself at most twice, as the
server's log shows, by the time the service worker has kept them all.
Usage: test_each_file_once.py chromium PAGE_FOLDER"""

import sys

from first_visit import check_each_file_once, first_visit
from serve import Server

with Server(sys.argv[2]) as server:
    first_visit(server.url, sys.argv[2])
    counts = check_each_file_once([path for path, status in server.fetched()], sys.argv[2])
print(f"PASS: fetched {dict(counts)}")
