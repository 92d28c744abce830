# SPDX-License-Identifier: MIT
"""An X server of a test's own, with a window manager, and the few ways a
person meets the programs in it: window titles, keys, window properties."""

import os
import re
import shutil
import subprocess
import tempfile
import time


class XSession:
    def __init__(self, width=1280, height=1024, window_manager=True):
        self.size = f"{width}x{height}x24"
        self.window_manager = window_manager
        self.display = None
        self._server = None
        self._wm = None
        self._home = None

    def __enter__(self):
        read_fd, write_fd = os.pipe()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", self.size, "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            self.display = ":" + pipe.readline().strip()
        self._home = tempfile.mkdtemp(prefix="tarvolet-e2e-")
        if not self.window_manager:
            return self
        self._wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env(),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            self.wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.xprop("-root"),
                          "the window manager to start")
        except AssertionError:
            self._wm.kill()
            raise AssertionError("openbox did not start: " + self._wm.communicate()[1])
        return self

    def __exit__(self, *exc):
        for process in (self._wm, self._server):
            if process and process.poll() is None:
                process.terminate()
                process.wait(10)
        shutil.rmtree(self._home, ignore_errors=True)

    def env(self, **extra):
        env = {k: v for k, v in os.environ.items() if not k.startswith("QT_QPA")}
        env.update(DISPLAY=self.display, HOME=self._home, LC_ALL="C.UTF-8",
                   XDG_RUNTIME_DIR=self._home)
        env.update(extra)
        return env

    def start(self, args, cwd=None, **env):
        """Starts a program in this X server as a person would."""
        return subprocess.Popen(args, cwd=cwd, env=self.env(**env),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def run(self, *args):
        return subprocess.run(args, env=self.env(), capture_output=True, text=True).stdout

    def xprop(self, *args):
        return self.run("xprop", *args)

    @staticmethod
    def wait_for(condition, what, timeout=15.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            result = condition()
            if result:
                return result
            time.sleep(0.02)
        raise AssertionError(f"timed out waiting for {what}")

    def windows(self, title):
        """The mapped windows whose title is exactly `title`, but for the
        one-pixel window of an unattended start."""
        out = self.run("xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(title) + "$")
        return [int(w) for w in out.split() if self.size_of(int(w))[0] > 1]

    def size_of(self, window):
        out = self.run("xdotool", "getwindowgeometry", str(window))
        match = re.search(r"Geometry: (\d+)x(\d+)", out)
        return (int(match[1]), int(match[2])) if match else (0, 0)

    def wait_window(self, title, timeout=15.0):
        return self.wait_for(lambda: (self.windows(title) or [None])[0],
                             f"a window titled {title!r}", timeout)

    def wait_no_window(self, title, timeout=15.0):
        self.wait_for(lambda: not self.windows(title), f"no window titled {title!r}", timeout)

    def net_wm_state(self, window):
        out = self.xprop("-id", str(window), "_NET_WM_STATE")
        return set(re.findall(r"_NET_WM_STATE_\w+", out))

    def title(self, window):
        return self.run("xdotool", "getwindowname", str(window)).strip()

    def active_window(self):
        out = self.run("xdotool", "getactivewindow").strip()
        return int(out) if out else None

    def activate(self, window):
        """Brings a window to the front with the keyboard focus in it."""
        if self.active_window() == window:
            return
        self.run("xdotool", "windowactivate", str(window))
        self.wait_for(lambda: self.active_window() == window, f"window {window} to be active")
        time.sleep(0.1)  # the program's own focus handling follows the activation

    def key(self, window, *keys):
        """Types keys into a window, brought to the front first."""
        self.activate(window)
        self.run("xdotool", "key", "--clearmodifiers", "--delay", "30", *keys)
        time.sleep(0.15)  # let the program handle them before the next step

    def type(self, window, text):
        self.activate(window)
        self.run("xdotool", "type", "--delay", "20", text)

    def click(self, window, x, y):
        """Clicks at a point of the window's client area."""
        self.activate(window)
        self.run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")

    def screenshot(self, path):
        self.run("import", "-window", "root", path)


def wait_exit(process, timeout=15.0):
    """The exit code of a program that should end by itself now."""
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        raise AssertionError("the program did not end")


def check(condition, message):
    if not condition:
        raise AssertionError(message)
