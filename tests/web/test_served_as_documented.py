#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page from Debian's nginx or Apache, with their defaults and the server guide's lines: a
first visit fetches each file once, with the right types, and moves what the guide says, with
as the browser asks, and again for a browser that takes gzip alone and one that takes brotli,
within 5 % of the guide's figures.
Usage: test_served_as_documented.py nginx|apache PAGE_FOLDER SERVER_GUIDE"""

import re
import sys
import urllib.request

from first_visit import check_each_file_once, first_visit
from pupil import check
from servers import RealServer

kind, folder, docs = sys.argv[1:4]
with open(docs, encoding="utf-8") as f:
    guide = " ".join(f.read().split())
stated = re.search(r"moves ([\d.]+) MB in all with gzip, ([\d.]+) MB with brotli", guide)
check(stated, f"{docs} states no figures for a first visit")
gzip_stated, brotli_stated = float(stated[1]) * 1e6, float(stated[2]) * 1e6
TYPES = {"/tsifryanka.wasm": {"application/wasm"},
         "/manifest.webmanifest": {"application/manifest+json"},
         "/tsifryanka.js": {"text/javascript", "application/javascript"}}

with RealServer(kind, folder, docs) as server:
    first_visit(server.url, folder)
    visit = server.requests()
    counts = check_each_file_once([path for path, _, _, _ in visit], folder)
    for path, status, _, type in visit:
        check(status == "200", f"{path} came as {status}")
        if path in TYPES:
            check(type.split(";")[0] in TYPES[path], f"{path} came as {type}, not {TYPES[path]}")

    # The same files again, as a browser asks for them that takes gzip alone, and one that
    # takes brotli too.
    def replayed(accepted):
        before = len(server.requests())
        for path, _, _, _ in visit:
            url = server.url + path.lstrip("/").removeprefix("index.html")
            request = urllib.request.Request(url, headers={"Accept-Encoding": accepted})
            with urllib.request.urlopen(request) as response:
                response.read()
                encoding = response.headers.get("Content-Encoding")
            if path in ("/tsifryanka.wasm", "/tsifryanka.js"):
                check(encoding == accepted.split(",")[0],
                      f"{path} came as {encoding} to a browser that takes {accepted}")
        return sum(sent for _, _, sent, _ in server.requests()[before:])

    gzip_sent, brotli_sent = replayed("gzip"), replayed("br, gzip")

print(f"{kind}: a first visit moved {gzip_sent / 1e6:.2f} MB with gzip, {brotli_sent / 1e6:.2f} MB"
      f" with brotli; the guide states {stated[1]} and {stated[2]}; fetched {dict(counts)}")
check(gzip_sent <= 4.5e6, "more than 4.5 MB with gzip")
for sent, figure in ((gzip_sent, gzip_stated), (brotli_sent, brotli_stated)):
    check(abs(sent - figure) <= 0.05 * figure, f"{sent} bytes, not within 5 % of {figure:.0f}")
print("PASS: served as documented")
