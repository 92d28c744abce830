#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Instructions from exec to the window closed again right after it mapped,
counted by callgrind, for the compose window and the unattended box beside
their bare Qt references, each with the run's own session bus as on a
desktop. Unlike times, the counts repeat on a busy machine.
Keeps the callgrind files in the given folder for callgrind_annotate.
Usage: bench/instructions.py [build folder] [output folder]"""

import os
import re
import sys
import tempfile

from xmeasure import LITE_TITLE, MapWatcher, SessionBus, XSession, stop

build = sys.argv[1] if len(sys.argv) > 1 else "build"
out = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="tarvolet-callgrind-")
os.makedirs(out, exist_ok=True)


def count(x, watcher, name, command, title):
    path = os.path.join(out, f"callgrind.{name}")
    process = x.start(["valgrind", "--tool=callgrind", f"--callgrind-out-file={path}", *command],
                      DBUS_SESSION_BUS_ADDRESS=BUS.address)
    window = watcher.next_mapped(title)[1]
    x.activate(window)
    x.run("xdotool", "key", "--clearmodifiers", "alt+F4")
    try:
        process.wait(60)
    finally:
        stop(process)
    with open(path) as data:
        totals = re.search(r"^(?:summary|totals): (\d+)", data.read(), re.M)
    return int(totals[1])


with XSession() as x, tempfile.TemporaryDirectory() as folder, SessionBus() as BUS:
    box = os.path.join(folder, "now.cfg")
    with open(box, "w", newline="") as cfg:
        cfg.write("[Message1]\r\nText=The server goes down at noon.\r\nType=2\r\n"
                  "Delay=FALSE\r\nTime=0\r\nButtons=OK\r\n")
    watcher = MapWatcher(x)
    bench = os.path.join(build, "bench")
    counts = {
        "message": count(x, watcher, "message", [os.path.join(build, "lite", "message")],
                         LITE_TITLE),
        "bare window": count(x, watcher, "window",
                             [os.path.join(bench, "bench_reference_window")], "Reference Window"),
        "message /c": count(x, watcher, "box",
                            [os.path.join(build, "lite", "message"), "/c" + box], "Information"),
        "bare QMessageBox": count(x, watcher, "message_box",
                                  [os.path.join(bench, "bench_reference_message_box")],
                                  "Reference Message"),
    }
    watcher.close()

print(f"{'program':<20}{'instructions, M':>16}")
for name, instructions in counts.items():
    print(f"{name:<20}{instructions / 1e6:>16.1f}")
print(f"compose window {counts['message'] / counts['bare window']:.2f}x, "
      f"unattended box {counts['message /c'] / counts['bare QMessageBox']:.2f}x; "
      f"callgrind files in {out}")
