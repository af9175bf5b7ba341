# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's nginx and Apache, each with its defaults and the lines docs/web-server.md gives,
serving a copy of the page's folder at /tsifryanka/ on a port of 127.0.0.1, with a
configuration, logs and a process of its own, ended by its PID. Each logs every request as
"PATH STATUS BYTES_SENT CONTENT_TYPE"."""

import os
import re
import shutil
import socket
import subprocess
import tempfile
import time

from processes import end


class ServerError(Exception):
    pass


def documented_lines(docs, language):
    """The one code block of that language in the server guide."""
    with open(docs, encoding="utf-8") as f:
        blocks = re.findall(rf"```{language}\n(.*?)```", f.read(), re.S)
    if len(blocks) != 1:
        raise ServerError(f"{docs} has {len(blocks)} {language} blocks, not one")
    return blocks[0]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


NGINX = """\
pid {run}/nginx.pid;
error_log {run}/error.log;
daemon off;
include /etc/nginx/modules-enabled/*.conf;
events {{ worker_connections 768; }}
http {{
    sendfile on;
    tcp_nopush on;
    types_hash_max_size 2048;
    server_tokens off;
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    gzip on;
    client_body_temp_path {run}/body;
    proxy_temp_path {run}/proxy;
    fastcgi_temp_path {run}/fastcgi;
    uwsgi_temp_path {run}/uwsgi;
    scgi_temp_path {run}/scgi;
    log_format sent '$uri $status $bytes_sent "$sent_http_content_type"';
    access_log {run}/access.log sent;
    server {{
        listen 127.0.0.1:{port};
        root {site};
{lines}
    }}
}}
"""

APACHE = """\
ServerRoot /etc/apache2
DefaultRuntimeDir {run}
PidFile {run}/apache2.pid
Mutex file:{run} default
ErrorLog {run}/error.log
IncludeOptional mods-enabled/*.load
IncludeOptional mods-enabled/*.conf
LoadModule rewrite_module /usr/lib/apache2/modules/mod_rewrite.so
LoadModule headers_module /usr/lib/apache2/modules/mod_headers.so
{user}
Listen 127.0.0.1:{port}
ServerName 127.0.0.1
AccessFileName .htaccess
LogFormat "%U %>s %O \\"%{{Content-Type}}o\\"" sent
CustomLog {run}/access.log sent
DocumentRoot {site}
<Directory {site}>
    Require all granted
</Directory>
<Directory {site}/tsifryanka>
{lines}
</Directory>
"""


class RealServer:
    """KIND is "nginx" or "apache"."""

    def __init__(self, kind, folder, docs):
        self.kind = kind
        self.run = tempfile.mkdtemp(prefix=f"tsifryanka-{kind}.")
        # Readable by the user Apache takes on when started as root.
        os.chmod(self.run, 0o755)
        site = os.path.join(self.run, "site")
        shutil.copytree(folder, os.path.join(site, "tsifryanka"))
        port = free_port()
        self.url = f"http://127.0.0.1:{port}/tsifryanka/"
        lines = documented_lines(docs, kind)
        config = os.path.join(self.run, f"{kind}.conf")
        if kind == "nginx":
            # Where Debian's configuration has it, beside the configuration.
            os.symlink("/etc/nginx/mime.types", os.path.join(self.run, "mime.types"))
            text = NGINX.format(run=self.run, port=port, site=site, lines=lines)
            command = ["nginx", "-c", config, "-e", f"{self.run}/error.log"]
        else:
            user = "User nobody\nGroup nogroup" if os.getuid() == 0 else ""
            text = APACHE.format(run=self.run, port=port, site=site, lines=lines, user=user)
            command = ["apache2", "-f", config, "-DFOREGROUND"]
        with open(config, "w", encoding="utf-8") as f:
            f.write(text)
        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 30
        while True:
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                break
            except OSError:
                if self.process.poll() is not None or time.monotonic() > deadline:
                    self.stop()
                    raise ServerError(f"{kind} did not listen on {port} within 30 s:\n"
                                      + self.error_log())
                time.sleep(0.1)

    def error_log(self):
        try:
            with open(os.path.join(self.run, "error.log"), encoding="utf-8") as f:
                return f.read()[-4000:]
        except OSError:
            return ""

    def requests(self):
        """What was sent so far: [(path within the folder, status, bytes, type), ...]."""
        # Apache and nginx write a request's line once it has been sent whole.
        with open(os.path.join(self.run, "access.log"), encoding="utf-8") as f:
            entries = [re.fullmatch(r'(\S+) (\d+) (\d+) "(.*)"', line.rstrip("\n"))
                       for line in f]
        return [(m[1].removeprefix("/tsifryanka"), m[2], int(m[3]), m[4]) for m in entries if m]

    def stop(self):
        end(self.process)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        shutil.rmtree(self.run, ignore_errors=True)
