# SPDX-License-Identifier: MIT
"""OK: the window goes at once, the box comes at its moment, and closing
the box ends the program."""

import os
import time

from xsession import LITE_TITLE, XSession, check, wait_exit

MESSAGE = os.environ["MESSAGE_BIN"]
TITLE = LITE_TITLE
CLIENT_HEIGHT = 379  # below the menu bar


def control(x, window, left, top):
    """A point inside a control placed at left, top of the window's client area."""
    geometry = x.run("xdotool", "getwindowgeometry", str(window))
    height = int(geometry.split("x")[-1])
    return left + 6, top + 6 + height - CLIENT_HEIGHT


def ok_without_delay(x):
    program = x.start([MESSAGE])
    window = x.wait_window(TITLE)
    x.key(window, "alt+k")  # "O&K": the box gets an OK button
    x.key(window, "Return")
    box = x.wait_unasked("Error")
    check(not x.windows(TITLE), "the main window is still there")
    x.key(box, "Return")
    check(wait_exit(program) == 0, "exit code")


def ok_at_a_clock_time(x):
    """The box comes at the second picked: not before, and not up to a second
    later for milliseconds the picker kept from the start."""
    while time.localtime().tm_sec > 50:  # the picker's seconds do not wrap
        time.sleep(1)
    while time.time() % 1 > 0.3:  # the picker's second then is most likely the start's
        time.sleep(0.05)
    before = time.time()
    program = x.start([MESSAGE])
    window = x.wait_window(TITLE)
    after = time.time()  # the picker took the time of day in between
    x.click(window, *control(x, window, 264 + 16, 192 + 120))  # "Display Message at:"
    x.click(window, *control(x, window, 264 + 48 + 55, 192 + 140))  # the picker's seconds
    x.key(window, *["Up"] * 6)
    x.key(window, "Return")
    x.wait_no_window(TITLE)
    check(not x.windows("Error"), "the box came before its time")
    box = x.wait_window("Error", timeout=20)
    came = time.time()
    earliest, latest = int(before) + 6, int(after) + 6 + 0.3
    check(came >= earliest, f"the box came {earliest - came:.2f} s before its second")
    check(came <= latest, f"the box came {came - latest + 0.3:.2f} s after its second")
    x.sit_out_hold()
    x.key(box, "Escape")  # a box without buttons: Escape leaves it open
    time.sleep(0.3)
    check(program.poll() is None and x.windows("Error"), "Escape closed a box without buttons")
    x.key(box, "alt+F4")
    check(wait_exit(program) == 0, "exit code")


with XSession() as x:
    ok_without_delay(x)
    ok_at_a_clock_time(x)
print("2 passed, 0 failed")
