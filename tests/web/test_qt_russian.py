#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Qt's own texts on the page are Russian, as on the desktop: the answer field's context menu.
Usage: test_qt_russian.py ENGINE PAGE_FOLDER"""

import sys
import time

from browsers import open_browser
from pupil import Pupil, check
from serve import Server

with Server(sys.argv[2]) as server, open_browser(sys.argv[1]) as browser:
    page = browser.new_page()
    page.open(server.url)
    pupil = Pupil(page)
    pupil.wait_for_window()
    pupil.press("Начать")
    page.right_click_at(*page.node_centre(pupil.field()))
    deadline = time.monotonic() + 10
    while not any(name.startswith(("Выделить всё", "Select All")) for name in pupil.names()):
        check(time.monotonic() < deadline, f"no context menu within 10 s: {pupil.names()}")
        page.browser.pump(0.1)
    names = pupil.names()
    check(any(name.startswith("Выделить всё") for name in names),
          f"the field's context menu has no «Выделить всё»: {names}")
    check(not any(name.startswith("Select All") for name in names),
          f"the field's context menu is in English: {names}")
print("PASS: the context menu is Russian")
