# SPDX-License-Identifier: MIT
"""The classic program: its taskbar button at each moment, the About window,
the box that OK and Enter bring, the caret line breaks, and its end."""

import os
import tempfile
import time

from xsession import CLASSIC_TITLE, LITE_TITLE, XSession, check, wait_exit

CLASSIC = os.environ["CLASSIC_BIN"]
LITE = os.environ["MESSAGE_BIN"]
TITLE = CLASSIC_TITLE
SKIP = "_NET_WM_STATE_SKIP_TASKBAR"
LITE_CLIENT_HEIGHT = 379  # below the menu bar


def visible_windows(x, program):
    return x.run("xdotool", "search", "--onlyvisible", "--pid", str(program.pid)).split()


def has_button(x, window):
    return SKIP not in x.net_wm_state(window)


def wait_button(x, window, shown, what):
    x.wait_for(lambda: has_button(x, window) == shown,
               f"the taskbar button of {what} to be {'shown' if shown else 'hidden'}")


def snapshot(x, window, folder, name):
    """The pixels of a window's client area."""
    path = os.path.join(folder, name + ".ppm")
    x.run("import", "-window", str(window), path)
    with open(path, "rb") as image:
        return image.read()


def start(x):
    program = x.start([CLASSIC, "/cmsg.cfg", "--ignored"])  # the command line means nothing
    window = x.wait_window(TITLE)
    check(not has_button(x, window), "a taskbar button when the main window is first shown")
    return program, window


def about_and_preview(x, folder):
    program, window = start(x)
    about = []
    for _ in range(2):
        x.key(window, "alt+a")
        about.append(x.wait_window("About Tarvolet"))
        wait_button(x, window, True, "the main window under About")
        x.key(about[-1], "Escape")  # no cancel button: the window stays
        check(x.windows("About Tarvolet") == [about[-1]], "Escape closed the About window")
        about.append(snapshot(x, about[-1], folder, f"about{len(about)}"))
        x.key(about[-2], "Return")
        x.wait_no_window("About Tarvolet")
    check(about[0] != about[2], "the second About is not a new window")
    check(about[1] == about[3], "the second About window looks different from the first")
    check(has_button(x, window), "the taskbar button went with the About window")

    x.key(window, "alt+p")
    box = x.wait_window("Error")
    check(has_button(x, box), "no taskbar button for the Preview box")
    x.key(box, "alt+F4")
    x.wait_no_window("Error")
    check(has_button(x, window), "the taskbar button went with the Preview box")
    x.key(window, "Escape")
    check(wait_exit(program) == 0, "exit code after Escape")


def enter_commits(x, folder):
    """Enter in the text field is OK; the box shows LF CR as one line break,
    as the lite edition shows its memo's line break."""
    program, window = start(x)
    x.type(window, "a^b")
    x.key(window, "Return")
    x.wait_no_window(TITLE)
    box = x.wait_window("Error")
    check(has_button(x, box), "no taskbar button for the final box")
    classic_box = snapshot(x, box, folder, "classic_box")
    x.key(box, "alt+F4")
    check(wait_exit(program) == 0, "exit code after the box")

    lite = x.start([LITE])
    window = x.wait_window(LITE_TITLE)
    menu = x.size_of(window)[1] - LITE_CLIENT_HEIGHT
    x.click(window, 8 + 16 + 20, 8 + 48 + 20 + menu)  # into the memo
    x.type(window, "a")
    x.key(window, "Return")
    x.type(window, "b")
    x.key(window, "alt+p")
    box = x.wait_window("Error")
    lite_box = snapshot(x, box, folder, "lite_box")
    x.key(box, "alt+F4")
    x.key(window, "alt+F4")  # the memo keeps Escape
    check(wait_exit(lite) == 0, "exit code of the lite program")
    check(classic_box == lite_box, "a^b looks different from the lite edition's two lines")


def ok_waits_without_windows(x):
    while time.localtime().tm_sec > 50:  # the picker's seconds do not wrap
        time.sleep(1)
    while time.time() % 1 > 0.3:  # the picker's second then is most likely the start's
        time.sleep(0.05)
    before = time.time()
    program, window = start(x)
    after = time.time()  # the picker took the time of day in between
    x.key(window, "alt+k")  # "O&K": the box gets an OK button
    x.click(window, 8 + 16 + 6, 232 + 88 + 6)  # "Display Message at:"
    x.click(window, 8 + 48 + 61, 232 + 108 + 6)  # the picker's seconds
    x.key(window, *["Up"] * 4)
    x.click(window, 384 + 30, 16 + 12)  # OK
    x.wait_no_window(TITLE)
    check(not visible_windows(x, program), "a window while waiting")
    box, absent = x.wait_window_seen("Error", timeout=20)
    came = time.time()
    earliest, latest = int(before) + 4, int(after) + 4 + 0.3
    check(came >= earliest, f"the box came {earliest - came:.2f} s before its second")
    check(absent <= latest, f"no box yet {absent - latest + 0.3:.2f} s after its second")
    check(has_button(x, box), "no taskbar button for the final box")
    x.sit_out_hold()
    x.key(box, "Return")
    check(wait_exit(program) == 0, "exit code after the box")


with XSession() as x, tempfile.TemporaryDirectory() as folder:
    about_and_preview(x, folder)
    enter_commits(x, folder)
    ok_waits_without_windows(x)
print("3 passed, 0 failed")
