# SPDX-License-Identifier: MIT
"""Without a usable display both programs end at once with status 6 and one
line on standard error, never with Qt's abort: no display at all, a Wayland
display without a compositor, an X display without a server, and a platform
plugin that is not installed."""

import os
import subprocess
import tempfile

from xsession import check

PROGRAMS = {"message": os.environ["MESSAGE_BIN"], "message-classic": os.environ["CLASSIC_BIN"]}

# The variables that say where windows go; each case sets its own.
DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR",
                     "QT_QPA_PLATFORM", "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_PLUGIN_PATH")


def run(program, **variables):
    env = {k: v for k, v in os.environ.items() if k not in DISPLAY_VARIABLES}
    env.update(LC_ALL="C.UTF-8", **variables)
    return subprocess.run([PROGRAMS[program]], env=env, capture_output=True, text=True,
                          timeout=30, stdin=subprocess.DEVNULL)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as runtime, tempfile.TemporaryDirectory() as empty:
        cases = {
            "nothing set": ({}, "no display (DISPLAY and WAYLAND_DISPLAY are not set)"),
            "Wayland display without compositor": (
                {"WAYLAND_DISPLAY": "wayland-77", "XDG_RUNTIME_DIR": runtime},
                f"no usable display: cannot connect to Wayland display {runtime}/wayland-77"),
            "X display without server": (
                {"DISPLAY": ":65000"}, "no usable display: cannot open X display :65000"),
            "platform plugin not installed": (
                {"QT_QPA_PLATFORM": "nonexistentplugin", "DISPLAY": ":65000"},
                "no usable display: the Qt platform plugin 'nonexistentplugin' is not installed"),
            # Qt searches its own plugin folder besides the user's; an empty
            # folder of the user's still finds no such plugin.
            "plugin folders of the user hold none": (
                {"QT_QPA_PLATFORM": "nonexistentplugin", "QT_PLUGIN_PATH": empty,
                 "QT_QPA_PLATFORM_PLUGIN_PATH": empty},
                "no usable display: the Qt platform plugin 'nonexistentplugin' is not installed"),
            "xcb named without DISPLAY": ({"QT_QPA_PLATFORM": "xcb"},
                                          "no display (DISPLAY is not set)"),
        }
        for program in PROGRAMS:
            for case, (variables, problem) in cases.items():
                result = run(program, **variables)
                expected = f"{program}: {problem}\n"
                if result.returncode != 6 or result.stderr != expected or result.stdout:
                    failures.append(f"{program}, {case}: status {result.returncode}, "
                                    f"stdout {result.stdout!r}, stderr {result.stderr!r}")
    for failure in failures:
        print("FAIL:", failure)
    total = len(PROGRAMS) * len(cases)
    print(f"{total - len(failures)} passed, {len(failures)} failed")
    check(not failures, f"{len(failures)} case(s) failed")


main()
