# SPDX-License-Identifier: MIT
"""A clock time is the clock time of the user's zone: started under a TZ
far from the machine's (Kathmandu, 5 h 45 ahead of UTC, no summer time),
a message for a few seconds from now comes then, neither at once nor hours
later, from the direct form and from a .cfg file through the window's time
picker."""

import datetime
import os
import tempfile
import time
import zoneinfo

from xsession import XSession, check, wait_exit

MESSAGE = os.environ["MESSAGE_BIN"]
ZONE = "Asia/Kathmandu"


def clock_time(moment):
    return datetime.datetime.fromtimestamp(moment, zoneinfo.ZoneInfo(ZONE)).strftime("%H:%M:%S")


def comes_at_its_time(x, parameters):
    due = time.time() + 4
    process = x.start([MESSAGE, *parameters(clock_time(due))], TZ=ZONE)
    x.wait_for(lambda: time.time() >= due - 1.5, "the waiting to get on")
    check(not x.windows("Information"), f"{parameters('T')}: the box came before its time")
    box = x.wait_window("Information", timeout=10)
    check(time.time() >= int(due) - 0.05, f"{parameters('T')}: the box came before its time")
    x.sit_out_hold()
    x.key(box, "Return")
    check(wait_exit(process) == 0, f"{parameters('T')}: exit code")


with XSession() as x, tempfile.TemporaryDirectory() as folder:
    comes_at_its_time(x, lambda at: ["--text", "Tea", "--at", at])

    path = os.path.join(folder, "msg.cfg")

    def from_file(at):
        with open(path, "w", newline="") as out:
            out.write(f"[Message1]\r\nText=Tea\r\nType=2\r\nDelay=TRUE\r\nTime={at}\r\n"
                      "Buttons=OK\r\n")
        return ["/c" + path]

    comes_at_its_time(x, from_file)
print("2 passed, 0 failed")
