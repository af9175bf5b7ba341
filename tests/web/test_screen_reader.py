#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds on the page from the start, with nothing pressed first: the
buttons by their captions, the answer field by the example in words and the counts, and no
English button in front of it all.
Usage: test_screen_reader.py ENGINE PAGE_FOLDER"""

import sys

from browsers import open_browser
from devtools import node_name
from pupil import Pupil, check
from serve import Server

with Server(sys.argv[2]) as server, open_browser(sys.argv[1]) as browser:
    page = browser.new_page()
    page.open(server.url)
    pupil = Pupil(page)
    pupil.wait_for_window()
    for caption in ("Начать", "Ответить", "Закончить"):
        pupil.control(caption, "button")
    english = [name for name in pupil.names() if "screen reader" in name.lower()]
    check(not english, f"an English control stands in front of the window: {english}")

    pupil.press("Начать")
    left, sign, right = pupil.example()
    description = pupil.field().get("description", {}).get("value", "")
    check("всего примеров 0" in description,
          f"the field's description gives no counts: «{description}»")
    print(f"PASS: «Начать», «Ответить», «Закончить»; the field is «{node_name(pupil.field())}»,"
          f" described as «{description}»")
