#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The credits' «Лицензии» is a link: a click on it opens the licences' page beside the page.
The word is found where the pointer over the credits turns to a hand, as a pupil finds it.
Usage: test_credits_link.py ENGINE PAGE_FOLDER"""

import sys
import time
import urllib.parse

from browsers import open_browser
from pupil import Pupil, check
from serve import Server

# Every page the program asks the browser to open, kept as the program asked.
KEEP_OPENED = """(() => {
    window.opened = [];
    const open = window.open;
    window.open = (...args) => (window.opened.push(String(args[0])), open.apply(window, args));
    return true;
})()"""

# The first place over the credits, from their last line up, where the window's pointer is a
# hand: the pointer moved there as a mouse moves it, in steps finer than a letter.
FIND_HAND = """(() => {
    const root = document.querySelector("#qt-shadow-container").shadowRoot;
    const credits = [...root.querySelectorAll("textarea")]
        .find(e => (e.getAttribute("aria-label") || "").includes("«Лицензии»"));
    const box = credits.getBoundingClientRect();
    for (let y = box.bottom - 2; y > box.top; y -= 4)
        for (let x = box.right - 2; x > box.left; x -= 4) {
            const contents = [...root.querySelectorAll(".qt-window-contents")].find(e => {
                const r = e.getBoundingClientRect();
                return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
            });
            contents.dispatchEvent(new PointerEvent("pointermove", {
                bubbles: true, clientX: x, clientY: y, pointerId: 1, pointerType: "mouse",
                isPrimary: true }));
            if (contents.style.cursor === "pointer")
                return [x, y];
        }
    return null;
})()"""

engine, folder = sys.argv[1:3]
with Server(folder) as server, open_browser(engine) as browser:
    page = browser.new_page()
    page.open(server.url)
    pupil = Pupil(page)
    pupil.wait_for_window()
    page.evaluate(KEEP_OPENED)
    page.click_node(pupil.control("О программе", "tab"))
    deadline = time.monotonic() + 10
    while not (hand := page.evaluate(FIND_HAND)):
        check(time.monotonic() < deadline, "the pointer turns to a hand nowhere over the credits")
        page.browser.pump(0.2)
    page.click_at(*hand)
    opened = page.wait_for("window.opened.length && window.opened", timeout=10,
                           what="a page opened by the click on «Лицензии»")
    check(len(opened) == 1, f"one click opened {opened}")
    licences = urllib.parse.urljoin(server.url, opened[0])
    check(licences == server.url + "licenses/", f"«Лицензии» opens {licences}")
    check(page.open(licences) is None, f"{licences} did not open")
    title = page.wait_for("document.title", what="the licences' page's title")
    check("лицензии" in title, f"{licences} is titled «{title}»")
print(f"PASS: «Лицензии» opens {opened[0]}, titled «{title}»")
