#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in headless Chromium on loopback, as rows of bench/run's table: what a pupil's
browser downloads, the first frame against a floor built the same way, and the linear memory
over a long drill; and the first frame in Firefox ESR and WebKitGTK's MiniBrowser too. Every
run is a first visit and a later one, in a browser with a profile of its own, from a server
that forbids caching.
Usage: web.py PAGE_FOLDER FLOOR_FOLDER [PAIRS]"""

import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

from browsers import open_browser  # noqa: E402
from devtools import Browser, DevToolsError  # noqa: E402
from pupil import Pupil  # noqa: E402
from serve import Server  # noqa: E402
from slowline import SlowLine  # noqa: E402

# The first frame is the first animation frame after the page's program first put pixels on a
# canvas, through a 2D context or WebGL, timed from the start of the navigation.
FIRST_FRAME = """
(() => {
    let drawn = false;
    const mark = () => {
        if (drawn) return;
        drawn = true;
        requestAnimationFrame(() => { window.firstFrame = performance.now(); });
    };
    const watch = (prototype, names) => {
        if (!prototype) return;
        for (const name of names) {
            const drawing = prototype[name];
            prototype[name] = function (...args) { mark(); return drawing.apply(this, args); };
        }
    };
    watch(window.CanvasRenderingContext2D?.prototype, ["putImageData", "drawImage"]);
    for (const gl of [window.WebGLRenderingContext, window.WebGL2RenderingContext])
        watch(gl?.prototype, ["drawArrays", "drawElements"]);
})();
"""


def row(measurement, program, floor, ratio, target, met):
    status = "" if met is None else "met" if met else "MISSED"
    print(f"| {measurement} | {program} | {floor} | {ratio} | {target} | {status} |", flush=True)


def with_first_frame(folder, into):
    """A copy of FOLDER in INTO whose pages run FIRST_FRAME before any script of their own: over
    W3C WebDriver there is no script to run on every new document, as DevTools has."""
    copy = shutil.copytree(folder, os.path.join(into, os.path.basename(os.path.normpath(folder))))
    for name in os.listdir(copy):
        if name.endswith(".html"):
            with open(os.path.join(copy, name), "r+") as page:
                text = page.read()
                page.seek(0)
                page.write(text.replace("<script", f"<script>{FIRST_FRAME}</script><script", 1))
    return copy


def first_visit(folder, entry, ready, engine="chromium"):
    """Opens ENTRY of FOLDER twice in one browser of ENGINE; returns the first frame of each
    visit in ms and the files the first fetched. For any engine but Chromium, FOLDER is one made
    by with_first_frame."""
    with Server(folder) as server, open_browser(engine) as browser:
        page = browser.new_page()
        if engine == "chromium":
            page.send("Page.addScriptToEvaluateOnNewDocument", source=FIRST_FRAME)
        page.open(server.url + entry)
        ready(page)
        frame = page.wait_for("window.firstFrame", timeout=120, what="a first frame")
        fetched = server.fetched()
        page.open(server.url + entry)
        ready(page)
        later = page.wait_for("window.firstFrame", timeout=120, what="a later visit's first frame")
        return frame, later, fetched


# The progress bar's first move, timed from the start of the navigation.
PROGRESS = """
setInterval(() => {
    const bar = document.getElementById("progress");
    if (bar && bar.value > 0 && !window.progressMoved)
        window.progressMoved = performance.now();
}, 10);
"""


def progress_on_slow_line(folder, rate=1.5e6 / 8):
    """When the page's progress bar first moves on a first visit over a 1.5 Mbit/s line, in ms."""
    with SlowLine(folder, rate) as line, Browser() as browser:
        page = browser.new_page()
        page.send("Page.addScriptToEvaluateOnNewDocument", source=PROGRESS)
        page.open(line.url)
        return page.wait_for("window.progressMoved", timeout=120, what="the progress bar moving")


def program_ready(page):
    Pupil(page).wait_for_window()
    # The files the service worker keeps are fetched too, once it is installed.
    page.wait_for("navigator.serviceWorker.ready.then(r => !!r.active)", timeout=120)


def floor_ready(page):
    page.wait_for("window.firstFrame", timeout=120, what="the floor's first frame")


def downloaded(folder, fetched):
    """gzip -9 of every file fetched, each once, in bytes."""
    total = 0
    for path in sorted({path.split("?")[0] for path, status in fetched if status == "200"}):
        file = os.path.join(folder, path.lstrip("/"))
        if path.endswith("/"):
            file = os.path.join(file, "index.html")
        with open(file, "rb") as f:
            total += len(gzip.compress(f.read(), compresslevel=9))
    return total


def linear_memory(folder, answers=(100, 2000)):
    """The byteLength of the page's WebAssembly memory at each of ANSWERS, in bytes."""
    lengths = []
    with Server(folder) as server, Browser() as browser:
        page = browser.new_page()
        page.keep_memories()
        page.open(server.url)
        pupil = Pupil(page)
        pupil.wait_for_window()
        pupil.press("Начать")
        field = page.node_centre(pupil.field())
        answer = page.node_centre(pupil.control("Ответить", "button"))
        given = 0
        for count in answers:
            while given < count:
                # Any text is an answer; most are wrong, which costs the window the same.
                page.click_at(*field)
                page.type(str(given % 100))
                page.click_at(*answer)
                given += 1
            deadline = time.monotonic() + 60
            while pupil.counts()["total"] != count:
                if time.monotonic() > deadline:
                    raise DevToolsError(f"the window did not count {count} answers within 60 s; "
                                        f"it counts {pupil.counts()['total']}")
                browser.pump(0.1)
            lengths.append(sum(page.memories_byte_length()))
    return lengths


def main():
    program, floor = sys.argv[1], sys.argv[2]
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    floor_entry = next(f for f in sorted(os.listdir(floor)) if f.endswith(".html"))

    first_visit(program, "", program_ready)  # warm-up: the disk's cache of the files
    frames = {"program": [], "floor": []}
    ratios = {"first": [], "later": []}
    for _ in range(pairs):
        frame, later, fetched = first_visit(program, "", program_ready)
        floor_frame, floor_later, floor_fetched = first_visit(floor, floor_entry, floor_ready)
        frames["program"].append((frame, later))
        frames["floor"].append((floor_frame, floor_later))
        ratios["first"].append(frame / floor_frame)
        ratios["later"].append(later / floor_later)

    size, floor_size = downloaded(program, fetched), downloaded(floor, floor_fetched)
    row("browser: download, gzip -9 of every file fetched (MB)", f"{size / 1e6:.2f}",
        f"{floor_size / 1e6:.2f}", f"{size / floor_size:.2f}×", "≤ 6 MB", size <= 6e6)
    for visit, index, target in (("first", 0, 1.25), ("later", 1, 1.10)):
        ratio = statistics.median(ratios[visit])
        row(f"browser: first frame on loopback, {visit} visit, median of {pairs} (ms)",
            f"{statistics.median(f[index] for f in frames['program']):.0f}",
            f"{statistics.median(f[index] for f in frames['floor']):.0f}",
            f"{ratio:.2f}×", f"≤ {target:.2f}×", ratio <= target)
    moved = progress_on_slow_line(program)
    row("browser: progress bar moves, first visit on a 1.5 Mbit/s line (ms)", f"{moved:.0f}", "",
        "", "≤ 1,000 ms", moved <= 1000)
    at_100, at_2000 = linear_memory(program)
    row("browser: linear memory at answer 100 → 2,000 (MiB)",
        f"{at_100 / 2**20:.1f} → {at_2000 / 2**20:.1f}", "", f"{at_2000 / at_100:.2f}×",
        "the same", at_2000 == at_100)
    with tempfile.TemporaryDirectory(prefix="tsifryanka-bench-web.") as scratch:
        other_engines(with_first_frame(program, scratch), with_first_frame(floor, scratch),
                      floor_entry, pairs)


def other_engines(program, floor, floor_entry, pairs):
    """The first frame in Firefox ESR and in WebKit's MiniBrowser, each against the floor in the
    same engine, pair by pair as in Chromium; no targets, as the pupils' Chromium has them."""
    for engine, title in (("firefox", "Firefox ESR"), ("webkit", "WebKit's MiniBrowser")):
        first_visit(program, "", program_ready, engine)  # warm-up: the engine's own files
        frames = []
        for _ in range(pairs):
            frame, later, _ = first_visit(program, "", program_ready, engine)
            floor_frame, floor_later, _ = first_visit(floor, floor_entry, floor_ready, engine)
            frames.append((frame, later, floor_frame, floor_later))
        for visit, index in (("first", 0), ("later", 1)):
            ratio = statistics.median(f[index] / f[index + 2] for f in frames)
            row(f"browser: first frame on loopback in {title}, {visit} visit, median of {pairs} "
                "(ms)", f"{statistics.median(f[index] for f in frames):.0f}",
                f"{statistics.median(f[index + 2] for f in frames):.0f}", f"{ratio:.2f}×", "",
                None)


if __name__ == "__main__":
    main()
