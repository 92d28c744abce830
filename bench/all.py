#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every start-up and waiting figure of `message` beside bare Qt programs, in
one interleaved run, as medians of the per-round ratios:

- map time, from exec to the window mapped, with no window manager and under
  openbox: the compose window beside a bare Qt window with about as many
  controls, the unattended box (`message /c`, no delay) beside a bare
  QMessageBox program;
- while waiting 30 s for a box 40 s ahead, beside a bare Qt program that
  sleeps on one timer with its box built ahead (and, for scale, the same
  building its box only a second before its moment, and a bare Qt loop that
  wakes every 250 ms): resident memory, processor time, wake-ups a second
  (context switches of all threads);
- lateness: how long after its moment the box is mapped, 10 s and 40 s ahead.

Usage: bench/all.py [build folder] [map rounds] [wait rounds]"""

import os
import sys
import tempfile
import time

from xmeasure import (MapWatcher, XSession, median, process_cpu_seconds, rss_kib, stop,
                      wake_ups)

build = sys.argv[1] if len(sys.argv) > 1 else "build"
map_rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 11
wait_rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
MESSAGE = os.path.join(build, "lite", "message")


def reference(name):
    return os.path.join(build, "bench", "bench_reference_" + name)


def cfg(folder, name, delay, when):
    path = os.path.join(folder, name)
    with open(path, "w", newline="") as out:
        out.write(f"[Message1]\r\nText=The server goes down at noon.\r\nType=2\r\n"
                  f"Delay={delay}\r\nTime={when}\r\nButtons=OK\r\n")
    return path


# The programs run in the language of the caller's session (LANG=de_DE.UTF-8
# bench/all.py), not the English of the test sessions; the bare references
# load no translation in any.
LANGUAGE_SETTINGS = {name: os.environ.get(name, "")
                     for name in ("LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE")}


def map_ms(x, watcher, command, title):
    started = time.time()
    process = x.start(command, **LANGUAGE_SETTINGS)
    mapped = watcher.next_map(title)
    stop(process)
    return (mapped - started) * 1000


def map_pairs(folder):
    box = cfg(folder, "now.cfg", "FALSE", "0")
    return {
        "compose window": (([MESSAGE], "Tarvolet Lite v1.05"),
                           ([reference("window")], "Reference Window")),
        "unattended box": (([MESSAGE, "/c" + box], "Information"),
                           ([reference("message_box")], "Reference Message")),
    }


def map_round(sessions, pairs, round_number, ratios, times):
    for wm, (x, watcher) in sessions.items():
        for what, (ours, bare) in pairs.items():
            # Who goes first alternates, so neither always meets a warm cache.
            order = (ours, bare) if round_number % 2 == 0 else (bare, ours)
            measured = {id(program): map_ms(x, watcher, *program) for program in order}
            key = (what, wm)
            times.setdefault(key, ([], []))
            times[key][0].append(measured[id(ours)])
            times[key][1].append(measured[id(bare)])
            ratios.setdefault(key, []).append(measured[id(ours)] / measured[id(bare)])


def wait_round(x, watcher, folder, ahead, measure_for):
    """Starts `message` and the bare waiting programs (3 s apart, so that
    their boxes do not meet) for a moment `ahead` seconds on; measures them
    while they wait, for `measure_for` seconds, and how late each box maps."""
    target = int(time.time()) + ahead
    when = time.strftime("%H:%M:%S", time.localtime(target))
    programs = {
        "message": (x.start([MESSAGE, "/c" + cfg(folder, "wait.cfg", "TRUE", when)]),
                    target, "Information"),
        "bare timer": (x.start([reference("wait"), str(target + 3), "ahead"]), target + 3,
                       "Reference Due"),
    }
    if measure_for:
        programs["bare timer, box later"] = (
            x.start([reference("wait"), str(target + 6)]), target + 6, "Reference Due")
        programs["bare 250 ms loop"] = (
            x.start([reference("busy_wait"), str(ahead), "timer"]), None, None)
    figures = {}
    if measure_for:
        time.sleep(4)  # past start-up, into the wait
        before = {n: (process_cpu_seconds(p.pid), wake_ups(p.pid)) for n, (p, _, _) in
                  programs.items()}
        started = time.monotonic()
        time.sleep(measure_for)
        elapsed = time.monotonic() - started
        for name, (process, _, _) in programs.items():
            cpu, wakes = before[name]
            figures[name] = {
                "rss": rss_kib(process.pid) / 1024,
                "cpu": 100 * (process_cpu_seconds(process.pid) - cpu) / elapsed,
                "wakes": (wake_ups(process.pid) - wakes) / elapsed,
            }
    for name, (process, due, title) in programs.items():
        if title:
            figures.setdefault(name, {})["late"] = (watcher.next_map(title) - due) * 1000
    for process, _, _ in programs.values():
        stop(process)
    return figures


def main():
    with XSession(wm=False) as bare_x, XSession() as box_x, \
            tempfile.TemporaryDirectory() as folder:
        sessions = {"no WM": (bare_x, MapWatcher(bare_x)), "openbox": (box_x, MapWatcher(box_x))}
        pairs = map_pairs(folder)
        ratios, times = {}, {}
        for _ in range(2):  # warm the file cache for all alike
            map_round(sessions, pairs, 0, {}, {})
        waits = []
        for number in range(max(map_rounds, wait_rounds)):
            if number < map_rounds:
                map_round(sessions, pairs, number, ratios, times)
            if number < wait_rounds:
                _, watcher = sessions["openbox"]
                waits.append((wait_round(box_x, watcher, folder, 40, 30),
                              wait_round(box_x, watcher, folder, 10, 0)))
        for _, watcher in sessions.values():
            watcher.close()
    report(ratios, times, waits)


def report(ratios, times, waits):
    print(f"load average at the end: {os.getloadavg()[0]:.2f} {os.getloadavg()[1]:.2f} "
          f"on {os.cpu_count()} processors; {len(next(iter(ratios.values())))} map rounds, "
          f"{len(waits)} wait rounds")
    print(f"\n{'map time (ms, medians)':<32}{'message':>10}{'bare Qt':>10}{'ratio':>8}")
    for (what, wm), samples in ratios.items():
        ours, bare = times[(what, wm)]
        print(f"{what + ', ' + wm:<32}{median(ours):>10.1f}{median(bare):>10.1f}"
              f"{median(samples):>7.2f}x")
    long_waits = [w[0] for w in waits]
    print(f"\n{'waiting 30 s (medians)':<24}{'RSS MiB':>10}{'CPU %':>10}{'wake-ups/s':>12}")
    for name in ("message", "bare timer", "bare timer, box later", "bare 250 ms loop"):
        rows = [w[name] for w in long_waits]
        print(f"{name:<24}{median([r['rss'] for r in rows]):>10.1f}"
              f"{median([r['cpu'] for r in rows]):>10.4f}"
              f"{median([r['wakes'] for r in rows]):>12.2f}")
    rss = median([w["message"]["rss"] / w["bare timer"]["rss"] for w in long_waits])
    print(f"RSS while waiting: {rss:.2f}x the bare timer program (box built ahead)")
    print(f"\n{'box mapped after its moment (ms)':<36}{'message':>16}{'bare timer':>16}")
    for index, ahead in ((1, 10), (0, 40)):
        ours = [w[index]["message"]["late"] for w in waits]
        bare = [w[index]["bare timer"]["late"] for w in waits]
        print(f"{f'{ahead} s ahead, median (worst)':<36}"
              f"{f'{median(ours):.1f} ({max(ours):.1f})':>16}"
              f"{f'{median(bare):.1f} ({max(bare):.1f})':>16}")


if __name__ == "__main__":
    main()
