#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a Qt Test suite built for WebAssembly in headless Chromium, as ctest runs any other
suite: the suite's arguments go to its main(), its log comes out on stdout, and its exit code
is this script's. The suite's folder is served on 127.0.0.1 with a page of this script's own
that loads the suite through Qt's loader.
Usage: run_suite.py SUITE.js [ARGUMENT...]"""

import json
import os
import re
import signal
import sys
import time

from devtools import Browser, DevToolsError
from serve import Server

PAGE = """<!doctype html>
<html lang="ru"><head><meta charset="utf-8"><title>{name}</title></head>
<body style="margin: 0">
<div id="screen" style="width: 1280px; height: 900px"></div>
<script src="qtloader.js"></script>
<script src="{name}.js"></script>
<script>
qtLoad({{
    arguments: {arguments},
    print: line => console.log(line),
    printErr: line => console.log(line),
    qt: {{
        containerElements: [document.getElementById("screen")],
        entryFunction: window["{entry}"],
        environment: {environment},
        onExit: exit => {{ window.suiteExit = exit; }},
    }},
}}).catch(error => {{ window.suiteExit = {{ code: 1, text: String(error), crashed: true }}; }});
</script></body></html>
"""


def main():
    suite, arguments = os.path.abspath(sys.argv[1]), sys.argv[2:]
    folder, name = os.path.dirname(suite), os.path.basename(suite).removesuffix(".js")
    # The page has one platform, the browser's; every other Qt setting reaches the suite.
    environment = {
        key: value
        for key, value in os.environ.items()
        if key.startswith(("QT_", "QTEST_")) and key != "QT_QPA_PLATFORM"
    }
    page_path = os.path.join(folder, f"{name}.run.html")
    with open(page_path, "w") as page:
        page.write(
            PAGE.format(
                name=name,
                entry=f"{name}_entry",
                arguments=json.dumps(arguments),
                environment=json.dumps(environment),
            )
        )
    # ctest ends a suite past its time with SIGTERM: the browser and the server are ended too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(124))
    # QtTest's own limit for one function, as ctest's environment gives it, bounds the wait.
    limit = int(os.environ.get("QTEST_FUNCTION_TIMEOUT", "300000")) / 1000
    with Server(folder) as server, Browser() as browser:
        page = browser.new_page()
        page.open(server.url + os.path.basename(page_path))
        try:
            return outcome(page, browser, name, limit)
        finally:
            browser.pump()
            for line in browser.console:
                print(line, flush=True)


def outcome(page, browser, name, limit):
    """The suite's exit code. A suite with a QApplication keeps the page's program alive after
    its main() returns, as Qt's event loop in a browser never ends: there, QtTest's last
    lines are its end, and its totals give the code as its main() did."""
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        # A suite's function holds the page's only thread until it returns, and the page
        # answers only then.
        exit = page.evaluate("window.suiteExit", timeout=max(deadline - time.monotonic(), 1))
        if exit:
            if exit.get("crashed"):
                print(f"{name}: {exit.get('text', 'crashed')}", file=sys.stderr)
                return 1
            return exit.get("code", 1)
        totals = [line for line in browser.console if line.startswith("Totals: ")]
        if totals and any(line.startswith("********* Finished testing") for line in browser.console):
            return min(int(re.search(r"(\d+) failed", totals[-1])[1]), 127)
        browser.pump(0.2)
    print(f"{name}: not ended within {limit:.0f} s", file=sys.stderr)
    return 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except DevToolsError as error:
        print(error, file=sys.stderr)
        sys.exit(1)
