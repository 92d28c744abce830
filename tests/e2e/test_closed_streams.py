# SPDX-License-Identifier: MIT
"""Started without standard input, output or error (2>&- in a cron line, a
launcher that closes them), the programs still show their windows, say
nothing into the X connection, and end."""

import os
import subprocess

from xsession import CLASSIC_TITLE, XSession, check, wait_exit

MESSAGE = os.environ["MESSAGE_BIN"]
CLASSIC = os.environ["CLASSIC_BIN"]


def start_closed(x, closes, args):
    """Starts the program through a shell that closes the streams named in
    `closes` ("<&-", ">&-", "2>&-") before it runs it."""
    return subprocess.Popen(["/bin/sh", "-c", f'exec "$0" "$@" {closes}', *args],
                            env=x.env(), stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


with XSession() as x:
    # The error of an unattended launch still comes as a box, and the
    # program ends with its code once the box is closed.
    process = start_closed(x, "2>&-", [MESSAGE, "/c/nonexistent/msg.cfg"])
    box = x.wait_unasked("Error")
    x.key(box, "Return")
    check(wait_exit(process) == 3, "/c without standard error: not exit code 3")

    # The direct form's answer goes nowhere, and the program ends.
    process = start_closed(x, "<&- >&-", [MESSAGE, "--text", "No one reads this"])
    box = x.wait_unasked("Information")
    x.key(box, "Return")
    check(wait_exit(process) == 0, "direct form without standard output: not exit code 0")

    # With all three closed, the classic window opens and closes as usual.
    process = start_closed(x, "<&- >&- 2>&-", [CLASSIC])
    window = x.wait_window(CLASSIC_TITLE)
    x.key(window, "alt+F4")
    check(wait_exit(process) == 0, "classic without any standard stream: not exit code 0")
