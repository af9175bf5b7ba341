# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil's first visit to the page, until its service worker has kept every file the page
needs offline; and what a server's log must show of it."""

import collections
import json
import os
import re

from devtools import Browser
from pupil import Pupil, check


def kept_files(folder):
    """What the service worker keeps: the list in the folder's sw.js."""
    with open(os.path.join(folder, "sw.js"), encoding="utf-8") as f:
        listed = re.search(r"const pageFiles = \[(.*?)\];", f.read(), re.S)
    check(listed, "sw.js lists no page files")
    return re.findall(r'"([^"]+)"', listed[1])


def first_visit(url, folder):
    """Opens URL in a new browser, waits for the window and for the worker's store to hold
    every file of FOLDER's sw.js."""
    # Each by name: the store keeps more than the list, such as the tab's icon.
    files = kept_files(folder)
    with Browser() as browser:
        page = browser.new_page()
        page.open(url)
        Pupil(page).wait_for_window()
        page.wait_for(
            f"Promise.all({json.dumps(files)}.map(file => caches.match(file)))"
            ".then(found => found.every(Boolean))",
            what=f"the service worker's store holding its {len(files)} files",
        )


def check_each_file_once(paths, folder):
    """PATHS, as fetched from the folder's root, hold each file the worker keeps once, and the
    page itself at most twice: once as it opens, once for the store."""
    def page(path):
        # A server may log the page by either name.
        return "/" if path == "/index.html" else path

    counts = collections.Counter(page(path.split("?")[0]) for path in paths)
    for file in kept_files(folder):
        path = page("/" + file.removeprefix("./"))
        check(counts[path] >= 1, f"{path} was never fetched: {dict(counts)}")
    for path, count in counts.items():
        check(count <= (2 if path == "/" else 1), f"{path} was fetched {count} times: {dict(counts)}")
    return counts
