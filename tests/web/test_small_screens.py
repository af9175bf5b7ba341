#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page on phones, tablets and laptops, in one browser: at each screen every control lies
within the viewport, a finger's size on a touch screen, and a whole drill counts, by taps and
by digits as a phone's keyboard sends them, the keyboard's input asking for digits and holding
only the field's text; with the keyboard up, the example, the field and «Ответить» stay in view;
where a mouse has room, the window is as designed. PICTURE_FOLDER, if
given, gets the page at each screen.
Usage: test_small_screens.py chromium PAGE_FOLDER [PICTURE_FOLDER]"""

import os
import sys
import time

from devtools import Browser, find_nodes, node_name, node_role
from pupil import Pupil, check
from serve import Server

FINGER = 48
# Width, height, device pixel ratio, touch.
TOUCH_SCREENS = [(360, 640, 3), (390, 844, 3), (740, 360, 3), (768, 1024, 2), (1024, 768, 2),
                 (1366, 768, 1)]
# The viewport a phone leaves the page with its digit keyboard up, in portrait and landscape.
KEYBOARD_UP = [(360, 340, 3), (740, 160, 3)]
MOUSE_SCREENS = [(683, 384, 2)]
DESIGNED = {"Начать": (113, 41), "Ответить": (121, 41), "Закончить": (145, 41)}
MODES = 9

# Qt's element for a control is placed and sized as the control, its own padding aside; a tab's
# is a button of the page's own size.
PLACE = """function () {
    const box = this.getBoundingClientRect();
    return [box.left, box.top, parseFloat(this.style.width) || box.width,
            parseFloat(this.style.height) || box.height];
}"""
KEYBOARD_INPUT = ("[...document.body.children].find(e => e.tagName == 'INPUT'"
                  " && e['data-qinputcontext'])")


class Finger(Pupil):
    """A pupil on a touch screen, who taps and types on the phone's keyboard."""

    def press(self, name):
        self.tap(self.control(name, "button"))

    def tap(self, node):
        self.page.tap_at(*self.page.node_centre(node))

    def __init__(self, page):
        super().__init__(page)
        self.signs = set()

    def answer(self, text):
        self.signs.add(self.example()[1])
        self.tap(self.field())
        keyboard = self.page.evaluate(f"{KEYBOARD_INPUT}.getAttribute('inputmode')")
        check(keyboard == "numeric", f"the field asks for the keyboard «{keyboard}»")
        self.page.insert_text(text)
        self.press("Ответить")
        held = self.page.wait_for(f"{KEYBOARD_INPUT}.value === '' && 'empty'", 10,
                                  "the keyboard's input emptied with the field")
        check(held, "the keyboard's input keeps an answer")


def place(page, node):
    remote = page.send("DOM.resolveNode", backendNodeId=node["backendDOMNodeId"])["object"]
    return page.send("Runtime.callFunctionOn", objectId=remote["objectId"],
                     functionDeclaration=PLACE, returnByValue=True)["result"]["value"]


def misplaced(page, nodes, width, height, least):
    """The nodes that stick out of the viewport, or are smaller than LEAST."""
    wrong = []
    for node in nodes:
        left, top, w, h = place(page, node)
        if left < 0 or top < 0 or left + w > width or top + h > height or min(w, h) < least:
            wrong.append(f"{node_role(node)} «{node_name(node)}» at {left},{top} {w}×{h}")
    return wrong


def controls(pupil, page_name):
    """What a pupil touches on the page, and what they only read there: the counts and the
    example; None while the page is not yet in front."""
    tree = pupil.page.accessibility_tree()
    tabs = find_nodes(tree, role="tab")
    if page_name == "Настройки":
        items = find_nodes(tree, role="radio")
        return (tabs + items, []) if len(items) == MODES else None
    if not find_nodes(tree, name="Начать", role="button"):
        return None
    field = pupil.field()
    labels = [n for n in find_nodes(tree, role="textbox")
              if node_name(n) and n["backendDOMNodeId"] != field["backendDOMNodeId"]]
    buttons = [pupil.control(name, "button") for name in ("Начать", "Ответить", "Закончить")]
    return tabs + [field] + buttons, labels


def wait_until_fits(pupil, screen, least, page_name="Главная"):
    """Waits until the page is in front, with its controls laid out for the screen."""
    width, height = screen[:2]
    deadline = time.monotonic() + 30
    while True:
        shown = controls(pupil, page_name)
        if shown:
            touched, read = shown
            wrong = (misplaced(pupil.page, touched, width, height, least)
                     + misplaced(pupil.page, read, width, height, 0))
            if not wrong:
                return touched
        else:
            wrong = "not in front"
        if time.monotonic() > deadline:
            check(False, f"at {width}×{height} «{page_name}»: {wrong}")
        pupil.page.browser.pump(0.2)


def picture(page, folder, screen, touch):
    if folder:
        name = "{}x{}-dpr{}-{}.png".format(*screen, "touch" if touch else "mouse")
        page.screenshot(os.path.join(folder, name))


def drill_by_touch(pupil, screen):
    """Chooses the times table on «Настройки», then drills as Pupil.drill does, by finger."""
    pupil.tap(pupil.control("Настройки", "tab"))
    modes = wait_until_fits(pupil, screen, FINGER, "Настройки")
    items = {node_name(n): n for n in modes if node_role(n) == "radio"}
    check("таблица умножения" in items, f"no times table among the modes: {list(items)}")
    pupil.tap(items["таблица умножения"])
    pupil.tap(pupil.control("Главная", "tab"))
    wait_until_fits(pupil, screen, FINGER)
    pupil.signs.clear()
    pupil.drill()
    check(pupil.signs == {"умножить на"}, f"the examples were of {pupil.signs}, not the table's")


pictures = sys.argv[3] if len(sys.argv) > 3 else None
with Server(sys.argv[2]) as server, Browser() as browser:
    page = browser.new_page()
    pupil = Finger(page)
    # One load on a touch screen, turned and resized as a phone and a tablet are.
    for number, screen in enumerate(TOUCH_SCREENS):
        page.emulate(*screen, touch=True)
        if number == 0:
            page.open(server.url)
            pupil.wait_for_window()
        wait_until_fits(pupil, screen, FINGER)
        picture(page, pictures, screen, True)
        drill_by_touch(pupil, screen)
        print("drilled by touch at {}×{}, device pixel ratio {}".format(*screen), flush=True)

    # What the keyboard serves stays in view: the example (after a drill, «пример»), the field
    # and «Ответить».
    for screen in KEYBOARD_UP:
        page.emulate(*screen, touch=True)
        deadline = time.monotonic() + 30
        while True:
            served = find_nodes(page.accessibility_tree(), name="пример", role="textbox") + [
                pupil.field(), pupil.control("Ответить", "button")]
            wrong = misplaced(page, served, *screen[:2], 0)
            if not wrong:
                break
            check(time.monotonic() < deadline, f"with the keyboard up: {wrong}")
            browser.pump(0.2)
        picture(page, pictures, screen, True)
        print("the keyboard leaves the drill's row in view at {}×{}".format(*screen), flush=True)

    mouse = Pupil(page)
    for screen in MOUSE_SCREENS:
        page.emulate(*screen, touch=False)
        page.open(server.url)
        mouse.wait_for_window()
        wait_until_fits(mouse, screen, 0)
        picture(page, pictures, screen, False)
        mouse.drill()

    # A laptop with room for the window: as designed, wherever it was before.
    screen = (1366, 768, 1)
    page.emulate(*screen, touch=False)
    wait_until_fits(mouse, screen, 0)
    deadline = time.monotonic() + 30
    while True:
        sizes = {name: tuple(place(page, mouse.control(name, "button"))[2:]) for name in DESIGNED}
        if sizes == DESIGNED:
            break
        check(time.monotonic() < deadline, f"the buttons are {sizes}, not as designed")
        browser.pump(0.2)
    picture(page, pictures, screen, False)
    mouse.drill()
print(f"PASS: {len(TOUCH_SCREENS)} touch screens, {len(KEYBOARD_UP)} with the keyboard up and"
      f" {len(MOUSE_SCREENS) + 1} with a mouse")
