# SPDX-License-Identifier: MIT
"""Measuring programs from outside in an X server of our own: when their
windows are mapped, and what they cost in memory and processor time."""

import os
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))


def _ask_versions(build):
    """The versions the windows' titles show, which CTest gives the tests
    from the build: here asked of the built programs (the build folder is
    each script's first argument)."""
    for name, program in (("LITE", ("lite", "message")),
                          ("CLASSIC", ("classic", "message-classic"))):
        variable = f"TARVOLET_{name}_VERSION_TEXT"
        path = os.path.join(build, *program)
        if variable not in os.environ and os.access(path, os.X_OK):
            printed = subprocess.run([path, "--version"], capture_output=True,
                                     text=True).stdout.split()
            os.environ[variable] = printed[-1] if printed else ""
        os.environ.setdefault(variable, "")


_ask_versions(next((a for a in sys.argv[1:] if not a.startswith("-")), "build"))
from xsession import LITE_TITLE, XSession  # noqa: E402,F401  (LITE_TITLE for the scripts)


class MapWatcher:
    """Notes the moment each new top-level window is managed: the window
    manager adds it to _NET_CLIENT_LIST as it maps it. Without a window
    manager, the moment the program maps it (MapNotify on the root)."""

    def __init__(self, x):
        self._x = x
        self._events = []
        self._lock = threading.Condition()
        if x.wm:
            self._spy = subprocess.Popen(
                ["stdbuf", "-oL", "xprop", "-spy", "-root", "_NET_CLIENT_LIST"],
                env=x.env(), stdout=subprocess.PIPE, text=True)
            self._known = None
            threading.Thread(target=self._read, daemon=True).start()
        else:
            self._spy = subprocess.Popen(
                ["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                env=x.env(), stdout=subprocess.PIPE, text=True)
            self._known = set()
            threading.Thread(target=self._read_map_notify, daemon=True).start()
            time.sleep(0.3)  # xev selects its events after it has started
        with self._lock:
            self._lock.wait_for(lambda: self._known is not None, 5)

    def _read_map_notify(self):
        mapping = False
        for line in self._spy.stdout:
            now = time.time()
            if line.startswith("MapNotify"):
                mapping = True
            elif mapping and "window 0x" in line:
                mapping = False
                window = line.split("window ")[1].split(",")[0]
                with self._lock:
                    self._events.append((now, window))
                    self._lock.notify_all()

    def _read(self):
        for line in self._spy.stdout:
            now = time.time()
            windows = set(line.split("#")[-1].replace(",", " ").split()) if "#" in line else set()
            with self._lock:
                if self._known is not None:
                    for window in windows - self._known:
                        self._events.append((now, window))
                self._known = windows
                self._lock.notify_all()

    def next_map(self, title=None, timeout=90):
        """The wall-clock time at which the next new window (titled `title`,
        when given) was mapped."""
        return self.next_mapped(title, timeout)[0]

    def next_mapped(self, title=None, timeout=90):
        """(wall-clock time, window id) of the next new window mapped (titled
        `title`, when given)."""
        deadline = time.monotonic() + timeout
        while True:
            with self._lock:
                left = deadline - time.monotonic()
                if not self._lock.wait_for(lambda: self._events, max(left, 0)):
                    raise RuntimeError(f"no window {title or ''} was mapped")
                mapped, window = self._events.pop(0)
            if title is None or self._x.title(int(window, 16)) == title:
                return mapped, int(window, 16)

    def close(self):
        self._spy.terminate()


class SessionBus:
    """A session bus of its own, as every desktop session has one: without
    any, each Qt program that looks for one autolaunches its own."""

    def __enter__(self):
        self._daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork",
                                         "--print-address=1"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)
        self.address = self._daemon.stdout.readline().strip()
        return self

    def __exit__(self, *exc):
        stop(self._daemon)


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def _threads(pid):
    return [os.path.join(f"/proc/{pid}/task", tid) for tid in os.listdir(f"/proc/{pid}/task")]


def process_cpu_seconds(pid):
    """Processor time of all threads of a process so far, to the nanosecond."""
    total = 0
    for task in _threads(pid):
        with open(os.path.join(task, "schedstat")) as schedstat:
            total += int(schedstat.read().split()[0])
    return total / 1e9


def wake_ups(pid):
    """Context switches of all threads of a process so far: each time one of
    them went to sleep or was put aside, so about one per wake-up."""
    total = 0
    for task in _threads(pid):
        with open(os.path.join(task, "status")) as status:
            for line in status:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    total += int(line.split()[1])
    return total


def cpu_seconds(pid):
    """Processor time of a process so far, to the nanosecond (schedstat),
    where /proc/<pid>/stat counts only whole clock ticks."""
    with open(f"/proc/{pid}/schedstat") as schedstat:
        return int(schedstat.read().split()[0]) / 1e9


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


def stop(process):
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
