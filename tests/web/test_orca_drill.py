#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil who cannot see the screen drills on the page in Chromium with the keyboard alone,
listening to the screen reader Orca: what Orca says is all the pupil knows of the controls,
the examples and the counts. Tab reaches «Начать» with its mode, the field, «Ответить» and
«Закончить»; each answer is followed by the new example and the count, the finish by the tally;
and the pages are turned on the tab row, the credits heard on theirs.
Usage: test_orca_drill.py PAGE_FOLDER [TRANSCRIPT_FILE]"""

import os
import sys
import time

from by_ear import Desktop, Listener
from devtools import Browser, node_role
from pupil import SIGNS, Pupil, check
from serve import Server

def value(node, key):
    return node.get(key, {}).get("value", "")


def prop(node, key):
    return next((p["value"].get("value") for p in node.get("properties", []) if p["name"] == key),
                None)


EXAMPLE = r"(\d+) (плюс|минус|умножить на|разделить на) (\d+)"

with Desktop() as desktop:
    os.environ.update(DISPLAY=desktop.env["DISPLAY"],
                      DBUS_SESSION_BUS_ADDRESS=desktop.env["DBUS_SESSION_BUS_ADDRESS"])
    pupil = Listener(desktop)
    # Each key, and where what Orca said after it begins.
    steps = []

    def heard_at_each_step():
        said = desktop.said()
        ends = [begins for _, begins in steps[1:]] + [len(said)]
        short = [words if len(words) <= 100 else words[:100] + "…" for words in said]
        return "\n  ".join(f"{what}: {' | '.join(short[begins:end])}"
                           for (what, begins), end in zip(steps, ends))

    def step(what, keys, pattern, timeout=20):
        pupil.press(*keys)
        steps.append((what, pupil.heard_before))
        heard = pupil.hear(pattern, timeout)
        if len(sys.argv) > 2:
            with open(sys.argv[2], "w") as transcript:
                transcript.write(pupil.transcript() + "\n\nAt each step:\n  "
                                 + heard_at_each_step() + "\n")
        check(heard, f"{what}: no «{pattern}»\n{pupil.transcript()}\nAt each step:\n  "
              + heard_at_each_step())
        return heard

    with Server(sys.argv[1]) as server, Browser(
            [f"--app={server.url}"], headless=False) as browser:
        # As an app's window, with no address bar or tabs to pass before the page.
        page = browser.page_at(server.url)
        Pupil(page).wait_for_window()

        def wait_for_typed(answer, timeout=10):
            """What the focused field holds, once it holds the answer or the time is up."""
            deadline = time.monotonic() + timeout
            while True:
                typed = [value(n, "value") for n in page.accessibility_tree()
                         if not n.get("ignored") and node_role(n) == "textbox"
                         and prop(n, "focused")]
                if typed == [answer] or time.monotonic() > deadline:
                    return typed[0] if typed else None
                browser.pump(0.1)

        desktop.activate("chromium")
        step("Tab", ["Tab"], "Пример")
        step("Tab", ["Tab"], "Ответить")
        step("Tab", ["Tab"], "Начать")
        check(pupil.hear("сложение круглых десятков"), "«Начать» does not say the mode\n"
              + pupil.transcript())
        pupil.press("space")
        steps.append(("Space", pupil.heard_before))
        # «Начать» is disabled by its own press and leaves the focus with no control: the tab
        # row comes first, then the field.
        step("Space, Tab", ["Tab"], "Главная")
        example = step("Tab", ["Tab"], EXAMPLE)
        check(pupil.hear("всего примеров 0"), "no counts on the field\n" + pupil.transcript())
        for answers in range(1, 4):
            answer = str(SIGNS[example[2]](int(example[1]), int(example[3])))
            pupil.type(answer)
            steps.append((f"types {answer}", pupil.heard_before))
            typed = wait_for_typed(answer)
            check(typed == answer, f"«{typed}» in the field, not «{answer}»\n{pupil.transcript()}")
            # A pupil looks over the typed answer before sending it; Orca keeps a control's
            # description as it last spoke it until its cache is next emptied, every 2 s.
            time.sleep(2.5)
            step("the answer typed, Tab", ["Tab"], "Ответить")
            example = step("Space", ["space"], EXAMPLE)
            # The field is emptied for the next answer: the one given is not read back.
            check(answer not in example.string[example.end():],
                  f"the field still holds «{answer}»\n{pupil.transcript()}")
            check(pupil.hear(f"всего примеров {answers}"),
                  f"no count after answer {answers}\n{pupil.transcript()}")
            # The answer is heard as the new example and the counts, with no landmark passed on
            # the way from «Ответить» back to the field.
            check(not pupil.hear("(?i)leaving", timeout=0),
                  f"a landmark left after answer {answers}\n{pupil.transcript()}")
        step("Tab", ["Tab"], "Закончить")
        step("Space", ["space"], "всего примеров 3")
        # The browser keeps Ctrl+Tab for its own tabs, so the pupil turns the pages on the tab
        # row with the arrow keys, and Tab leads into the page turned to.
        step("Tab", ["Tab"], "Главная")
        step("Right", ["Right"], "Настройки")
        step("Right", ["Right"], "О программе")
        step("Tab", ["Tab"], "Программу написал ученик")
    print("PASS; Orca said at each step:\n  " + heard_at_each_step())
