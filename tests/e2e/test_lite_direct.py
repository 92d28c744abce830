# SPDX-License-Identifier: MIT
"""message --text ...: the box straight from a script, its wait, the word of
the button that closed it, and the values the program refuses."""

import os
import subprocess
import time

from xsession import XSession, check, wait_exit

MESSAGE = os.environ["MESSAGE_BIN"]
SKIP = "_NET_WM_STATE_SKIP_TASKBAR"


def visible_windows(x, process):
    return x.run("xdotool", "search", "--onlyvisible", "--pid", str(process.pid)).split()


def box(x, parameters, caption, timeout=5.0):
    """Starts `message` with these parameters; the process and its box, the
    only window the program maps."""
    process = x.start([MESSAGE, *parameters])
    window = x.wait_unasked(caption, timeout=timeout)
    check(visible_windows(x, process) == [str(window)],
          f"{parameters}: other windows than the box")
    check(SKIP in x.net_wm_state(window), f"{parameters}: the box has a taskbar button")
    return process, window


def answer(process):
    """What the script sees once the box is closed."""
    code = wait_exit(process)
    out, err = process.communicate()
    return code, out, err


def each_type(x):
    for kind, caption in (("error", "Error"), ("warning", "Warning"),
                          ("information", "Information"), ("confirmation", "Confirm")):
        process, window = box(x, ["--text", f"A {kind}", "--type", kind], caption)
        x.key(window, "Return")
        check(answer(process) == (0, "OK\n", ""), f"--type {kind}")
    process, window = box(x, ["--text", "Plain"], "Information")  # the default
    x.key(window, "space")
    check(answer(process) == (0, "OK\n", ""), "no --type")


def buttons_in_order(x):
    """The buttons stand in their fixed order whatever order the words come
    in: Tab walks them left to right, and the focused one is pressed."""
    row = ["YES", "NO", "OK", "CANCEL", "ABORT", "RETRY", "IGNORE", "ALL"]
    for tabs, word in enumerate(row):
        process, window = box(x, ["--text", "Which?", "--buttons", "ALL"], "Information")
        x.key(window, *(["Tab"] * tabs), "Return")
        check(answer(process) == (0, word + "\n", ""), f"{tabs} tabs: not {word}")
    process, window = box(x, ["--text", "Which?", "--buttons", "retry abort"], "Information")
    x.key(window, "Return")
    check(answer(process) == (0, "ABORT\n", ""), "Abort stands before Retry")
    process, window = box(x, ["--text", "Which?", "--buttons", "NOYES"], "Information")
    x.key(window, "Escape")
    check(answer(process) == (0, "NO\n", ""), "Escape presses No")


def closed_without_button(x):
    for buttons in ("YES NO", ""):
        process, window = box(x, ["--text", "Close me", "--buttons", buttons], "Information")
        x.key(window, "alt+F4")
        x.wait_no_window("Information")
        check(answer(process) == (1, "", ""), f"Alt+F4 with buttons {buttons!r}")


def when(x):
    process, window = box(x, ["--text", "Now", "--in", "0"], "Information")
    x.key(window, "Return")
    check(answer(process) == (0, "OK\n", ""), "--in 0")

    due = time.time() + 4
    process = x.start([MESSAGE, "--text", "Later", "--at",
                       time.strftime("%H:%M:%S", time.localtime(due))])
    x.wait_for(lambda: time.time() >= due - 1.5, "the waiting to get on")
    check(not x.windows("Information"), "the box came before its time")
    check(not visible_windows(x, process), "a window while waiting")
    window = x.wait_window("Information", timeout=10)
    check(time.time() >= int(due) - 0.05, "the box came before its time")
    x.sit_out_hold()
    x.key(window, "Return")
    check(answer(process) == (0, "OK\n", ""), "--at")


def refused(x):
    for parameters, line in (
            (["--text", "x", "--type", "fatal"],
             "invalid value 'fatal' for --type (error, warning, information or confirmation)"),
            (["--text", "x", "--buttons", "MAYBE"],
             "invalid value 'MAYBE' for --buttons (words of YES NO OK CANCEL HELP ABORT RETRY "
             "IGNORE ALLBTN, or ALL)"),
            (["--text", "x", "--in", "1441"],
             "invalid value '1441' for --in (whole minutes from 0 to 1440)"),
            (["--text", "x", "--at", "25:00"],
             "invalid value '25:00' for --at (a clock time such as 14:30)"),
            (["--text", "x", "--in", "1", "--at", "12:00"], "--in and --at cannot be used together"),
            (["--type", "error"], "option '--text' is missing"),
            (["--text"], "option '--text' needs a value")):
        result = subprocess.run([MESSAGE, *parameters], env=x.env(), capture_output=True,
                                text=True, timeout=15)
        check((result.returncode, result.stdout, result.stderr) == (2, "", f"message: {line}\n"),
              f"{parameters}: {result}")
    check(not x.run("xdotool", "search", "--onlyvisible", "--name", ".").split(),
          "a refused command line mapped a window")


with XSession() as x:
    cases = [each_type, buttons_in_order, closed_without_button, when, refused]
    for case in cases:
        case(x)
print(f"{len(cases)} passed, 0 failed")
