# SPDX-License-Identifier: MIT
"""What a screen reader gets through the desktop's accessibility bus
(AT-SPI): in each window of both programs every control that takes the
keyboard has a name and a role that says what it is, the About links are
links, the box is an alert, and the time field's value is the time it
shows. Prints each window's tree (role, name) as it was read."""

import os
import subprocess

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from xsession import CLASSIC_TITLE, LITE_TITLE, XSession, check, wait_exit  # noqa: E402

LITE = os.environ["MESSAGE_BIN"]
CLASSIC = os.environ["CLASSIC_BIN"]

# Roles that tell nothing about what a control does.
VAGUE = {"unknown", "filler", "panel", "redundant object", "invalid"}


class AccessibilityBus:
    """A session bus of the test's own with the accessibility bus behind it,
    as a desktop session starts them."""

    def __enter__(self):
        self._bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self._bus.stdout.readline().strip()
        check(self.address, "the session bus did not start")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.address
        return self

    def __exit__(self, *exc):
        self._bus.terminate()
        self._bus.wait(10)

    def env(self):
        return {"DBUS_SESSION_BUS_ADDRESS": self.address,
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}


def nodes(node):
    """The node and all below it, each with its depth."""
    stack = [(node, 0)]
    while stack:
        current, depth = stack.pop()
        yield current, depth
        for i in reversed(range(current.get_child_count())):
            child = current.get_child_at_index(i)
            if child is not None:
                stack.append((child, depth + 1))


def window_named(title):
    """The top-level accessible object titled `title`, once a program has
    put it on the bus."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if application is None:
            continue
        for j in range(application.get_child_count()):
            window = application.get_child_at_index(j)
            if window is not None and window.get_name() == title:
                return window
    return None


def wait_window(title):
    found = []

    def present():
        window = window_named(title)
        if window is not None and window.get_child_count() > 0:
            found.append(window)
            return True
        return False
    XSession.wait_for(present, f"{title} on the accessibility bus")
    return found[0]


def walk(title):
    """Checks and prints the tree of the window titled `title`; returns its
    objects by role."""
    window = wait_window(title)
    print(f"--- {title}")
    by_role = {}
    for node, depth in nodes(window):
        role, name = node.get_role_name(), node.get_name()
        by_role.setdefault(role, []).append(node)
        print(f"{'  ' * depth}{role} {name!r}")
        if node.get_state_set().contains(Atspi.StateType.FOCUSABLE):
            check(name.strip(), f"a {role} in {title} that takes the keyboard has no name")
            check(role not in VAGUE, f"{name!r} in {title} has the role {role}")
    return by_role


def seconds_of(text):
    hours, minutes, seconds = (int(part) for part in text.split(":"))
    return hours * 3600 + minutes * 60 + seconds


def time_field_reports_its_time(by_role, title):
    fields = by_role.get("spin button", [])
    check(len(fields) == 1, f"{title} has {len(fields)} time fields")
    field = fields[0]
    shown = Atspi.Text.get_text(field, 0, Atspi.Text.get_character_count(field))
    value = Atspi.Value.get_current_value(field)
    print(f"time field: text {shown!r}, value {value}")
    check(value == seconds_of(shown), f"the time field shows {shown} and reports {value}")
    check(Atspi.Value.get_maximum_value(field) == 24 * 3600 - 1,
          "the time field's range is not one day")


def main_window(x, bus, program, title, about_key, about_title):
    process = x.start([program], **bus.env())
    window = x.wait_window(title)
    x.wait_focus(window, title)
    by_role = walk(title)
    time_field_reports_its_time(by_role, title)

    x.press(about_key)
    about = walk(about_title)
    links = about.get("link", [])
    check(len(links) >= 2, f"{about_title} has {len(links)} links")
    x.wait_focus(x.wait_window(about_title), about_title)
    x.press("Return")
    x.wait_no_window(about_title)

    # Preview with no button chosen: a box that Alt+F4 closes.
    x.wait_focus(window, title)
    x.press("alt+p")
    box = walk("Error")
    check(box.get("alert"), "the box is no alert")
    x.wait_focus(x.wait_window("Error"), "Preview's box")
    x.press("alt+F4")
    x.wait_no_window("Error")
    x.wait_focus(window, title)
    x.press("alt+F4")
    code = wait_exit(process)
    check(code == 0, f"exit code {code}")


def main():
    with XSession() as x, AccessibilityBus() as bus:
        # The accessibility bus is found through the session bus, as a
        # desktop session sets it up.
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher"],
                                    env=x.env(**bus.env()), stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
        try:
            main_window(x, bus, LITE, LITE_TITLE, "F10", "About Tarvolet Lite")
            main_window(x, bus, CLASSIC, CLASSIC_TITLE, "alt+a", "About Tarvolet")
        finally:
            launcher.terminate()
            launcher.wait(10)
    print("2 passed, 0 failed")


if __name__ == "__main__":
    main()
