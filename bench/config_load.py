#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Loading a message file: time from exec of `message /c<file>` to its box
being mapped, the processor time and the peak resident memory by then
(processor time shows the work added even on a busy machine, where the
wall-clock time varies from run to run), for files of 1 KiB,
1 MiB and 50 MiB with the message's section at their end (the last is no
message file and is refused before it is read), beside the same for the
1 KiB file, all interleaved in one run.
Usage: bench/config_load.py [build folder] [runs]"""

import os
import sys
import tempfile
import time

from xmeasure import MapWatcher, XSession, cpu_seconds, median, peak_rss_kib, stop

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
message = os.path.join(build, "lite", "message")

SECTION = ("[Message1]\r\nText=The server goes down at noon.\r\nType=2\r\n"
           "Delay=FALSE\r\nTime=0\r\nButtons=OK\r\n").encode()
# Other sections before the message's, as in a file that several tools share.
FILLER = b"[Other%d]\r\n; kept by hand\r\nText=another message\r\nType=1\r\n\r\n"


def write_file(path, size):
    """Whole filler blocks, a comment line to make up the size, the section."""
    with open(path, "wb") as out:
        room, block = size - len(SECTION), 0
        while True:
            chunk = FILLER.replace(b"%d", str(block).encode())
            if len(chunk) + 3 > room:
                break
            out.write(chunk)
            room -= len(chunk)
            block += 1
        out.write(b";" + b"-" * (room - 3) + b"\r\n")
        out.write(SECTION)


def measure(x, watcher, path, caption):
    started = time.time()
    process = x.start([message, "/c" + path])
    mapped = watcher.next_map(caption)
    cpu = cpu_seconds(process.pid) * 1000
    rss = peak_rss_kib(process.pid) / 1024
    stop(process)
    return (mapped - started) * 1000, cpu, rss


with tempfile.TemporaryDirectory() as folder:
    files = {}
    for name, size, caption in (("1 KiB (reference)", 1024, "Information"),
                                ("1 KiB", 1024, "Information"),
                                ("1 MiB", 1024 * 1024, "Information"),
                                ("50 MiB (refused)", 50 * 1024 * 1024, "Error")):
        path = os.path.join(folder, name.split()[0] + name.split()[1] + ".cfg")
        if not os.path.exists(path):
            write_file(path, size)
        files[name] = (path, caption)
    with XSession() as x:
        watcher = MapWatcher(x)
        results = {name: [] for name in files}
        for _ in range(runs):  # interleaved, so every file meets the same machine
            for name, (path, caption) in files.items():
                results[name].append(measure(x, watcher, path, caption))
        watcher.close()

def figure(name, column):
    return median([sample[column] for sample in results[name]])


reference = "1 KiB (reference)"
print(f"{'file':<20}{'exec to box, ms':>17}{'added':>8}{'CPU ms':>9}{'added':>8}"
      f"{'peak RSS MiB':>14}{'added':>8}")
for name in results:
    cells = []
    for column in range(3):
        value = figure(name, column)
        cells += [value, value - figure(reference, column)]
    print(f"{name:<20}{cells[0]:>17.1f}{cells[1]:>8.1f}{cells[2]:>9.1f}{cells[3]:>8.1f}"
          f"{cells[4]:>14.1f}{cells[5]:>8.1f}")
added_ms = figure("1 MiB", 0) - figure(reference, 0)
added_cpu = figure("1 MiB", 1) - figure(reference, 1)
added_rss = max(figure(name, 2) for name in results) - figure(reference, 2)
print(f"1 MiB adds {added_ms:.1f} ms to the box ({added_cpu:.1f} ms of processor time; "
      f"target < 50 ms); the largest peak RSS is {added_rss:.1f} MiB above the 1 KiB "
      f"file's (target <= 10 MiB)")
