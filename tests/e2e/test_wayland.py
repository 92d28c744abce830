# SPDX-License-Identifier: MIT
"""On a Wayland desktop without DISPLAY, each program's window maps on the
compositor (Weston, headless), and nothing the X11-only code does there
draws a warning from Qt."""

import os
import re
import shutil
import subprocess
import tempfile
import threading

from xsession import XSession, check

MESSAGE = os.environ["MESSAGE_BIN"]
CLASSIC = os.environ["CLASSIC_BIN"]


class Weston:
    """A headless Weston with a socket in a runtime folder of its own."""

    def __enter__(self):
        self.runtime = tempfile.mkdtemp(prefix="tarvolet-wayland-")
        self.socket = "tarvolet-0"
        env = self.env()
        log = os.path.join(self.runtime, "weston.log")
        self._server = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={self.socket}",
             "--idle-time=0", f"--log={log}"],
            env={k: v for k, v in env.items() if k != "WAYLAND_DISPLAY"},
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        path = os.path.join(self.runtime, self.socket)
        try:
            XSession.wait_for(lambda: os.path.exists(path) or self._server.poll() is not None,
                              "weston's socket")
        except AssertionError:
            self._server.kill()
            raise
        if self._server.poll() is not None:
            with open(log) as text:
                raise AssertionError("weston did not start: " + text.read())
        return self

    def __exit__(self, *exc):
        self._server.terminate()
        self._server.wait(10)
        shutil.rmtree(self.runtime, ignore_errors=True)

    def env(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY") and not k.startswith("QT_QPA")}
        env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket, LC_ALL="C.UTF-8",
                   HOME=self.runtime)
        return env


class Client:
    """A program on the compositor, with libwayland's log of its requests."""

    # The window's title, then its first buffer on a surface: mapped.
    TITLE = re.compile(r'xdg_toplevel@\d+\.set_title\("(.*)"\)')
    ATTACH = re.compile(r"wl_surface@\d+\.attach\(wl_buffer@\d+")

    def __init__(self, weston, args):
        env = weston.env()
        env["WAYLAND_DEBUG"] = "client"
        self.process = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)
        self.titles = []
        self.mapped = set()
        self.other = []  # what is not libwayland's log
        self._lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        title = None
        for line in self.process.stderr:
            with self._lock:
                if found := self.TITLE.search(line):
                    title = found[1]
                    self.titles.append(title)
                elif self.ATTACH.search(line):
                    if title is not None:
                        self.mapped.add(title)
                elif not re.match(r"\[\s*\d+\.\d+\]", line):
                    self.other.append(line.rstrip())

    def wait_mapped(self, title):
        def mapped():
            check(self.process.poll() is None,
                  f"the program ended with status {self.process.returncode}: {self.other}")
            with self._lock:
                return title in self.mapped
        XSession.wait_for(mapped, f"a window titled {title!r} on Wayland")

    def stop(self):
        self.process.terminate()
        self.process.wait(10)
        with self._lock:
            return list(self.other)


def main():
    results = []
    with Weston() as weston:
        cfg = os.path.join(weston.runtime, "msg.cfg")
        with open(cfg, "w", newline="") as out:
            out.write("[Message1]\r\nText=Hello\r\nType=2\r\nDelay=FALSE\r\nTime=0\r\n"
                      "Buttons=OK\r\n")
        for args, title in (([MESSAGE], "Tarvolet Lite v1.05"),
                            ([MESSAGE, "/c" + cfg], "Information"),
                            ([CLASSIC], "Tarvolet v1.00")):
            client = Client(weston, args)
            try:
                client.wait_mapped(title)
            finally:
                other = client.stop()
            check(not other, f"{' '.join(args)} wrote on Wayland: {other}")
            results.append(title)
    print(f"{len(results)} passed, 0 failed")


main()
