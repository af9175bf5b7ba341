#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole drill on the page served from 127.0.0.1, by mouse and keys; then, with the server
gone, the page opens again from what its service worker kept, and drills again.
Usage: test_drill_offline.py ENGINE PAGE_FOLDER"""

import sys

from browsers import open_browser
from pupil import Pupil, check
from serve import Server

with Server(sys.argv[2]) as server, open_browser(sys.argv[1]) as browser:
    page = browser.new_page()
    page.open(server.url)
    pupil = Pupil(page)
    pupil.wait_for_window()
    pupil.drill()
    check(page.wait_for("navigator.serviceWorker.ready.then(r => !!r.active)"),
          "no service worker took the page")

    server.stop()
    check(page.open(server.url) is None, "the page did not open with the server gone")
    pupil.wait_for_window()
    pupil.drill()
print("PASS: drilled twice, the second time with no server")
