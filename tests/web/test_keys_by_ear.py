#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole drill on the page with the keyboard alone, as a pupil who cannot see the screen does
it: each key goes to the page as a keyboard sends it, and what the pupil learns is what a screen
reader finds on the control that has the browser's focus, and what the page's live region says.
Tab reaches every control in the window's order, no unnamed text box ever has the focus, and
after each answer the focus is on the field, named by the new example and described by the counts;
the modes are named by their captions.
Usage: test_keys_by_ear.py chromium PAGE_FOLDER"""

import re
import sys
import time

from devtools import Browser, node_name, node_role
from pupil import SIGNS, Pupil, check
from serve import Server


def value(node, key):
    return node.get(key, {}).get("value", "")


def prop(node, key):
    for p in node.get("properties", []):
        if p["name"] == key:
            return p["value"].get("value")
    return None


class Listener:
    """What the screen reader has to go on: the focused control and the live region."""

    def __init__(self, page):
        self.page = page

    def focused(self):
        found = [n for n in self.page.accessibility_tree()
                 if not n.get("ignored") and prop(n, "focused")]
        return found[-1] if found else None

    def heard(self):
        """The texts in the live regions."""
        nodes = self.page.accessibility_tree()
        by_id = {n["nodeId"]: n for n in nodes}
        return [" ".join(node_name(by_id[child]) for child in n.get("childIds", [])
                         if child in by_id)
                for n in nodes if node_role(n) == "status" and not n.get("ignored")]

    def wait(self, what, test, timeout=20):
        """Waits for the focused control to pass TEST; it is returned."""
        deadline = time.monotonic() + timeout
        while True:
            node = self.focused()
            if node is not None and test(node):
                check(node_name(node), f"an unnamed {node_role(node)} has the focus")
                return node
            if time.monotonic() > deadline:
                check(False, f"{what}: the focus is on "
                      + (f"{node_role(node)} «{node_name(node)}»" if node else "nothing"))
            self.page.browser.pump(0.1)


def named(name, role=None):
    return lambda n: node_name(n) == name and (role is None or node_role(n) == role)


EXAMPLE = re.compile(r"(\d+) (плюс|минус|умножить на|разделить на) (\d+)")


def field_with(total):
    def test(node):
        # Empty, too: the answer given is not read back with the next example.
        return (node_role(node) == "textbox" and EXAMPLE.fullmatch(" ".join(node_name(node).split()))
                and f"всего примеров {total}" in value(node, "description")
                and not value(node, "value"))
    return test


with Server(sys.argv[2]) as server, Browser() as browser:
    page = browser.new_page()
    page.open(server.url)
    Pupil(page).wait_for_window()
    ear = Listener(page)
    tab = lambda: page.key("Tab", "Tab", 9)
    space = lambda: page.key(" ", "Space", 32, " ")
    steps = []

    def step(what, test):
        node = ear.wait(what, test)
        steps.append(f"{what}: {node_role(node)} «{node_name(node)}»"
                     + (f", «{value(node, 'description')}»" if value(node, "description") else ""))
        return node

    step("the page opens", named("Главная", "tab"))
    tab()
    step("Tab", lambda n: node_role(n) == "textbox" and node_name(n) == "Пример")
    tab()
    step("Tab", named("Ответить", "button"))
    tab()
    start = step("Tab", named("Начать", "button"))
    check(value(start, "description") == "сложение круглых десятков",
          f"«Начать» does not say the mode: «{value(start, 'description')}»")
    space()
    # «Начать» is disabled by its own press, so the focus is on no control: the tab row comes
    # first, then the field.
    tab()
    step("Space, Tab", named("Главная", "tab"))
    tab()
    field = step("Tab", field_with(0))
    for answers in range(1, 4):
        left, sign, right = EXAMPLE.fullmatch(" ".join(node_name(field).split())).groups()
        check(sign == "плюс", f"not an addition: «{node_name(field)}»")
        page.type(str(SIGNS[sign](int(left), int(right))))
        tab()
        step("the answer typed, Tab", named("Ответить", "button"))
        space()
        field = step("Space", field_with(answers))
        check(re.search(rf"решено верно\s+{answers}\b", value(field, "description")),
              f"the answer was not counted right: «{value(field, 'description')}»")
    # The empty field leaves «Ответить» disabled, so one step on is «Закончить».
    tab()
    step("Tab", named("Закончить", "button"))
    space()
    deadline = time.monotonic() + 20
    while not any("всего примеров 3" in said for said in ear.heard()):
        check(time.monotonic() < deadline, f"no tally said on finish: {ear.heard()}")
        page.browser.pump(0.1)
    finish = step("Space", named("Закончить", "button"))
    check("всего примеров 3" in value(finish, "description"),
          f"«Закончить» does not say the tally: «{value(finish, 'description')}»")
    steps.append(f"the live region: {ear.heard()}")
    # The modes, reached from the tab row, each by its caption.
    tab()
    step("Tab", named("Главная", "tab"))
    page.key("ArrowRight", "ArrowRight", 39)
    step("Right", named("Настройки", "tab"))
    tab()
    step("Tab", named("сложение круглых десятков", "radio"))
    unnamed = [node_role(n) for n in page.accessibility_tree() if not n.get("ignored")
               and node_role(n) in ("textbox", "radio") and not node_name(n)]
    check(not unnamed, f"unnamed text boxes or modes stand in the page: {unnamed}")
print("PASS:\n  " + "\n  ".join(steps))
