# SPDX-License-Identifier: MIT
"""A storm of boxes: many programs started together, every box due at the
same second (a login script on a terminal server, --all-sessions to every
user, reminders set for the top of the hour). How late each box is mapped
after that second, for `message --at HH:MM:SS` and for its floor, as many
bare Qt programs that built their box before the wait and only map it at
the moment."""

import time

from xmeasure import stop

TITLE = "Storm"


def _lateness(watcher, title, count, due):
    """Seconds after `due` at which each of `count` windows titled `title`
    was mapped, in the order they came."""
    return [watcher.next_map(title) - due for _ in range(count)]


def storm(x, watcher, message, bare, count, lead, **env):
    """One storm of `count` programs of `message` due `lead` seconds after
    the last one started, then one of `bare`. Returns the lateness in ms of
    each box, ours and the floor's."""
    late = {}
    for name in ("message", "bare"):
        due = int(time.time()) + lead
        if name == "message":
            when = time.strftime("%H:%M:%S", time.localtime(due))
            command = [message, "--at", when, "--text", "Time is up", "--title", TITLE]
            title = TITLE
        else:
            command = [bare, str(due), "ahead"]
            title = "Reference Due"
        programs = [x.start(command, **env) for _ in range(count)]
        if time.time() >= due:
            raise RuntimeError(f"{count} programs took longer than {lead} s to start: "
                               "give a longer lead")
        late[name] = [seconds * 1000 for seconds in _lateness(watcher, title, count, due)]
        for program in programs:
            stop(program)
    return late["message"], late["bare"]
