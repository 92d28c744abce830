#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The wait before the box: processor use of `message /c<file>` waiting for a
clock time 30 s ahead, beside a naive loop that processes events and reads
the clock without sleeping and a bare Qt loop that only wakes every 250 ms,
and how late the box is mapped after its time.
Usage: bench/wait.py [build folder] [runs]"""

import os
import sys
import tempfile
import time

from xmeasure import MapWatcher, XSession, cpu_seconds, median, stop

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
message = os.path.join(build, "lite", "message")
busy = os.path.join(build, "bench", "bench_reference_busy_wait")
AHEAD = int(os.environ.get("AHEAD", "30"))


def cpu_share(pid, seconds):
    """Processor time over `seconds` of wall-clock time, in % of one processor."""
    before, started = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - before) / (time.monotonic() - started)


def run_message(x, watcher, folder):
    target = int(time.time()) + AHEAD
    path = os.path.join(folder, "msg.cfg")
    with open(path, "w", newline="") as out:
        out.write("[Message1]\r\nText=Time is up\r\nType=2\r\nDelay=TRUE\r\n"
                  f"Time={time.strftime('%H:%M:%S', time.localtime(target))}\r\nButtons=OK\r\n")
    process = x.start([message, "/c" + path])
    time.sleep(2)  # past start-up, into the wait
    share = cpu_share(process.pid, target - time.time() - 2)
    mapped = watcher.next_map("Information")
    stop(process)
    return share, (mapped - target) * 1000


with XSession() as x, tempfile.TemporaryDirectory() as folder:
    watcher = MapWatcher(x)
    references = {}
    for mode in ("busy", "timer"):
        reference = x.start([busy, str(AHEAD), mode])
        time.sleep(2)
        references[mode] = cpu_share(reference.pid, 10)
        stop(reference)
    samples = [run_message(x, watcher, folder) for _ in range(runs)]
    watcher.close()

shares = [s[0] for s in samples]
late = [s[1] for s in samples]
print(f"{'waiting':<22}{'CPU % of one processor':>24}")
print(f"{'message (median)':<22}{median(shares):>24.3f}")
print(f"{'naive polling loop':<22}{references['busy']:>24.1f}")
print(f"{'bare 250 ms Qt wakes':<22}{references['timer']:>24.3f}")
print(f"box mapped after its time over {runs} runs: median {median(late):.1f} ms, "
      f"worst {max(late):.1f} ms (targets: CPU < 0.1 %, median <= 15 ms, worst <= 50 ms)")
