#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every start-up and waiting figure of `message` beside bare Qt programs, in
one interleaved run, as medians of the per-round ratios:

- from exec to the window mapped and to its first paint, with no window
  manager and under openbox: the compose window beside a bare Qt window
  with about as many controls and the same English captions, the
  unattended box (`message /c`, no delay) beside a bare QMessageBox
  program;
- while waiting 30 s for a box 40 s ahead, beside a bare Qt program that
  sleeps on one timer with its box built ahead (and, for scale, the same
  building its box only a second before its moment, and a bare Qt loop that
  wakes every 250 ms): resident memory, processor time, wake-ups a second
  (context switches of all threads);
- lateness: how long after its moment the box is mapped, 10 s and 40 s ahead;
- a storm: many `message --at` due at the same second, beside as many bare
  Qt programs that built their box ahead (the floor).

Every program, ours and the references, runs with a session bus of its own
run, as on a desktop. Each figure is printed beside its reference's and as
a ratio to it.

Usage: bench/all.py [build folder] [map rounds] [wait rounds]
                    [--storm-count N] [--storm-lead S] [--storm-rounds R]"""

import argparse
import os
import tempfile
import time

from paint_watch import PaintWatcher
from storm import storm
from xmeasure import (LITE_TITLE, MapWatcher, SessionBus, XSession, median, process_cpu_seconds, rss_kib,
                      stop, wake_ups)

parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
parser.add_argument("build", nargs="?", default="build")
parser.add_argument("map_rounds", nargs="?", type=int, default=11)
parser.add_argument("wait_rounds", nargs="?", type=int, default=3)
parser.add_argument("--storm-count", type=int, default=100, help="boxes due at one second")
parser.add_argument("--storm-lead", type=int, default=30,
                    help="seconds from the start of the last program to the moment")
parser.add_argument("--storm-rounds", type=int, default=2)
options = parser.parse_args()
build = options.build
map_rounds = options.map_rounds
wait_rounds = options.wait_rounds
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
# With the session bus's address, added in main: what every program runs with.
ENV = {name: os.environ.get(name, "") for name in ("LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE")}


def map_ms(x, watchers, command, title):
    """Milliseconds from exec to the window mapped, and to its first paint."""
    maps, paints = watchers
    started = time.time()
    process = x.start(command, **ENV)
    mapped, window = maps.next_mapped(title)
    painted = paints.first_paint(window)
    stop(process)
    return (mapped - started) * 1000, (painted - started) * 1000


def map_pairs(folder):
    box = cfg(folder, "now.cfg", "FALSE", "0")
    return {
        "compose window": (([MESSAGE], LITE_TITLE),
                           ([reference("window")], "Reference Window")),
        "unattended box": (([MESSAGE, "/c" + box], "Information"),
                           ([reference("message_box")], "Reference Message")),
    }


def map_round(sessions, pairs, round_number, ratios, times):
    for wm, (x, watcher, paints) in sessions.items():
        for what, (ours, bare) in pairs.items():
            # Who goes first alternates, so neither always meets a warm cache.
            order = (ours, bare) if round_number % 2 == 0 else (bare, ours)
            measured = {id(program): map_ms(x, (watcher, paints), *program) for program in order}
            for index, moment in enumerate(("map", "first paint")):
                key = (what, wm, moment)
                times.setdefault(key, ([], []))
                times[key][0].append(measured[id(ours)][index])
                times[key][1].append(measured[id(bare)][index])
                ratios.setdefault(key, []).append(
                    measured[id(ours)][index] / measured[id(bare)][index])


def wait_round(x, watcher, folder, ahead, measure_for):
    """Starts `message` and the bare waiting programs (3 s apart, so that
    their boxes do not meet) for a moment `ahead` seconds on; measures them
    while they wait, for `measure_for` seconds, and how late each box maps."""
    target = int(time.time()) + ahead
    when = time.strftime("%H:%M:%S", time.localtime(target))
    programs = {
        "message": (x.start([MESSAGE, "/c" + cfg(folder, "wait.cfg", "TRUE", when)], **ENV),
                    target, "Information"),
        "bare timer": (x.start([reference("wait"), str(target + 3), "ahead"], **ENV),
                       target + 3, "Reference Due"),
    }
    if measure_for:
        programs["bare timer, box later"] = (
            x.start([reference("wait"), str(target + 6)], **ENV), target + 6, "Reference Due")
        programs["bare 250 ms loop"] = (
            x.start([reference("busy_wait"), str(ahead), "timer"], **ENV), None, None)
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
            tempfile.TemporaryDirectory() as folder, SessionBus() as bus:
        ENV["DBUS_SESSION_BUS_ADDRESS"] = bus.address
        sessions = {"no WM": (bare_x, MapWatcher(bare_x), PaintWatcher(bare_x.display)),
                    "openbox": (box_x, MapWatcher(box_x), PaintWatcher(box_x.display))}
        pairs = map_pairs(folder)
        ratios, times = {}, {}
        for _ in range(2):  # warm the file cache for all alike
            map_round(sessions, pairs, 0, {}, {})
        waits = []
        for number in range(max(map_rounds, wait_rounds)):
            if number < map_rounds:
                map_round(sessions, pairs, number, ratios, times)
            if number < wait_rounds:
                _, watcher, _ = sessions["openbox"]
                waits.append((wait_round(box_x, watcher, folder, 40, 30),
                              wait_round(box_x, watcher, folder, 10, 0)))
        storms = []
        for _ in range(options.storm_rounds):
            bare_watcher = sessions["no WM"][1]
            storms.append(storm(bare_x, bare_watcher, MESSAGE, reference("wait"),
                                options.storm_count, options.storm_lead, **ENV))
        for _, watcher, _ in sessions.values():
            watcher.close()
    report(ratios, times, waits)
    report_storms(storms)


def report_storms(storms):
    """Median and worst lateness of each storm's boxes, ours beside the
    floor's; a box mapped before its second counts as early."""
    print(f"\n{options.storm_count} boxes due at one second, no WM (ms after it)"
          f"{'message':>12}{'floor':>10}{'ratio':>8}")
    for number, (ours, bare) in enumerate(storms, 1):
        for what, pick in (("median", median), ("worst", max)):
            print(f"{f'round {number}, {what}':<50}{pick(ours):>12.0f}{pick(bare):>10.0f}"
                  f"{pick(ours) / pick(bare):>7.2f}x")
        early = sum(1 for late in ours if late < 0)
        print(f"{f'round {number}, boxes shown early':<50}{early:>12}"
              f"{sum(1 for late in bare if late < 0):>10}")


def report(ratios, times, waits):
    print(f"load average at the end: {os.getloadavg()[0]:.2f} {os.getloadavg()[1]:.2f} "
          f"on {os.cpu_count()} processors; {len(next(iter(ratios.values())))} map rounds, "
          f"{len(waits)} wait rounds")
    print(f"\n{'from exec (ms, medians)':<44}{'message':>10}{'bare Qt':>10}{'ratio':>8}")
    for (what, wm, moment), samples in ratios.items():
        ours, bare = times[(what, wm, moment)]
        print(f"{f'{what}, {wm}: {moment}':<44}{median(ours):>10.1f}{median(bare):>10.1f}"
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
              f"{f'{median(bare):.1f} ({max(bare):.1f})':>16}"
              f"{median(ours) - median(bare):>+9.1f} ms")


if __name__ == "__main__":
    main()
