#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up of the lite program beside a plain Qt window with about as many
controls and the same captions: median time from exec to the main window
being mapped, and peak resident memory.
Usage: bench/startup.py [build folder] [runs]"""

import os
import sys
import time

from xmeasure import MapWatcher, XSession, median, peak_rss_kib, stop

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
programs = {
    "message": [os.path.join(build, "lite", "message")],
    "plain Qt window": [os.path.join(build, "bench", "bench_reference_window")],
}


def measure(x, watcher, command):
    started = time.time()
    process = x.start(command)
    mapped = watcher.next_map()
    time.sleep(0.3)  # let it settle after the first paint
    rss = peak_rss_kib(process.pid)
    stop(process)
    return (mapped - started) * 1000, rss / 1024


with XSession() as x:
    watcher = MapWatcher(x)
    results = {name: [] for name in programs}
    for _ in range(runs):  # interleaved, so both meet the same machine
        for name, command in programs.items():
            results[name].append(measure(x, watcher, command))
    watcher.close()

print(f"{'program':<18}{'map ms (median)':>18}{'peak RSS MiB':>15}")
for name, samples in results.items():
    print(f"{name:<18}{median([s[0] for s in samples]):>18.1f}"
          f"{median([s[1] for s in samples]):>15.1f}")
ours, floor = (results[name] for name in programs)
print(f"ratio: map {median([s[0] for s in ours]) / median([s[0] for s in floor]):.2f}x, "
      f"RSS {median([s[1] for s in ours]) / median([s[1] for s in floor]):.2f}x (target <= 1.25x)")
