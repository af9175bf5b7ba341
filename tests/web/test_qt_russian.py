#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Qt's own texts on the page are Russian, as on the desktop: the answer field's context menu.
Usage: test_qt_russian.py PAGE_FOLDER"""

import sys

from devtools import Browser
from pupil import Pupil, check
from serve import Server

with Server(sys.argv[1]) as server, Browser() as browser:
    page = browser.new_page()
    page.open(server.url)
    pupil = Pupil(page)
    pupil.wait_for_window()
    pupil.press("Начать")
    page.right_click_at(*page.node_centre(pupil.field()))
    page.wait_for("true")
    names = pupil.names()
    check(any(name.startswith("Выделить всё") for name in names),
          f"the field's context menu has no «Выделить всё»: {names}")
    check(not any(name.startswith("Select All") for name in names),
          f"the field's context menu is in English: {names}")
print("PASS: the context menu is Russian")
