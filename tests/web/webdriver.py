# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Firefox and WebKit driven over W3C WebDriver, as Chromium is over DevTools in devtools.py,
with the same page methods the tests use. Firefox ESR speaks WebDriver BiDi itself, on a
WebSocket (Debian's python3-websockets); WebKitGTK's MiniBrowser is driven through its
WebKitWebDriver over plain HTTP, in an Xvfb display of its own, as it has no headless mode.
Both listen on 127.0.0.1 only, and both turn the same input actions into trusted events, which
the page's program takes as a pupil's mouse and keys."""

import glob
import json
import os
import re
import select
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

from processes import end

# The elements Qt mirrors the window's controls into, behind its screens' shadow roots, each
# with the role and the name a screen reader is given: what the tests in Chromium read from
# its accessibility tree, read here from the page itself.
CONTROLS = """
[...document.querySelectorAll("#qt-shadow-container")].flatMap(host =>
    [...host.shadowRoot.querySelectorAll("button, input, textarea, [role]")])
.filter(e => !e.classList.contains("hidden-visually-read-by-screen-reader"))
.map(e => {
    const box = e.getBoundingClientRect();
    const role = e.getAttribute("role") || { BUTTON: "button", TEXTAREA: "textbox" }[e.tagName]
        || { text: "textbox", radio: "radio", checkbox: "checkbox" }[e.type] || e.type;
    return {
        role: { value: role },
        name: { value: (e.getAttribute("aria-label") || e.textContent
                        || e.getAttribute("title") || "").trim() },
        description: { value: e.getAttribute("aria-description") || "" },
        properties: [{ name: "readonly", value: { value: e.hasAttribute("readonly") } }],
        centre: [box.x + box.width / 2, box.y + box.height / 2],
    };
})
"""


class WebDriverError(Exception):
    pass


class ResultLost(WebDriverError):
    """A script's result lost with the document it ran in, as the page replaced it by reloading."""


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Browser:
    """One browser with a profile of its own, ended by its PID with all it started."""

    def __init__(self, window_size=(1280, 900)):
        self.profile = tempfile.mkdtemp(prefix=f"tsifryanka-{self.name}.")
        self.log = open(os.path.join(self.profile, "browser.log"), "w+b")
        self.processes = []
        self.console = []
        try:
            self.connect(window_size)
        except BaseException:
            self.close()
            raise

    def start(self, command, **options):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=self.log,
                                   stderr=self.log, process_group=0, **options)
        self.processes.append(process)
        return process

    def browser_log(self, last=4000):
        """The last characters the browser and its driver printed, or all with LAST None."""
        self.log.flush()
        self.log.seek(0)
        text = self.log.read().decode(errors="replace")
        return text if last is None else text[-last:]

    def wait_in_log(self, pattern, what, timeout=60):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = re.search(pattern, self.browser_log(last=None))
            if found:
                return found
            if any(process.poll() is not None for process in self.processes):
                break
            time.sleep(0.1)
        raise WebDriverError(f"{what}: not within {timeout} s:\n{self.browser_log()}")

    def close(self):
        try:
            self.quit()
        except Exception:  # not connected, or gone already: its processes are ended below
            pass
        for process in reversed(self.processes):
            end(process, group=True)
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def pump(self, seconds=0.0):
        time.sleep(seconds)

    def new_page(self):
        return Page(self)


class Firefox(Browser):
    """Headless Firefox ESR, spoken to over WebDriver BiDi."""

    name = "firefox"

    def connect(self, window_size):
        # Only here, so that the other engines' tests do without python3-websockets.
        from websockets.sync.client import connect

        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            prefs.write('user_pref("intl.accept_languages", "ru-RU, ru");\n')
        self.start(
            ["firefox-esr", "--headless", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port=0", f"--width={window_size[0]}",
             f"--height={window_size[1]}", "about:blank"],
            env={**os.environ, "LANG": "ru_RU.UTF-8", "LANGUAGE": "ru"},
        )
        address = self.wait_in_log(r"WebDriver BiDi listening on (ws://\S+)",
                                   "firefox's WebDriver BiDi address")[1]
        self.socket = connect(address + "/session", max_size=None, open_timeout=30)
        self.next_id = 0
        self.send("session.new", capabilities={})
        self.send("session.subscribe", events=["log.entryAdded"])
        self.context = self.send("browsingContext.getTree")["contexts"][0]["context"]
        self.send("browsingContext.setViewport", context=self.context,
                  viewport={"width": window_size[0], "height": window_size[1]})

    def send(self, method, timeout=60, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        deadline = time.monotonic() + timeout
        while True:
            try:
                message = json.loads(self.socket.recv(timeout=max(deadline - time.monotonic(), 0)))
            except TimeoutError:
                raise WebDriverError(f"no answer to {method} within {timeout} s") from None
            if message.get("id") == self.next_id:
                if message.get("type") == "error":
                    raise WebDriverError(f"{method}: {message['error']}: {message['message']}")
                return message["result"]
            if message.get("method") == "log.entryAdded":
                self.console.append(message["params"].get("text") or "")

    def quit(self):
        self.send("session.end", timeout=10)
        self.socket.close()

    def navigate(self, url):
        self.send("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def script(self, expression, timeout):
        result = self.send("script.evaluate", timeout=timeout, expression=expression,
                           target={"context": self.context}, awaitPromise=True)
        if result["type"] == "exception":
            raise WebDriverError(result["exceptionDetails"]["text"])
        return result["result"].get("value")

    def actions(self, actions):
        self.send("input.performActions", context=self.context, actions=actions)
        self.send("input.releaseActions", context=self.context)


class WebKit(Browser):
    """WebKitGTK's MiniBrowser, started by WebKitWebDriver in a display of its own."""

    name = "webkit"

    def connect(self, window_size):
        # libwebkit2gtk-4.1-0 keeps it in the folder of the machine's architecture.
        minibrowser = glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser")
        if not minibrowser:
            raise WebDriverError("no MiniBrowser installed (Debian's package: webkitgtk-webdriver)")
        read_display, write_display = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_display), "-nolisten", "tcp",
                    "-screen", "0", f"{window_size[0] + 200}x{window_size[1] + 200}x24"],
                   pass_fds=(write_display,))
        os.close(write_display)
        # Xvfb writes its display's number once it takes clients.
        with os.fdopen(read_display) as displayfd:
            ready, _, _ = select.select([displayfd], [], [], 30)
            display = displayfd.readline().strip() if ready else ""
        if not display:
            raise WebDriverError("Xvfb gave no display within 30 s:\n" + self.browser_log())
        port = free_port()
        # No session bus here for GTK's accessibility bridge to look for.
        driver = self.start(["WebKitWebDriver", f"--port={port}", "--host=127.0.0.1"],
                            env={**os.environ, "DISPLAY": f":{display}", "LANG": "ru_RU.UTF-8",
                                 "LANGUAGE": "ru", "NO_AT_BRIDGE": "1"})
        self.url = f"http://127.0.0.1:{port}"
        deadline = time.monotonic() + 30
        while True:
            try:
                self.session = self.request("POST", "/session", {"capabilities": {"alwaysMatch": {
                    "webkitgtk:browserOptions": {"binary": minibrowser[0],
                                                 "args": ["--automation"]}}}})["sessionId"]
                break
            except (urllib.error.URLError, ConnectionError):
                # Ended, as where another program took the port in the meantime.
                if time.monotonic() > deadline or driver.poll() is not None:
                    raise WebDriverError("WebKitWebDriver gave no session within 30 s:\n"
                                         + self.browser_log()) from None
                time.sleep(0.1)
        self.url += f"/session/{self.session}"
        self.request("POST", "/timeouts", {"script": 300_000, "pageLoad": 60_000})
        self.request("POST", "/window/rect", {"width": window_size[0], "height": window_size[1]})

    def request(self, method, path, body=None, timeout=60):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.url + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as answer:
                return json.load(answer)["value"]
        except urllib.error.HTTPError as error:
            value = json.load(error)["value"]
            raise WebDriverError(f"{method} {path}: {value['error']}: {value['message']}") from None

    def quit(self):
        self.request("DELETE", "", timeout=10)

    def navigate(self, url):
        self.request("POST", "/url", {"url": url})

    def script(self, expression, timeout):
        try:
            return self.request("POST", "/execute/sync", {"script": f"return {expression}",
                                                          "args": []}, timeout=timeout)
        except WebDriverError as error:
            if "Could not parse script result" in str(error):
                raise ResultLost(str(error)) from None
            raise

    def actions(self, actions):
        self.request("POST", "/actions", {"actions": actions})
        self.request("DELETE", "/actions")


class Page:
    """The browser's one tab, with the methods of devtools.Page that the tests use."""

    def __init__(self, browser):
        self.browser = browser

    def open(self, url):
        """Navigates and waits for the document's load, or says why it did not load."""
        try:
            self.browser.navigate(url)
        except WebDriverError as error:
            return str(error)
        return None

    def evaluate(self, expression, timeout=30):
        """EXPRESSION's value, awaited, through JSON as both protocols hand plain values."""
        text = self.browser.script(
            f"(async () => JSON.stringify(await ({expression})))()", timeout
        )
        return None if text is None else json.loads(text)

    def wait_for(self, expression, timeout=60, what=None):
        """Waits until EXPRESSION is truthy in the page and returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression)
            except ResultLost:
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise WebDriverError(f"{what or expression}: not so within {timeout} s; the "
                                     "page's console:\n" + "\n".join(self.browser.console[-30:]))
            time.sleep(0.1)

    def accessibility_tree(self):
        # A page in the middle of reloading, as into a newer version, has no controls yet.
        try:
            return self.evaluate(CONTROLS)
        except ResultLost:
            return []

    def node_centre(self, node):
        return node["centre"]

    def click_at(self, x, y, button=0):
        self.browser.actions([{"type": "pointer", "id": "mouse",
                               "parameters": {"pointerType": "mouse"}, "actions": [
                                   {"type": "pointerMove", "x": round(x), "y": round(y),
                                    "origin": "viewport"},
                                   {"type": "pointerDown", "button": button},
                                   {"type": "pointerUp", "button": button}]}])

    def right_click_at(self, x, y):
        self.click_at(x, y, button=2)

    def click_node(self, node):
        self.click_at(*self.node_centre(node))

    def type(self, text):
        """Types TEXT key by key, each character one key, as a keyboard does."""
        keys = [{"type": kind, "value": character} for character in text
                for kind in ("keyDown", "keyUp")]
        self.browser.actions([{"type": "key", "id": "keyboard", "actions": keys}])
