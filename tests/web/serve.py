#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves a folder on 127.0.0.1 as a school's web server would, except that it forbids every
cache (Cache-Control: no-store): whatever the browser has later, its service worker kept.
Prints the port it listens on, then serves until it is ended. Every path fetched is logged
to stderr as "GET /path status".
Usage: serve.py FOLDER [PORT]"""

import functools
import http.server
import os
import select
import subprocess
import sys
import tempfile

from processes import end


class ServerError(Exception):
    pass


class NoStoreHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        sys.stderr.write(format % args + "\n")
        sys.stderr.flush()


class Server:
    """This script started as a process of its own, so a test can stop it as a school's server
    goes away; ended by its PID."""

    def __init__(self, folder, port=0):
        self.log = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen(
            [sys.executable, os.path.abspath(__file__), folder, str(port)],
            stdout=subprocess.PIPE,
            stderr=self.log,
            text=True,
        )
        # Nothing has been read yet, so the pipe itself says whether the port is there.
        printed, _, _ = select.select([self.process.stdout], [], [], 30)
        line = self.process.stdout.readline() if printed else ""
        if not line.strip():
            self.stop()
            self.log.seek(0)
            raise ServerError(f"serve.py printed no port within 30 s:\n{self.log.read()[-4000:]}")
        self.port = int(line)
        self.url = f"http://127.0.0.1:{self.port}/"

    def fetched(self):
        """The paths fetched so far, with their status: [("/index.html", "200"), ...]."""
        self.log.flush()
        self.log.seek(0)
        return [
            (line.split()[1], line.split()[-2])
            for line in self.log
            if line.startswith('"GET ')
        ]

    def stop(self):
        end(self.process)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        self.log.close()


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    handler = functools.partial(NoStoreHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
