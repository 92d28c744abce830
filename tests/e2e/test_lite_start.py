# SPDX-License-Identifier: MIT
"""The lite program starts with its window focused and no taskbar button,
and Escape ends it from any control but the memo, which has the keyboard
first and keeps Escape."""

import os

from xsession import LITE_TITLE, XSession, check, wait_exit

MESSAGE = os.environ["MESSAGE_BIN"]

with XSession() as x:
    program = x.start([MESSAGE])
    window = x.wait_window(LITE_TITLE)
    x.wait_for(lambda: x.active_window() == window, "the window to take the focus")
    state = x.net_wm_state(window)
    check("_NET_WM_STATE_SKIP_TASKBAR" in state, f"taskbar button shown: {state}")
    x.key(window, "shift+Tab", "Escape")
    code = wait_exit(program)
    check(code == 0, f"exit code {code}")
print("1 passed, 0 failed")
