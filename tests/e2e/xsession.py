# SPDX-License-Identifier: MIT
"""An X server of a test's own, with a window manager, and the few ways a
person meets the programs in it: window titles, keys, window properties."""

import glob
import os
import re
import select
import shutil
import subprocess
import tempfile
import time

# How long one start of the window manager may take on a loaded machine.
WM_START_SECONDS = 45

# A box that comes unasked (at the end of a wait, from an unattended launch)
# ignores keys and clicks for its first half second on screen, and takes
# them after one second at the latest.
INPUT_HOLD_SECONDS = 1.0


# The title of the window that shows a window manager is ready.
PROBE_TITLE = "tarvolet-e2e-probe"
# The versions the build gives the programs, as their windows and --version
# show them (CTest passes them; the package's test takes them from the
# installed programs).
LITE_VERSION = os.environ["TARVOLET_LITE_VERSION_TEXT"]
CLASSIC_VERSION = os.environ["TARVOLET_CLASSIC_VERSION_TEXT"]
LITE_TITLE = f"Tarvolet Lite v{LITE_VERSION}"
CLASSIC_TITLE = f"Tarvolet v{CLASSIC_VERSION}"

# The window managers a session can run, by name: those of LXQt and LXDE,
# Xfce, IceWM, KDE Plasma on X11, and the GNOME family (GNOME on X11, GNOME
# Flashback, MATE). Each without compositing, which Xvfb cannot give, and
# without a session manager.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "icewm": ["icewm"],
    "kwin_x11": ["kwin_x11", "--replace"],
    "mutter": ["mutter", "--x11", "--replace", "--sm-disable"],
    "metacity": ["metacity", "--replace", "--sm-disable", "--no-composite"],
    "marco": ["marco", "--replace", "--sm-disable", "--no-composite"],
}

# The window managers that want a session bus of their own: xfwm4 of
# Debian 13 reaches its settings daemon there, the others register their
# names and would otherwise fail to start or start a bus that outlives the
# session.
WANT_BUS = {"xfwm4", "kwin_x11", "mutter", "metacity", "marco"}

# What a window manager needs in its environment besides the session's:
# KWin would try OpenGL compositing, which Xvfb cannot give.
WM_ENVIRONMENT = {"kwin_x11": {"KWIN_COMPOSE": "N"}}

# What a desktop starts before its window manager, by the name the window
# manager's session bus knows it by: KWin 6 (Debian 13) takes its
# shortcuts, Alt+Tab among them, from kglobalacceld, which Plasma starts
# from its autostart folder, and the bus cannot start for it. KWin 5 has
# the bus start its own.
WM_COMPANIONS = {"kwin_x11": ("org.kde.kglobalaccel", "/usr/lib/*/libexec/kglobalacceld")}


class XSession:
    """wm: run openbox (True, the window manager of LXQt and LXDE), another
    of WINDOW_MANAGERS by name, or none at all (False), as on a bare X server
    or a kiosk, where nothing hands the focus around.

    monitors: how many monitors side by side split the screen, as
    `xrandr --setmonitor` splits one X screen over two monitors. Xvfb does not
    take such a split, so a session of more than one runs Xephyr, which does,
    inside Xvfb; `self.monitors` holds each one's x, y, width and height."""

    def __init__(self, width=1280, height=1024, wm=True, monitors=1):
        self.size = f"{width}x{height}x24"
        self.wm = "openbox" if wm is True else wm
        self.monitors = _side_by_side(width, height, monitors)
        self.display = None
        self._server = None
        self._nested = None
        self._wm = None
        self._bus = None
        self._companion = None
        self._home = None

    def __enter__(self):
        # -noreset: the server would otherwise reset whenever its last
        # client leaves, and refuse the next one for a moment.
        self._server, self.display = _start_server(
            ["Xvfb", "-screen", "0", self.size, "-nolisten", "tcp", "-noreset"])
        self._home = tempfile.mkdtemp(prefix="tarvolet-e2e-")
        # A session that fails to come up takes down what it has started.
        try:
            if len(self.monitors) > 1:
                self._nested, self.display = _start_server(
                    ["Xephyr", "-screen", self.size.rsplit("x", 1)[0], "-nolisten", "tcp",
                     "-noreset"], DISPLAY=self.display)
                self._split_screen()
            # The server switches to the keymap of the XTEST keyboard at the
            # first synthetic key and tells every client so; a window manager
            # then grabs its keys afresh, and a key that comes meanwhile (the
            # first Alt+Tab) is lost. One key before the window manager
            # starts settles the map.
            self.run("xdotool", "key", "shift")
            if self.wm:
                self._start_wm()
        except BaseException:
            self.__exit__()
            raise
        return self

    def _start_wm(self):
        """Starts the window manager and waits until it has announced itself
        on the root window; a start that fails is tried once more."""
        self._start_companion()
        reports = []
        for attempt in (1, 2):
            log_path = os.path.join(self._home, f"{self.wm}-{attempt}.log")
            with open(log_path, "w") as log:
                # The root window's property changes, one line each, as they come.
                spy = subprocess.Popen(["stdbuf", "-oL", "xprop", "-root", "-spy"],
                                       env=self.env(), stdout=subprocess.PIPE)
                try:
                    lines = Lines(spy.stdout)
                    first = self._spy_listens(spy, lines)
                    self._wm = subprocess.Popen(WINDOW_MANAGERS[self.wm], env=self._wm_env(),
                                                stdout=log, stderr=subprocess.STDOUT)
                    if self._announced(first, lines) and self._manages():
                        return
                finally:
                    spy.kill()
                    spy.wait()
            if self._wm.poll() is None:
                self._wm.kill()
            self._wm.wait()
            with open(log_path) as log:
                output = log.read().strip() or "(no output)"
            reports.append(f"attempt {attempt}, exit status {self._wm.returncode}: {output}")
        raise AssertionError(f"{self.wm} did not start within "
                             f"{WM_START_SECONDS} s, twice:\n" + "\n".join(reports))

    def _manages(self):
        """Whether the window manager takes new windows on: openbox announces
        itself before it is ready, and a window mapped in that moment stays
        unmanaged for good. A small window of the harness is tried until one
        is taken on, and then waited out; False when none is taken on before
        the time runs out."""
        deadline = time.monotonic() + WM_START_SECONDS
        while time.monotonic() < deadline and self._wm.poll() is None:
            probe = subprocess.Popen(["xmessage", "-title", PROBE_TITLE, "-geometry",
                                      "60x20+0+0", "probe"], env=self.env(),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                window = self.wait_for(self._managed_probe, "the window manager", timeout=3.0)
            except AssertionError:
                continue
            finally:
                probe.kill()
                probe.wait()
            self.wait_for(lambda: window not in self._clients(),
                          "the window manager to let the probe go")
            return True
        return False

    def _clients(self):
        """The windows that the window manager lists as managed."""
        listed = self.xprop("-root", "_NET_CLIENT_LIST").partition("#")[2]
        return {int(window, 16) for window in re.findall(r"0x[0-9a-f]+", listed)}

    def _managed_probe(self):
        """The probe window once the window manager has taken it on."""
        for window in self.run("xdotool", "search", "--name", f"^{PROBE_TITLE}$").split():
            if "window state: Normal" in self.xprop("-id", window, "WM_STATE"):
                return int(window)
        return None

    def _split_screen(self):
        """Names a monitor for each part of the screen; the first takes the
        screen's output, the others have none, as on a projector's split."""
        millimetres = lambda pixels: round(pixels * 25.4 / 96)
        for number, (left, top, width, height) in enumerate(self.monitors):
            self.run("xrandr", "--setmonitor", f"monitor-{number + 1}",
                     f"{width}/{millimetres(width)}x{height}/{millimetres(height)}+{left}+{top}",
                     "default" if number == 0 else "none")
        listed = self.run("xrandr", "--listmonitors")
        if not listed.startswith(f"Monitors: {len(self.monitors)}"):
            raise AssertionError(f"the screen did not split: {listed}")

    def move_pointer(self, monitor):
        """Puts the pointer well inside a monitor, as a person looking at it
        would."""
        left, top, width, height = self.monitors[monitor]
        self.run("xdotool", "mousemove", str(left + width // 2), str(top + height // 3))

    def _start_companion(self):
        """Starts what the desktop starts before the window manager, where
        it is installed, and waits until it is on the bus."""
        name, pattern = WM_COMPANIONS.get(self.wm, (None, None))
        found = glob.glob(pattern) if pattern else []
        if not found or self._companion:
            return
        env = self._wm_env()
        self._companion = subprocess.Popen(found[:1], env=env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)

        def on_bus():
            check(self._companion.poll() is None,
                  f"{found[0]} ended with status {self._companion.returncode}")
            return subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
                env=env, capture_output=True, text=True).stdout.rstrip().endswith("true")
        self.wait_for(on_bus, f"{name} on the window manager's bus", timeout=WM_START_SECONDS)

    def _wm_env(self):
        """A window manager of WANT_BUS gets a bus of its own, which ends
        with the session and takes whatever started on it along."""
        extra = WM_ENVIRONMENT.get(self.wm, {})
        if self.wm not in WANT_BUS:
            return self.env(**extra)
        if self._bus is None:
            self._bus = subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                stdout=subprocess.PIPE, text=True, env=self.env())
            self._bus_address = self._bus.stdout.readline().strip()
        return self.env(DBUS_SESSION_BUS_ADDRESS=self._bus_address, **extra)

    def _spy_listens(self, spy, lines):
        """Waits until the spy reports a change of our own, which shows that
        it listens; returns that report."""
        deadline = time.monotonic() + WM_START_SECONDS
        line = None
        while line is None and spy.poll() is None and time.monotonic() < deadline:
            self.xprop("-root", "-f", "TARVOLET_E2E", "8s", "-set", "TARVOLET_E2E", "1")
            line = lines.next(0.5)
        return line

    def _announced(self, first, lines):
        """Whether the window manager set its check window before the time
        ran out."""
        deadline = time.monotonic() + WM_START_SECONDS
        line = first
        while not (line or "").startswith("_NET_SUPPORTING_WM_CHECK(WINDOW): window id"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or self._wm.poll() is not None:
                return False
            line = lines.next(min(1.0, remaining))  # a second at most: it may have died
        return True

    def __exit__(self, *exc):
        for process in (self._wm, self._companion, self._bus, self._nested, self._server):
            if process and process.poll() is None:
                process.terminate()
                process.wait(10)
        shutil.rmtree(self._home, ignore_errors=True)

    def env(self, **extra):
        # No session bus of the caller's: xfwm4 would start its settings
        # daemon on it, which outlives the session. The programs speak English, whatever language
        # the tests were started in, unless a test asks for another.
        env = {k: v for k, v in os.environ.items()
               if not k.startswith("QT_QPA") and k not in ("DBUS_SESSION_BUS_ADDRESS", "LANGUAGE")}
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
        one-pixel window of an unattended start and, under a window manager,
        for windows it has not taken on as clients: mutter 48 (Debian 13)
        draws each frame in a window of its own that carries the client's
        title."""
        out = self.run("xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(title) + "$")
        found = [int(w) for w in out.split() if self.size_of(int(w))[0] > 1]
        if self.wm:
            found = [w for w in found if "window state:" in self.xprop("-id", str(w), "WM_STATE")]
        return found

    def size_of(self, window):
        return self.geometry_of(window)[2:]

    def geometry_of(self, window):
        """x, y, width and height of a window's client area on the screen."""
        out = self.run("xdotool", "getwindowgeometry", str(window))
        place = re.search(r"Position: (-?\d+),(-?\d+)", out)
        size = re.search(r"Geometry: (\d+)x(\d+)", out)
        if not (place and size):
            return (0, 0, 0, 0)
        return (int(place[1]), int(place[2]), int(size[1]), int(size[2]))

    def wait_window(self, title, timeout=15.0):
        return self.wait_for(lambda: (self.windows(title) or [None])[0],
                             f"a window titled {title!r}", timeout)

    def wait_window_seen(self, title, timeout=15.0):
        """Waits for a window; returns it and the moment of the last look that
        did not find it yet. The window came after that moment for sure,
        however long each look takes on a loaded machine."""
        deadline = time.monotonic() + timeout
        absent = time.time()
        while time.monotonic() < deadline:
            looked = time.time()
            found = self.windows(title)
            if found:
                return found[0], absent
            absent = looked
            time.sleep(0.02)
        raise AssertionError(f"timed out waiting for a window titled {title!r}")

    def wait_unasked(self, title, timeout=15.0):
        """Waits for a box that comes unasked, and then until it takes keys."""
        window = self.wait_window(title, timeout)
        self.sit_out_hold()
        return window

    @staticmethod
    def sit_out_hold():
        """Lets the input hold of a box that has just come pass, as a person
        reads the box before answering it."""
        time.sleep(INPUT_HOLD_SECONDS)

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

    def focused_window(self):
        """The window that has the keyboard, with or without a window manager."""
        out = self.run("xdotool", "getwindowfocus").strip()
        return int(out) if out.isdigit() else None

    def wait_focus(self, window, what="the window"):
        """Waits until `window` has the keyboard, and with a window manager
        is also the active window."""
        def focused():
            if self.focused_window() != window:
                return False
            return not self.wm or self.active_window() == window
        self.wait_for(focused, f"{what} ({window}) to have the keyboard")

    def press(self, *keys):
        """Types keys into whichever window has the keyboard, as a person who
        does not click first."""
        self.run("xdotool", "key", "--clearmodifiers", "--delay", "30", *keys)

    def activate(self, window):
        """Brings a window to the front and waits until it has the keyboard.
        A window that has just come may be listed as active before the
        keyboard has followed, and a request that comes while the window
        manager still takes the window on may be dropped (Debian 13's
        window managers at times drop it): it is made again each second
        until the keyboard is there."""
        asked = [float("-inf")]

        def focused():
            if self.focused_window() == window and (not self.wm or self.active_window() == window):
                return True
            if time.monotonic() - asked[0] >= 1:
                self.run("xdotool", "windowactivate" if self.wm else "windowfocus", str(window))
                asked[0] = time.monotonic()
            return False
        self.wait_for(focused, f"the window ({window}) to have the keyboard")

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


def _side_by_side(width, height, count):
    """x, y, width and height of `count` monitors that share a screen."""
    part = width // count
    return [(number * part, 0, part, height) for number in range(count)]


def _start_server(command, **env):
    """Starts an X server and waits until it takes clients; returns the
    process and its display."""
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(command[:1] + ["-displayfd", str(write_fd)] + command[1:],
                              pass_fds=(write_fd,), env={**os.environ, **env},
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.wait()
        raise AssertionError(f"{command[0]} did not start (exit status {server.returncode})")
    return server, ":" + number


class Lines:
    """Lines of a pipe, each awaited with a time limit."""

    def __init__(self, pipe):
        self._fd = pipe.fileno()
        self._buffer = b""

    def next(self, timeout):
        """The next line, or None when none came in `timeout` seconds or the
        pipe has closed."""
        deadline = time.monotonic() + max(timeout, 0)
        while b"\n" not in self._buffer:
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not select.select([self._fd], [], [], remaining)[0]:
                return None
            chunk = os.read(self._fd, 4096)
            if not chunk:
                return None
            self._buffer += chunk
        line, self._buffer = self._buffer.split(b"\n", 1)
        return line.decode(errors="replace")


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
