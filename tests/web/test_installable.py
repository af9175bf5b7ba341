#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser finds nothing that keeps the page from being installed as an app.
Usage: test_installable.py ENGINE PAGE_FOLDER"""

import json
import sys

from browsers import open_browser
from pupil import Pupil, check
from serve import Server

with Server(sys.argv[2]) as server, open_browser(sys.argv[1]) as browser:
    page = browser.new_page()
    page.open(server.url)
    Pupil(page).wait_for_window()
    page.wait_for("navigator.serviceWorker.ready.then(r => !!r.active)")
    errors = page.installability_errors()
    check(errors == [], f"the browser would not install the page: {errors}")
    manifest = page.send("Page.getAppManifest")
    check(not manifest.get("errors"), f"the manifest has errors: {manifest.get('errors')}")
    # On a phone: full screen in either orientation, under an icon the phone may cut to its shape.
    app = json.loads(manifest["data"])
    check((app.get("display"), app.get("orientation")) == ("fullscreen", "any"),
          f"the app opens {app.get('display')}, turned {app.get('orientation')}")
    maskable = [icon["src"] for icon in app["icons"] if "maskable" in icon["purpose"].split()]
    check(maskable and page.evaluate(f"fetch('{maskable[0]}').then(r => r.ok)"),
          f"no maskable icon to be had: {maskable}")
print("PASS: installable")
