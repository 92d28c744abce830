#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Unattended launch: time from exec of `message /c<file with Delay=FALSE>`
and of `message --text` to the box being mapped, beside `zenity --info` and
a bare Qt dialog, in the same run. Needs zenity. Usage: bench/launch.py [build folder] [runs]"""

import os
import sys
import tempfile
import time

from xmeasure import MapWatcher, XSession, median, stop

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9

with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "msg.cfg")
    with open(path, "w", newline="") as out:
        out.write("[Message1]\r\nText=The server goes down at noon.\r\nType=2\r\n"
                  "Delay=FALSE\r\nTime=0\r\nButtons=OK\r\n")
    programs = {
        "message /c": ([os.path.join(build, "lite", "message"), "/c" + path], "Information"),
        "message --text": ([os.path.join(build, "lite", "message"),
                            "--text", "The server goes down at noon."], "Information"),
        "bare Qt dialog": ([os.path.join(build, "bench", "bench_reference_box")], "Reference Box"),
        "zenity --info": (["zenity", "--info", "--title=Zenity Box",
                           "--text=The server goes down at noon."], "Zenity Box"),
    }
    with XSession() as x:
        watcher = MapWatcher(x)
        results = {name: [] for name in programs}
        for _ in range(runs):
            for name, (command, title) in programs.items():
                started = time.time()
                process = x.start(command)
                results[name].append((watcher.next_map(title) - started) * 1000)
                stop(process)
        watcher.close()

print(f"{'program':<18}{'exec to box mapped, ms (median)':>34}")
for name, samples in results.items():
    print(f"{name:<18}{median(samples):>34.1f}")
ours, direct, bare, zenity = (median(results[name]) for name in programs)
print(f"message is {ours / bare:.2f}x the bare Qt dialog (target <= 1.5x) and "
      f"{ours / zenity:.2f}x zenity (target < 1x)")
print(f"message --text is {direct / bare:.2f}x the bare Qt dialog and "
      f"{direct / zenity:.2f}x zenity")
