#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""In a browser without WebAssembly the page says so in Russian instead of staying blank.
V8 without its compilers has no WebAssembly object, as where a school's policy turns them off:
V8's flag, so in Chromium alone.
Usage: test_without_webassembly.py chromium PAGE_FOLDER"""

import sys

from devtools import Browser
from pupil import check
from serve import Server

with Server(sys.argv[2]) as server, Browser(["--js-flags=--jitless"]) as browser:
    page = browser.new_page()
    page.open(server.url)
    check(page.evaluate("typeof WebAssembly") == "undefined", "this browser has WebAssembly")
    # A Russian line that names what the browser lacks, where the loading line was.
    shown = page.wait_for(
        "document.body.innerText.split('\\n')"
        ".find(line => /[а-яё]{4,}.*WebAssembly|WebAssembly.*[а-яё]{4,}/i.test(line))",
        timeout=30, what="a Russian line about WebAssembly on the page")
    print(f"PASS: the page says «{' '.join(shown.split())}»")
