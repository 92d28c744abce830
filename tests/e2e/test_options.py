# SPDX-License-Identifier: MIT
"""The options both programs answer on the console, with and without a
display, and Qt's own options, which neither program takes from its
command line."""

import os
import subprocess
import tempfile

from xsession import (CLASSIC_TITLE, CLASSIC_VERSION, LITE_TITLE, LITE_VERSION, XSession, check,
                      wait_exit)

MESSAGE = os.environ["MESSAGE_BIN"]
CLASSIC = os.environ["CLASSIC_BIN"]

PROGRAMS = {"message": (MESSAGE, f"message {LITE_VERSION}\n"),
            "message-classic": (CLASSIC, f"message-classic {CLASSIC_VERSION}\n")}


def run(program, *parameters, env):
    return subprocess.run([program, *parameters], env=env, capture_output=True, text=True,
                          timeout=15)


def option_table(x):
    """Each option gives the same answer with a display and without one, and
    never maps a window."""
    with_display = x.env()
    without_display = {k: v for k, v in with_display.items() if k != "DISPLAY"}
    for name, (program, version) in PROGRAMS.items():
        for env in (with_display, without_display):
            where = f"{name} {'with' if 'DISPLAY' in env else 'without'} DISPLAY"
            for option in ("--help", "-h"):
                result = run(program, option, env=env)
                check(result.returncode == 0, f"{where} {option}: exit code {result.returncode}")
                check(result.stdout.startswith(f"Usage: {name}") and "--version" in result.stdout,
                      f"{where} {option}: stdout {result.stdout!r}")
                check(result.stderr == "", f"{where} {option}: stderr {result.stderr!r}")
            for option in ("--version", "-V"):
                result = run(program, option, env=env)
                check((result.returncode, result.stdout, result.stderr) == (0, version, ""),
                      f"{where} {option}: {result}")
            result = run(program, "--bogus", env=env)
            check(result.returncode == 2, f"{where} --bogus: exit code {result.returncode}")
            check(result.stdout == "", f"{where} --bogus: stdout {result.stdout!r}")
            lines = result.stderr.splitlines()
            check(lines[0] == f"{name}: unknown option '--bogus'" and
                  lines[1].startswith(f"Usage: {name}"), f"{where} --bogus: {result.stderr!r}")
    check(not x.run("xdotool", "search", "--onlyvisible", "--name", ".").split(),
          "an option mapped a window")


def direct_form_without_display(x):
    """A bad value is refused before the display is looked for; a good
    command line then finds none."""
    env = {k: v for k, v in x.env().items() if k != "DISPLAY"}
    result = run(MESSAGE, "--text", "Hi", "--in", "soon", env=env)
    check(result.returncode == 2 and
          result.stderr == "message: invalid value 'soon' for --in (whole minutes from 0 to 1440)\n",
          f"a bad value without a display: {result}")
    result = run(MESSAGE, "--text", "Hi", env=env)
    check(result.returncode == 6 and len(result.stderr.splitlines()) == 1,
          f"no display: {result}")


def qt_options_refused(x):
    """As the first parameter, Qt's options are options the programs do not
    know: refused on the console, no window."""
    for program, name, parameters in ((MESSAGE, "message", ["-reverse"]),
                                      (MESSAGE, "message", ["-qwindowtitle", "X"]),
                                      (CLASSIC, "message-classic", ["-stylesheet", "x"])):
        result = run(program, *parameters, env=x.env())
        check(result.returncode == 2, f"{parameters}: exit code {result.returncode}")
        check(result.stderr.startswith(f"{name}: unknown option '{parameters[0]}'\nUsage: "),
              f"{parameters}: {result.stderr!r}")
    check(not x.run("xdotool", "search", "--onlyvisible", "--name", ".").split(),
          "a refused option mapped a window")


SHEET_COLOUR = "#12AB34"


def styled(x, window, folder):
    """True when the style sheet's colour fills much of the window."""
    path = os.path.join(folder, "window.png")
    x.run("import", "-window", str(window), path)
    for line in x.run("convert", path, "-format", "%c", "histogram:info:-").splitlines():
        if SHEET_COLOUR in line:
            return int(line.split(":")[0]) > 1000
    return False


def qt_options_later_ignored(x, folder):
    """Further on the command line, where each program ignores what it
    finds, Qt's options change nothing either: the title and the look stay."""
    sheet = os.path.join(folder, "red.qss")
    with open(sheet, "w") as out:
        out.write("* { background: %s; }\n" % SHEET_COLOUR)
    for program, title, parameters in (
            (MESSAGE, LITE_TITLE, ["", "-qwindowtitle", "X", "-stylesheet", sheet]),
            (CLASSIC, CLASSIC_TITLE, ["x", "-qwindowtitle", "X", "-stylesheet", sheet])):
        process = x.start([program, *parameters])
        window = x.wait_window(title)
        check(not x.windows("X"), f"{parameters}: Qt renamed the window")
        check(not styled(x, window, folder), f"{parameters}: Qt took the style sheet")
        # Out of the text field first: the lite memo keeps Escape.
        x.key(window, "shift+Tab", "Escape")
        check(wait_exit(process) == 0, f"{parameters}: exit code")


with XSession() as x, tempfile.TemporaryDirectory(prefix="tarvolet-options-") as folder:
    cases = [option_table, direct_form_without_display, qt_options_refused,
             lambda x: qt_options_later_ignored(x, folder)]
    for case in cases:
        case(x)
print(f"{len(cases)} passed, 0 failed")
