# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Ends what the page's tests started: servers, browsers, their drivers and the screen reader."""

import os
import signal
import subprocess
import time


def end(process, group=False):
    """Asks PROCESS to end, and kills it if it has not within ten seconds. With GROUP, then ends
    what it left behind in its process group, which browsers' helpers outlive their parent in for
    a while."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    if not group:
        return
    deadline = time.monotonic() + 10
    try:
        os.killpg(process.pid, signal.SIGTERM)
        while time.monotonic() < deadline:
            os.killpg(process.pid, 0)
            time.sleep(0.05)
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
