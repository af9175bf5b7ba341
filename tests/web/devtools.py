# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Chromium driven over the DevTools protocol, through a pipe: Chromium reads
commands on its descriptor 3 and writes answers and events on 4, each one JSON text ended by
a NUL. Nothing beyond Python's standard library, and no port for another program to reach."""

import base64
import json
import os
import select
import shutil
import subprocess
import tempfile
import time

from processes import end


class DevToolsError(Exception):
    pass


def chromium_program():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise DevToolsError("no chromium installed (Debian's package: chromium)")


class Browser:
    """One Chromium, headless unless its window is to show on the display, with a profile of
    its own, which keeps service workers and their caches for as long as the browser runs.
    Ended by its PID."""

    def __init__(self, extra_flags=(), window_size=(1280, 900), headless=True):
        self.profile = tempfile.mkdtemp(prefix="tsifryanka-chromium.")
        os.mkdir(os.path.join(self.profile, "Default"))
        with open(os.path.join(self.profile, "Default", "Preferences"), "w") as preferences:
            json.dump({"translate": {"enabled": False}, "intl": {"accept_languages": "ru"}},
                      preferences)
        commands_read, self._commands = os.pipe()
        self._answers, answers_write = os.pipe()

        def onto_three_and_four():
            # Both ends first moved above 4, so that neither is closed by the other's dup2.
            high_read, high_write = os.dup(commands_read) + 10, os.dup(answers_write) + 10
            os.dup2(commands_read, high_read)
            os.dup2(answers_write, high_write)
            os.dup2(high_read, 3)
            os.dup2(high_write, 4)

        flags = [
            *(["--headless=new"] if headless else ["--ozone-platform=x11"]),
            "--remote-debugging-pipe",
            f"--user-data-dir={self.profile}",
            f"--window-size={window_size[0]},{window_size[1]}",
            # Root in CI, where Chromium's sandbox will not start.
            "--no-sandbox",
            "--no-first-run",
            "--no-default-browser-check",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--lang=ru",
            # A page in Russian in a browser that may speak English, as Debian 12's does without
            # its translations: no offer to translate it, which a screen reader would read out
            # first, and no keyring to ask a password of.
            "--disable-features=Translate",
            "--password-store=basic",
            "--force-renderer-accessibility",
            *extra_flags,
        ]
        self.log = open(os.path.join(self.profile, "chromium.log"), "wb")
        self.process = subprocess.Popen(
            # An app's window (--app=URL) is the browser's one window.
            [chromium_program(), *flags,
             *([] if any(f.startswith("--app=") for f in flags) else ["about:blank"])],
            stdin=subprocess.DEVNULL,
            stdout=self.log,
            stderr=self.log,
            preexec_fn=onto_three_and_four,
            pass_fds=(3, 4),
            env={**os.environ, "LANG": "ru_RU.UTF-8", "LANGUAGE": "ru"},
        )
        os.close(commands_read)
        os.close(answers_write)
        self._buffer = b""
        self._next_id = 0
        self._events = []
        self.console = []

    def close(self):
        end(self.process)
        for fd in (self._commands, self._answers):
            try:
                os.close(fd)
            except OSError:
                pass
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _read_message(self, deadline):
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            ready, _, _ = select.select([self._answers], [], [], left)
            if not ready:
                return None
            chunk = os.read(self._answers, 1 << 20)
            if not chunk:
                raise DevToolsError("chromium closed its pipe:\n" + self.chromium_log())
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def chromium_log(self):
        self.log.flush()
        with open(self.log.name, "rb") as f:
            return f.read().decode(errors="replace")[-4000:]

    def _note(self, event):
        if event.get("method") == "Runtime.consoleAPICalled":
            args = event["params"]["args"]
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif event.get("method") == "Runtime.exceptionThrown":
            details = event["params"]["exceptionDetails"]
            self.console.append(
                "exception: " + details.get("exception", {}).get("description", details["text"])
            )
        self._events.append(event)

    def send(self, method, session=None, timeout=30, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self._commands, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            answer = self._read_message(deadline)
            if answer is None:
                raise DevToolsError(f"no answer to {method} within {timeout} s")
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise DevToolsError(f"{method}: {answer['error']}")
                return answer.get("result", {})
            self._note(answer)

    def pump(self, seconds=0.0):
        """Takes in the events that arrived, waiting up to SECONDS for more."""
        deadline = time.monotonic() + seconds
        while True:
            event = self._read_message(deadline)
            if event is None:
                return
            self._note(event)

    def take_events(self, method):
        taken = [e["params"] for e in self._events if e.get("method") == method]
        self._events = [e for e in self._events if e.get("method") != method]
        return taken

    def page_at(self, url, timeout=60):
        """The page the browser opened at URL itself, as an app's window, once it is there."""
        deadline = time.monotonic() + timeout
        while True:
            for target in self.send("Target.getTargets")["targetInfos"]:
                if target["type"] == "page" and target["url"].startswith(url):
                    session = self.send("Target.attachToTarget", targetId=target["targetId"],
                                        flatten=True)["sessionId"]
                    return Page(self, target["targetId"], session)
            if time.monotonic() > deadline:
                raise DevToolsError(f"the browser opened no page at {url} within {timeout} s")
            self.pump(0.1)

    def new_page(self):
        target = self.send("Target.createTarget", url="about:blank")["targetId"]
        session = self.send("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        return Page(self, target, session)


class Page:
    """One tab. Every method waits for its answer; the page's console is kept in
    browser.console."""

    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session
        for domain in ("Page", "Runtime", "Network", "Accessibility", "DOM"):
            self.send(f"{domain}.enable")

    def send(self, method, timeout=30, **params):
        return self.browser.send(method, session=self.session, timeout=timeout, **params)

    def close(self):
        self.browser.send("Target.closeTarget", targetId=self.target)

    def open(self, url, timeout=60):
        """Navigates and waits for the document's load event, or for the error page."""
        self.browser.take_events("Page.loadEventFired")
        result = self.send("Page.navigate", url=url)
        if result.get("errorText"):
            return result["errorText"]
        deadline = time.monotonic() + timeout
        while not self.browser.take_events("Page.loadEventFired"):
            if time.monotonic() > deadline:
                raise DevToolsError(f"{url} did not load within {timeout} s")
            self.browser.pump(0.1)
        return None

    def evaluate(self, expression, timeout=30):
        result = self.send(
            "Runtime.evaluate",
            timeout=timeout,
            expression=expression,
            returnByValue=True,
            awaitPromise=True,
        )
        if "exceptionDetails" in result:
            raise DevToolsError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=60, what=None):
        """Waits until EXPRESSION is truthy in the page and returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise DevToolsError(
                    f"{what or expression}: not so within {timeout} s; the page's console:\n"
                    + "\n".join(self.browser.console[-30:])
                )
            self.browser.pump(0.1)

    def click_at(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.send(
                "Input.dispatchMouseEvent",
                type=kind,
                x=x,
                y=y,
                button="left" if kind != "mouseMoved" else "none",
                buttons=1 if kind == "mousePressed" else 0,
                clickCount=1,
            )

    def tap_at(self, x, y):
        """A finger's tap, in the page's CSS pixels; returns once the page has drawn a frame after
        it, as a pupil sees what the tap did before the next one."""
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.evaluate("new Promise(drawn => requestAnimationFrame(() => requestAnimationFrame(drawn)))")

    def emulate(self, width, height, scale, touch):
        """The screen of a device: its viewport in CSS pixels, its device pixel ratio, and a touch
        screen or a mouse. A page reads whether it has touch points as it loads."""
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=touch)
        self.send("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=5)

    def right_click_at(self, x, y):
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind in ("mousePressed", "mouseReleased"):
            self.send(
                "Input.dispatchMouseEvent",
                type=kind,
                x=x,
                y=y,
                button="right",
                buttons=2 if kind == "mousePressed" else 0,
                clickCount=1,
            )

    def node_centre(self, node):
        """The centre of an accessibility node's element on the page, in CSS pixels."""
        quad = self.send("DOM.getBoxModel", backendNodeId=node["backendDOMNodeId"])["model"][
            "border"
        ]
        return (quad[0] + quad[4]) / 2, (quad[1] + quad[5]) / 2

    def node_box(self, node):
        """An accessibility node's element on the page: left, top, width, height in CSS pixels."""
        quad = self.send("DOM.getBoxModel", backendNodeId=node["backendDOMNodeId"])["model"][
            "border"
        ]
        return quad[0], quad[1], quad[4] - quad[0], quad[5] - quad[1]

    def click_node(self, node):
        """Clicks the middle of the control an accessibility node stands for."""
        self.click_at(*self.node_centre(node))

    def press_node(self, node):
        """Presses an accessibility node's element as a screen reader does: its click()."""
        remote = self.send("DOM.resolveNode", backendNodeId=node["backendDOMNodeId"])["object"]
        self.send(
            "Runtime.callFunctionOn",
            objectId=remote["objectId"],
            functionDeclaration="function() { this.click(); }",
        )

    def key(self, key, code=None, virtual=0, text=None):
        """One key pressed and released; TEXT is what it types, if anything."""
        down = {"type": "keyDown", "key": key, "code": code or key, "windowsVirtualKeyCode": virtual}
        if text:
            down["text"] = text
            down["unmodifiedText"] = text
        self.send("Input.dispatchKeyEvent", **down)
        self.send(
            "Input.dispatchKeyEvent",
            type="keyUp",
            key=key,
            code=code or key,
            windowsVirtualKeyCode=virtual,
        )

    def type(self, text):
        """Types TEXT key by key, Cyrillic as well as digits, as a keyboard does."""
        for character in text:
            if character.isdigit():
                self.key(character, f"Digit{character}", ord(character), character)
            elif character == "-":
                self.key("-", "Minus", 189, "-")
            else:
                self.key(character, "", 0, character)

    def insert_text(self, text):
        """Puts TEXT in as an input method does, with no key events."""
        self.send("Input.insertText", text=text)

    def enter(self):
        self.key("Enter", "Enter", 13, "\r")

    def accessibility_tree(self):
        return self.send("Accessibility.getFullAXTree")["nodes"]

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def installability_errors(self):
        return self.send("Page.getInstallabilityErrors")["installabilityErrors"]

    def offline(self, offline=True):
        self.send(
            "Network.emulateNetworkConditions",
            offline=offline,
            latency=0,
            downloadThroughput=-1,
            uploadThroughput=-1,
        )

    def keep_memories(self):
        """From the next document on, keeps every WebAssembly memory its modules export, so
        that memories_byte_length() finds them though the page keeps none in reach."""
        self.send("Page.addScriptToEvaluateOnNewDocument", source=KEEP_MEMORIES)

    def memories_byte_length(self):
        return self.evaluate("window.wasmMemories.map(m => m.buffer.byteLength)")


# Every instance, however the page makes it, passes through one of these.
KEEP_MEMORIES = """
(() => {
    window.wasmMemories = [];
    const keep = instance => {
        for (const value of Object.values(instance.exports))
            if (value instanceof WebAssembly.Memory) window.wasmMemories.push(value);
        return instance;
    };
    for (const name of ["instantiate", "instantiateStreaming"]) {
        const original = WebAssembly[name];
        if (!original) continue;
        WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then(result =>
            (keep(result.instance ?? result), result));
    }
})();
"""


def node_name(node):
    return node.get("name", {}).get("value", "")


def node_role(node):
    return node.get("role", {}).get("value", "")


def find_nodes(nodes, name=None, role=None):
    return [
        n
        for n in nodes
        if not n.get("ignored")
        and (name is None or node_name(n) == name)
        and (role is None or node_role(n) == role)
    ]
