# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop for a pupil who listens to the page: an Xvfb display under openbox, a session bus
with the accessibility bus, speech-dispatcher with its sound going nowhere, and the screen
reader Orca, whose debug log says what it speaks ("SPEECH OUTPUT" lines, as in Orca's own
regression tests). Each piece is started, waited for until it is ready, and ended by its PID.
Keys go in through the X server, as a keyboard's do."""

import os
import pty
import re
import shutil
import subprocess
import tempfile
import threading
import time
import tty

from processes import end

PACKAGES = {"Xvfb": "xvfb", "openbox": "openbox", "dbus-daemon": "dbus-daemon",
            "speech-dispatcher": "speech-dispatcher", "orca": "orca", "xdotool": "xdotool",
            "xprop": "x11-utils"}


class SessionError(Exception):
    pass


def wait_for(what, ready, timeout):
    deadline = time.monotonic() + timeout
    while True:
        value = ready()
        if value:
            return value
        if time.monotonic() > deadline:
            raise SessionError(f"{what} within {timeout} s")
        time.sleep(0.05)


def another_orca_runs(but=None):
    """Whether an Orca of this user, other than BUT, runs anywhere on the machine, zombies
    aside."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == but:
            continue
        try:
            with open(f"/proc/{entry}/status") as status:
                fields = dict(line.split(":", 1) for line in status if ":" in line)
        except OSError:
            continue
        if (fields.get("Name", "").strip() == "orca" and not fields.get("State", "").strip()
                .startswith("Z") and fields.get("Uid", "").split()[0] == str(os.getuid())):
            return True
    return False


class Desktop:
    def __init__(self):
        missing = [f"{p} ({package})" for p, package in PACKAGES.items() if not shutil.which(p)]
        if missing:
            raise SessionError("not installed: " + ", ".join(missing))
        self.home = tempfile.mkdtemp(prefix="tsifryanka-ear.")
        self.processes = []
        self.utterances = []
        self.last_line = time.monotonic()
        self.lock = threading.Lock()
        try:
            self._start()
        except BaseException:
            self.close()
            raise

    def _spawn(self, args, name, **kwargs):
        log = open(os.path.join(self.home, name + ".out"), "wb")
        process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=kwargs.pop("stdout", log),
                                   stderr=log, env=kwargs.pop("env", self.env), **kwargs)
        self.processes.append(process)
        return process

    def _start(self):
        read_display, write_display = os.pipe()
        self.env = {"PATH": os.environ["PATH"], "HOME": self.home, "LANG": "C.UTF-8",
                    "GSETTINGS_BACKEND": "memory"}
        self._spawn(["Xvfb", "-displayfd", str(write_display), "-nolisten", "tcp",
                     "-screen", "0", "1280x1024x24"], "xvfb", pass_fds=(write_display,))
        os.close(write_display)
        with os.fdopen(read_display) as printed:
            number = printed.readline().strip()
        if not number:
            raise SessionError("Xvfb printed no display")
        self.env["DISPLAY"] = f":{number}"

        self._spawn(["openbox", "--sm-disable"], "openbox")
        wait_for("openbox did not take the screen", lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True,
            text=True).stdout, 30)

        bus = self._spawn(["dbus-daemon", "--session", "--nofork", f"--address=unix:dir={self.home}",
                           "--print-address=1"], "bus", stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        if not address.startswith("unix:"):
            raise SessionError("the session bus printed no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

        socket = os.path.join(self.home, "speechd.sock")
        with open(os.path.join(self.home, "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "libao"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       "DefaultModule espeak-ng\n")
        # libao's null driver takes the sound and plays it nowhere.
        with open(os.path.join(self.home, ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        self._spawn(["speech-dispatcher", "-s", "-t", "0", "-S", socket, "-C", self.home,
                     "-L", self.home], "speech-dispatcher")
        wait_for("speech-dispatcher did not listen", lambda: os.path.exists(socket), 30)

        # Orca writes its log through Python's buffered files, which would keep the last words
        # back; to a terminal it writes every line at once.
        self.terminal, log_end = pty.openpty()
        tty.setraw(log_end)
        self.log_end = log_end
        threading.Thread(target=self._listen, daemon=True).start()
        # Orca refuses to start while another Orca of the same user runs anywhere on the
        # machine, as that of a test beside this one may: so this one waits its turn, and
        # tries again when another got in first.
        deadline = time.monotonic() + 180
        while True:
            while another_orca_runs() and time.monotonic() < deadline:
                time.sleep(0.2)
            orca = self._spawn(["orca", "--user-prefs", self.home, "--debug-file",
                                os.ttyname(log_end)], "orca",
                               env={**self.env, "SPEECHD_ADDRESS": f"unix_socket:{socket}"})
            try:
                wait_for("Orca did not greet", lambda: self.said(), 60)
                return
            except SessionError:
                if time.monotonic() >= deadline or not another_orca_runs(orca.pid):
                    raise
            end(orca)

    def _listen(self):
        pending, words = b"", None
        while True:
            try:
                chunk = os.read(self.terminal, 4096)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            while b"\n" in pending:
                line, pending = pending.split(b"\n", 1)
                text = line.decode(errors="replace")
                with self.lock:
                    self.last_line = time.monotonic()
                    # Words with line breaks in them run on over the lines after it, up to
                    # the closing quote, which the voice follows in braces.
                    if words is not None:
                        rest, words = text.strip(), words + "\n"
                    elif "SPEECH OUTPUT: '" in text:
                        rest, words = text.split("SPEECH OUTPUT: '", 1)[1], ""
                    else:
                        continue
                    ends = [e for e in (rest.find("'{"), rest.find("' {")) if e >= 0]
                    end = min(ends) if ends else rest.rfind("'")
                    if end < 0:
                        words += rest
                    else:
                        self.utterances.append(words + rest[:end])
                        words = None

    def said(self):
        with self.lock:
            return list(self.utterances)

    def quiet_for(self, seconds):
        with self.lock:
            return time.monotonic() - self.last_line >= seconds

    def activate(self, window_class):
        """Gives the X focus to the newest window of WINDOW_CLASS, as a click on it would."""
        found = wait_for(f"no window of {window_class}", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--class", window_class], env=self.env,
            capture_output=True, text=True).stdout.split(), 60)
        subprocess.run(["xdotool", "windowactivate", "--sync", found[-1]], env=self.env,
                       check=True, timeout=30)

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], env=self.env, check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "50", text], env=self.env, check=True)

    def close(self):
        for process in reversed(self.processes):
            end(process)
        for fd in ("terminal", "log_end"):
            if hasattr(self, fd):
                os.close(getattr(self, fd))
        shutil.rmtree(self.home, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Listener:
    """The pupil's ears: what Orca says after each key, the key pressed only once Orca has
    said all it had to."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.heard_before = 0

    def _wait_for_quiet(self):
        deadline = time.monotonic() + 10
        while not self.desktop.quiet_for(0.4) and time.monotonic() < deadline:
            time.sleep(0.02)
        self.heard_before = len(self.desktop.said())

    def press(self, *keys):
        self._wait_for_quiet()
        self.desktop.key(*keys)

    def type(self, text):
        """Types once Orca has said all it had to: until it has taken the focus on the field
        in, a digit can be taken for one of its own keys, not the page's."""
        self._wait_for_quiet()
        self.desktop.type(text)

    def hear(self, pattern, timeout=20):
        """The first match of PATTERN in what was said since the last key, waiting for it."""
        deadline = time.monotonic() + timeout
        while True:
            for utterance in self.desktop.said()[self.heard_before:]:
                match = re.search(pattern, utterance)
                if match:
                    return match
            if time.monotonic() > deadline:
                return None
            time.sleep(0.02)

    def transcript(self):
        return "Orca said:\n  " + "\n  ".join(self.desktop.said())
