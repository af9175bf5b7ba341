#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whatever a pupil puts in the page's answer field is just an answer: counted as a wrong one,
and the window goes on; a right answer after them counts right.
Usage: test_bad_input.py ENGINE PAGE_FOLDER"""

import json
import sys

from browsers import open_browser
from pupil import Pupil
from serve import Server

# None of them is a right answer, whatever the example: the answers are whole numbers from 0
# to 100, written with no sign, no leading zero and no blanks.
PUT = "7" * 10_000
TYPED = ["семь", "abc", "😀", "-5", "07", " ", "1 2"]

# TEXT put in at once, as a paste or an input method puts it in: the input event the browser
# gives the element Qt takes the keyboard's text from, with the text in it.
PUT_IN = """(text => [...document.querySelectorAll("body > input")]
    .find(e => "data-qinputcontext" in e)
    .dispatchEvent(new InputEvent("input", { inputType: "insertText", data: text })))"""

with Server(sys.argv[2]) as server, open_browser(sys.argv[1]) as browser:
    page = browser.new_page()
    page.open(server.url)
    pupil = Pupil(page)
    pupil.wait_for_window()
    pupil.press("Начать")
    page.click_node(pupil.field())
    page.evaluate(f"{PUT_IN}({json.dumps(PUT)})")
    pupil.press("Ответить")
    pupil.wait_for_counts({"total": 1, "right": 0, "wrong": 1})
    for count, entry in enumerate(TYPED, start=2):
        pupil.answer(entry)
        pupil.wait_for_counts({"total": count, "right": 0, "wrong": count})
    pupil.answer(str(pupil.right_answer()))
    wrong = len(TYPED) + 1
    pupil.wait_for_counts({"total": wrong + 1, "right": 1, "wrong": wrong})
print(f"PASS: {len(PUT)} digits put in and {TYPED} typed, each a wrong answer, then a right one")
