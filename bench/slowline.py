# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A folder served on 127.0.0.1 as over a slow line: every response shares RATE bytes a second,
and a file goes as its ready .gz copy to a browser that takes gzip, as the server guide's lines
send it. Nothing is cached. Runs in this process, on a thread of its own."""

import functools
import http.server
import os
import threading
import time


class SlowLine:
    def __init__(self, folder, rate):
        line = threading.Lock()
        free_at = [0.0]

        def send(stream, data):
            # Each chunk waits for the line to be free, then holds it for its own length.
            with line:
                start = max(time.monotonic(), free_at[0])
                free_at[0] = start + len(data) / rate
            time.sleep(max(0.0, free_at[0] - time.monotonic()))
            stream.write(data)

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {
                **http.server.SimpleHTTPRequestHandler.extensions_map,
                ".wasm": "application/wasm",
                ".js": "text/javascript",
                ".webmanifest": "application/manifest+json",
            }

            def log_message(self, format, *args):
                pass

            def send_head(self):
                path = self.translate_path(self.path)
                if os.path.isdir(path):
                    path = os.path.join(path, "index.html")
                ready = path + ".gz"
                if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.exists(ready):
                    return super().send_head()
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(os.path.getsize(ready)))
                self.end_headers()
                return open(ready, "rb")

            def end_headers(self):
                self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def copyfile(self, source, stream):
                while chunk := source.read(8192):
                    send(stream, chunk)

        class Server(http.server.ThreadingHTTPServer):
            def handle_error(self, request, address):
                # The browser closes the line once the bar has moved, mid-file.
                pass

        self.server = Server(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
        self.server.daemon_threads = True
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever)
        self.thread.start()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()
