#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Loading a message file: time from exec of `message /c<file>` to its box
being mapped, and the peak resident memory by then, for files of 1 KiB,
1 MiB and 50 MiB with the message's section at their end (the last is no
message file and is refused before it is read), beside the same for the
1 KiB file, all interleaved in one run.
Usage: bench/config_load.py [build folder] [runs]"""

import os
import sys
import tempfile
import time

from xmeasure import MapWatcher, XSession, median, peak_rss_kib, stop

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
message = os.path.join(build, "lite", "message")

SECTION = ("[Message1]\r\nText=The server goes down at noon.\r\nType=2\r\n"
           "Delay=FALSE\r\nTime=0\r\nButtons=OK\r\n").encode()
# Other sections before the message's, as in a file that several tools share.
FILLER = b"[Other%d]\r\n; kept by hand\r\nText=another message\r\nType=1\r\n\r\n"


def write_file(path, size):
    with open(path, "wb") as out:
        written, block = 0, 0
        while written + len(SECTION) < size:
            chunk = FILLER.replace(b"%d", str(block).encode())
            chunk = chunk[:size - len(SECTION) - written]
            out.write(chunk)
            written += len(chunk)
            block += 1
        out.write(SECTION)


def measure(x, watcher, path, caption):
    started = time.time()
    process = x.start([message, "/c" + path])
    mapped = watcher.next_map(caption)
    rss = peak_rss_kib(process.pid) / 1024
    stop(process)
    return (mapped - started) * 1000, rss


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

reference = results["1 KiB (reference)"]
ref_ms = median([s[0] for s in reference])
ref_rss = median([s[1] for s in reference])
print(f"{'file':<20}{'exec to box, ms':>17}{'added ms':>10}{'peak RSS MiB':>14}{'added MiB':>11}")
for name, samples in results.items():
    ms = median([s[0] for s in samples])
    rss = median([s[1] for s in samples])
    print(f"{name:<20}{ms:>17.1f}{ms - ref_ms:>10.1f}{rss:>14.1f}{rss - ref_rss:>11.1f}")
added_ms = median([s[0] for s in results["1 MiB"]]) - ref_ms
added_rss = max(median([s[1] for s in samples]) for samples in results.values()) - ref_rss
print(f"1 MiB adds {added_ms:.1f} ms (target < 50 ms); the largest peak RSS is "
      f"{added_rss:.1f} MiB above the 1 KiB file's (target <= 10 MiB)")
