# SPDX-License-Identifier: MIT
"""Measuring programs from outside in an X server of our own: when their
windows are mapped, and what they cost in memory and processor time."""

import os
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from xsession import XSession  # noqa: E402


class MapWatcher:
    """Notes the moment each new top-level window is managed: the window
    manager adds it to _NET_CLIENT_LIST as it maps it."""

    def __init__(self, x):
        self._x = x
        self._spy = subprocess.Popen(
            ["stdbuf", "-oL", "xprop", "-spy", "-root", "_NET_CLIENT_LIST"],
            env=x.env(), stdout=subprocess.PIPE, text=True)
        self._known = None
        self._events = []
        self._lock = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()
        with self._lock:
            self._lock.wait_for(lambda: self._known is not None, 5)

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
        deadline = time.monotonic() + timeout
        while True:
            with self._lock:
                left = deadline - time.monotonic()
                if not self._lock.wait_for(lambda: self._events, max(left, 0)):
                    raise RuntimeError(f"no window {title or ''} was mapped")
                mapped, window = self._events.pop(0)
            if title is None or self._x.title(int(window, 16)) == title:
                return mapped

    def close(self):
        self._spy.terminate()


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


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
