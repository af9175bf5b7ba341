# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil at the program's page: what they see is read from the browser's accessibility
tree, as a screen reader reads it, and what they do goes in by mouse and keys."""

import re
import sys
import time

from devtools import find_nodes, node_name, node_role

SIGNS = {"плюс": lambda a, b: a + b, "минус": lambda a, b: a - b,
         "умножить на": lambda a, b: a * b, "разделить на": lambda a, b: a // b}
COUNTS = {"total": r"всего примеров (\d+)", "right": r"решено верно +(\d+)",
          "wrong": r"решено с ошибкой (\d+)"}


def check(condition, message):
    """A failed step ends the test with its message, as QVERIFY2 does."""
    if not condition:
        print(f"FAIL: {message}", flush=True)
        sys.exit(1)


class Pupil:
    def __init__(self, page):
        self.page = page

    def names(self):
        return [node_name(n) for n in self.page.accessibility_tree() if not n.get("ignored")]

    def control(self, name, role=None):
        found = find_nodes(self.page.accessibility_tree(), name=name, role=role)
        check(found, f"no control named «{name}» on the page; it names: {self.names()}")
        return found[0]

    def wait_for_window(self, timeout=120):
        """Waits until the window's «Начать» is there for a screen reader."""
        deadline = time.monotonic() + timeout
        while not find_nodes(self.page.accessibility_tree(), name="Начать", role="button"):
            if time.monotonic() > deadline:
                check(False, f"the window did not show «Начать» within {timeout} s; the page's "
                      "console:\n" + "\n".join(self.page.browser.console[-30:]))
            self.page.browser.pump(0.2)

    def field(self):
        # Qt's own input for the keyboard is a text box too, but has no name; the labels are
        # text boxes that cannot be written in.
        fields = [
            n
            for n in self.page.accessibility_tree()
            if not n.get("ignored")
            and node_role(n) == "textbox"
            and node_name(n)
            and not any(
                p["name"] == "readonly" and p["value"].get("value") for p in n.get("properties", [])
            )
        ]
        check(len(fields) == 1, f"not one answer field on the page: {self.names()}")
        return fields[0]

    def example(self):
        """The example as the field names it: "7 плюс 5" is (7, "плюс", 5)."""
        name = " ".join(node_name(self.field()).split())
        match = re.fullmatch(r"(\d+) (плюс|минус|умножить на|разделить на) (\d+)", name)
        check(match, f"the answer field is not named by an example: «{name}»")
        return int(match[1]), match[2], int(match[3])

    def right_answer(self):
        left, sign, right = self.example()
        return SIGNS[sign](left, right)

    def counts(self):
        """The counts the window shows, from its labels: total, right, wrong. Once a drill has
        been finished, the page's live region still says its tally, which is no label."""
        text = "\n".join(node_name(n) for n in self.page.accessibility_tree()
                         if not n.get("ignored") and node_role(n) == "textbox")
        found = {}
        for count, pattern in COUNTS.items():
            match = re.search(pattern, text)
            check(match, f"no count «{pattern}» on the page: {self.names()}")
            found[count] = int(match[1])
        return found

    def press(self, name):
        self.page.click_node(self.control(name, "button"))

    def answer(self, text):
        """Types the answer in the field and gives it with «Ответить»; the field keeps the
        focus after an answer, so it is clicked only when it has not."""
        field = self.field()
        if not any(p["name"] == "focused" and p["value"].get("value")
                   for p in field.get("properties", [])):
            self.page.click_node(field)
        self.page.type(text)
        self.press("Ответить")

    def wait_for_counts(self, expected, timeout=30):
        deadline = time.monotonic() + timeout
        while self.counts() != expected:
            if time.monotonic() > deadline:
                check(False, f"the counts are {self.counts()}, not {expected}")
            self.page.browser.pump(0.1)

    def drill(self):
        """A whole drill: start, one right answer and one wrong, finish; checks the counts."""
        self.press("Начать")
        self.answer(str(self.right_answer()))
        self.wait_for_counts({"total": 1, "right": 1, "wrong": 0})
        self.answer(str(self.right_answer() + 1))
        self.wait_for_counts({"total": 2, "right": 1, "wrong": 1})
        self.press("Закончить")
        self.wait_for_counts({"total": 2, "right": 1, "wrong": 1})
