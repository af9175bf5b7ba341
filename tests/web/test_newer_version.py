#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A newer build put where the old one was replaces the one the browser kept: by the second
visit the credits name the newer version.
Usage: test_newer_version.py ENGINE PAGE_FOLDER VERSION NEWER_PAGE_FOLDER NEWER_VERSION"""

import re
import sys
import time

from browsers import open_browser
from pupil import Pupil, check
from serve import Server

engine, folder, version, newer_folder, newer_version = sys.argv[1:6]

# The page's stores are named "tsifryanka VERSION-CONTENT SCOPE".
NEWER_IN_CHARGE = f"""navigator.serviceWorker.getRegistration().then(r => r.update()
    .then(() => caches.keys())
    .then(names => names.filter(name => name.startsWith("tsifryanka ")))
    .then(stores => !r.installing && !r.waiting && r.active.state === "activated"
        && stores.length > 0
        && stores.every(name => name.startsWith("tsifryanka {newer_version}-"))))"""


def credits_name(pupil, version):
    """Whether the credits name VERSION, and not a longer one that begins with it."""
    pupil.page.click_node(pupil.control("О программе", "tab"))
    shown = re.compile(rf"(?<![\d.]){re.escape(version)}(?!\.?\d)")
    deadline = time.monotonic() + 10
    while not any(shown.search(name) for name in pupil.names()):
        if time.monotonic() > deadline:
            return False
        pupil.page.browser.pump(0.2)
    return True


with open_browser(engine) as browser:
    page = browser.new_page()
    pupil = Pupil(page)
    with Server(folder) as server:
        page.open(server.url)
        pupil.wait_for_window()
        check(credits_name(pupil, version), f"the credits do not name {version}")
        page.wait_for("navigator.serviceWorker.ready.then(r => !!r.active)")
    with Server(newer_folder, port=server.port) as server:
        for visit in ("first", "second"):
            page.open(server.url)
            pupil.wait_for_window()
            # What the browser found new on this visit is kept, and in charge, before the next:
            # until the newer worker is active, which takes the older store away, the older one
            # answers, as it does while the browser is still fetching the newer one to compare.
            page.wait_for(NEWER_IN_CHARGE, timeout=120)
        check(credits_name(pupil, newer_version),
              f"on the second visit the credits still do not name {newer_version}")
print(f"PASS: {version}, then {newer_version} by the second visit")
