# SPDX-License-Identifier: MIT
"""Two monitors side by side on one X screen, under several window managers
and none: each window of the programs opens centred on the monitor that
holds the pointer, and a window that the composer opens stays on the
composer's monitor wherever the pointer has gone."""

import os
import re

from xsession import CLASSIC_TITLE, LITE_TITLE, XSession, check, wait_exit

LITE = os.environ["MESSAGE_BIN"]
CLASSIC = os.environ["CLASSIC_BIN"]
SCREEN = (2560, 1024)
FIRST, SECOND = 0, 1

# How far a window's middle may sit from the monitor's middle: window
# managers place a frame a few pixels off the spot asked for (xfwm4 by the
# frame's own size again), the wrong monitor or its edge is hundreds away.
SLACK = 64


def frame_of(x, window):
    """x, y, width and height of a window with its window manager's frame."""
    left, top, width, height = x.geometry_of(window)
    extents = re.findall(r"\d+", x.xprop("-id", str(window), "_NET_FRAME_EXTENTS")
                         .partition("=")[2])
    west, east, north, south = (int(n) for n in extents) if len(extents) == 4 else (0,) * 4
    return (left - west, top - north, width + west + east, height + north + south)


def check_centred(x, window, monitor, what):
    left, top, width, height = frame_of(x, window)
    m_left, m_top, m_width, m_height = x.monitors[monitor]
    middle = (left + width // 2, top + height // 2)
    wanted = (m_left + m_width // 2, m_top + m_height // 2)
    inside = (m_left <= left and left + width <= m_left + m_width
              and m_top <= top and top + height <= m_top + m_height)
    check(inside and all(abs(a - b) <= SLACK for a, b in zip(middle, wanted)),
          f"{x.wm}: {what} stands at {left},{top} {width}x{height} with its frame, "
          f"not in the middle of monitor {monitor + 1} {x.monitors[monitor]}")


def opens_centred(x, key, title, monitor, close="Return"):
    """A window opened by a key comes centred on a monitor and goes again."""
    x.press(key)
    window = x.wait_window(title)
    x.wait_focus(window, title)
    check_centred(x, window, monitor, title)
    x.press(close)
    x.wait_no_window(title)


def lite_composer(x):
    """The composer and its windows on the pointer's monitor; the Save
    dialog and Preview's box stay with the composer when the pointer has
    moved to the other monitor."""
    x.move_pointer(SECOND)
    process = x.start([LITE])
    window = x.wait_window(LITE_TITLE)
    x.wait_focus(window, "the composer")
    check_centred(x, window, SECOND, "the composer")
    opens_centred(x, "F10", "About Tarvolet Lite", SECOND)
    x.wait_focus(window, "the composer after About")
    opens_centred(x, "F1", "How to use .CFG file?", SECOND)
    x.wait_focus(window, "the composer after the help window")
    x.move_pointer(FIRST)
    opens_centred(x, "alt+s", "Save Tarvolet Config File", SECOND, close="Escape")
    x.wait_focus(window, "the composer after the Save dialog")
    opens_centred(x, "alt+p", "Error", SECOND, close="alt+F4")
    x.wait_focus(window, "the composer after Preview")
    x.press("alt+F4")
    check(wait_exit(process) == 0, f"{x.wm}: the composer's exit code")


def script_box(x):
    """A box started from a script comes where the pointer is."""
    x.move_pointer(SECOND)
    process = x.start([LITE, "--text", "On the second monitor", "--buttons", "OK"])
    box = x.wait_unasked("Information")
    check_centred(x, box, SECOND, "the script's box")
    x.wait_focus(box, "the script's box")
    x.press("Return")
    out, _ = process.communicate(timeout=15)
    check(process.returncode == 0 and out == "OK\n", f"{x.wm}: {process.returncode} {out!r}")


def classic_composer(x):
    x.move_pointer(SECOND)
    process = x.start([CLASSIC])
    window = x.wait_window(CLASSIC_TITLE)
    x.wait_focus(window, "the classic composer")
    check_centred(x, window, SECOND, "the classic composer")
    opens_centred(x, "alt+a", "About Tarvolet", SECOND)
    x.wait_focus(window, "the classic composer after About")
    x.press("alt+F4")
    check(wait_exit(process) == 0, f"{x.wm}: the classic composer's exit code")


def main():
    flows = 0
    for wm in ("openbox", "xfwm4", "icewm", False):
        with XSession(*SCREEN, wm=wm, monitors=2) as x:
            for flow in (lite_composer, script_box, classic_composer):
                flow(x)
                flows += 1
    print(f"{flows} passed, 0 failed")


if __name__ == "__main__":
    main()
