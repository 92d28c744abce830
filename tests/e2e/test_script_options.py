# SPDX-License-Identifier: MIT
"""What scripts use besides --text: a box that closes by itself, a caption of
its own, the text from standard input, the exit status of a question, and
the check of a .cfg file without a display."""

import json
import os
import subprocess
import tempfile

from xsession import XSession, check, wait_exit

MESSAGE = os.environ["MESSAGE_BIN"]


def timeout(x):
    """The box goes by itself, keys and clicks that press no button do not
    keep it, and the script sees status 9 and nothing printed."""
    process = x.start([MESSAGE, "--text", "Going soon", "--buttons", "", "--timeout", "3",
                       "--title", "Timed box"])
    window = x.wait_unasked("Timed box")
    x.key(window, "x", "Tab", "Return", "space")
    width, height = x.size_of(window)
    x.click(window, width // 2, height // 2)
    x.wait_no_window("Timed box", timeout=30)
    code = wait_exit(process)
    out, err = process.communicate()
    check((code, out, err) == (9, "", ""), f"--timeout: {(code, out, err)}")

    # A button still answers before the time is up.
    process = x.start([MESSAGE, "--text", "Answer me", "--timeout", "600", "--title", "Timed"])
    window = x.wait_unasked("Timed")
    x.key(window, "Return")
    check((wait_exit(process), process.communicate()) == (0, ("OK\n", "")), "OK before the timeout")


def question(x):
    """`if message --question ...; then` takes the branch the button says."""
    script = ('if "$MESSAGE" --question --text "Reboot now?" --buttons "YES NO"; '
              'then echo branch yes; else echo branch no; fi')
    for keys, printed in ((["Return"], "YES\nbranch yes\n"), (["Escape"], "NO\nbranch no\n"),
                          (["alt+F4"], "branch no\n")):
        process = x.start(["/bin/sh", "-c", script], MESSAGE=MESSAGE)
        window = x.wait_unasked("Information")
        x.key(window, *keys)
        check(wait_exit(process) == 0, f"{keys}: the shell failed")
        out, err = process.communicate()
        check((out, err) == (printed, ""), f"--question with {keys}: {(out, err)}")


def standard_input(x):
    """The text comes through a pipe; too long a text is refused before any
    box, with one line."""
    process = subprocess.Popen([MESSAGE, "--text-file", "-", "--title", "Piped"],
                               env=x.env(), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True)
    process.stdin.write("Filesystem  Size\n/dev/sda1   20G ^ not a break\n")
    process.stdin.close()
    window = x.wait_unasked("Piped")
    x.key(window, "Return")
    check((wait_exit(process), process.stdout.read(), process.stderr.read()) == (0, "OK\n", ""),
          "--text-file -")

    # The output of a command on a machine with many mounts: 5,000 lines,
    # far more than a .cfg file's Text holds; the box scrolls and stays on
    # the screen with its button.
    process = subprocess.Popen([MESSAGE, "--text-file", "-", "--title", "Piped"],
                               env=x.env(), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True)
    process.stdin.write("".join(f"/srv/{n} 5%\n" for n in range(1, 5001)))
    process.stdin.close()
    window = x.wait_unasked("Piped")
    left, top, width, height = x.geometry_of(window)
    check(left >= 0 and top >= 0 and left + width <= 1280 and top + height <= 1024,
          f"the tall box stands at {left},{top} {width}x{height}")
    x.key(window, "Return")
    check((wait_exit(process), process.stdout.read(), process.stderr.read()) == (0, "OK\n", ""),
          "a 5,000-line text")

    result = subprocess.run([MESSAGE, "--text-file", "-"], env=x.env(), input="x" * 65537,
                            capture_output=True, text=True, timeout=15)
    check((result.returncode, result.stdout, result.stderr) ==
          (2, "", "message: the text of standard input is longer than 65536 characters\n"),
          f"a long text: {result}")
    check(not x.run("xdotool", "search", "--onlyvisible", "--name", ".").split(),
          "a refused text mapped a window")


def unattended_title_and_timeout(x, folder):
    """/c takes the caption and the timeout from the file."""
    path = os.path.join(folder, "timed.cfg")
    with open(path, "w") as out:
        out.write("[Message1]\r\nText=Lunch\r\nType=2\r\nDelay=FALSE\r\nTime=0\r\n"
                  "Buttons=OK\r\nTitle=Canteen\r\nTimeout=2\r\n")
    process = x.start([MESSAGE, "/c" + path])
    x.wait_window("Canteen")
    x.wait_no_window("Canteen", timeout=30)
    check(wait_exit(process) == 9, "/c with a Timeout")


def check_without_display(folder):
    """--check reads the file as /c would, with no display at all."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["LC_ALL"] = "C.UTF-8"

    def write(name, lines):
        path = os.path.join(folder, name)
        with open(path, "w") as out:
            out.write("[Message1]\r\n" + lines)
        return path

    good = write("good.cfg", "Text=Hi\r\nType=1\r\nDelay=TRUE\r\nTime=5\r\nButtons=OKCANCEL\r\n"
                             "Title=Server\r\nTimeout=30\r\n")
    cases = (
        ([good], 0, 'in 5 minutes: warning "Server", buttons OK CANCEL, '
                    "closes after 30 seconds\n", ""),
        ([write("now.cfg", "Type=0\r\nDelay=FALSE\r\n")], 0, 'at once: error "Error", no buttons\n',
         ""),
        ([write("type.cfg", "Type=x\r\n")], 4, "",
         "message: Type Of message is incorrect. Never modify the config file manually!\n"),
        ([write("time.cfg", "Type=1\r\nTime=25:00\r\n")], 5, "",
         "message: '25:00' is not a valid time.\n"),
        ([write("timeout.cfg", "Type=1\r\nDelay=FALSE\r\nTimeout=soon\r\n")], 5, "",
         "message: 'soon' is not a valid timeout (0 to 86400 seconds).\n"),
        # Control characters from the file reach the terminal as escapes.
        ([write("forged.cfg", "Type=1\r\nDelay=FALSE\r\nTitle=\x1b[2JFake\rin 1 minute: fine\r\n")],
         0, 'at once: warning "\\x1b[2JFake\\rin 1 minute: fine", no buttons\n', ""),
        ([write("forged_timeout.cfg", "Type=1\r\nDelay=FALSE\r\nTimeout=\x1b[2J\r\n")], 5, "",
         "message: '\\x1b[2J' is not a valid timeout (0 to 86400 seconds).\n"),
        ([os.path.join(folder, "none.cfg")], 3, "",
         f"message: File {os.path.join(folder, 'none.cfg')} does not exist.\n"),
        ([folder], 3, "", f"message: File {folder} does not exist.\n"),
        (["/dev/zero"], 8, "", "message: /dev/zero is not a message config file (not a regular "
                               "file, or larger than 1 MiB).\n"),
        (["/proc/self/mem"], 7, "", "message: Unable to read /proc/self/mem.\n"),
    )
    # Values a run reads otherwise than their author meant: the run's line,
    # a warning for each, and status 12; an error still wins.
    lint = write("lint.cfg", "Text=Hi\r\nType=1\r\nDelay=true\r\nTime=15\r\nButtons=Ok\r\n"
                             "Once=true\r\nTilte=Backup\r\n")
    lint_out = ('at once: warning "Warning", no buttons\n'
                "warning: Delay=true is not TRUE or FALSE: read as FALSE, the box shows at once\n"
                "warning: Once=true is not TRUE or FALSE: read as FALSE, the box shows at every "
                "run\n"
                "warning: Buttons=Ok: button words count only in capitals, not as Ok: read as no "
                "buttons\n"
                "warning: Tilte=Backup is no key of [Message1]: ignored; the keys are Text, Type, "
                "Delay, Time, Buttons, Title, Timeout, Once, Until, MaxLate\n")
    broken = write("broken.cfg", "Type=x\r\nOnce=yes\r\n")
    cases += (
        ([lint], 12, lint_out, ""),
        ([write("late.cfg", "Type=2\r\nTime=90\r\n[Message1]\r\nTime=5\r\n")], 12,
         'in 60 minutes: information "Information", no buttons\n'
         "warning: Time=90 is more than 60 minutes: read as 60, the box shows 60 minutes after "
         "the start\n"
         "warning: [Message1] is given again: its lines are ignored, the first [Message1] "
         "counts\n", ""),
        ([broken], 4, "warning: Once=yes is not TRUE or FALSE: read as FALSE, the box shows at "
                      "every run\n",
         "message: Type Of message is incorrect. Never modify the config file manually!\n"),
    )
    for parameters, code, out, err in cases:
        result = subprocess.run([MESSAGE, "--check", *parameters], env=env, capture_output=True,
                                text=True, timeout=15)
        check((result.returncode, result.stdout, result.stderr) == (code, out, err),
              f"--check {parameters}: {result}")

    # --json, before or after --check: one object with the facts of the
    # line, the warnings and the status, which is the same.
    for parameters, code, line in (([good], 0, cases[0][2]), ([lint], 12, lint_out),
                                   ([broken], 4, None)):
        for order in (["--check", *parameters, "--json"], ["--json", "--check", *parameters]):
            result = subprocess.run([MESSAGE, *order], env=env, capture_output=True, text=True,
                                    timeout=15)
            check((result.returncode, result.stderr, result.stdout.count("\n")) == (code, "", 1),
                  f"{order}: {result}")
            found = json.loads(result.stdout)
            check(found["file"] == parameters[0] and found["status"] == code, f"{order}: {found}")
            warnings = ["warning: " + w["text"] for w in found["warnings"]]
            if line is None:
                check(found["error"] == "Type Of message is incorrect. Never modify the config "
                                        "file manually!" and len(warnings) == 1, f"{found}")
                continue
            check(line.splitlines()[1:] == warnings, f"{order}: {warnings}")
            check([w["rule"] for w in found["warnings"]] ==
                  ([] if code == 0 else ["boolean", "boolean", "button-case", "unknown-key"]),
                  f"{order}: {found['warnings']}")
    found = json.loads(subprocess.run([MESSAGE, "--check", good, "--json"], env=env,
                                      capture_output=True, text=True, timeout=15).stdout)
    check({k: v for k, v in found.items() if k not in ("file", "warnings", "status")} ==
          {"when": {"minutes": 5}, "type": "warning", "title": "Server",
           "buttons": ["OK", "CANCEL"], "timeout": 30, "once": False, "until": None,
           "max_late": None}, f"--check --json of a good file: {found}")

    # A bare name is looked for as /c looks for it: beside the program,
    # then in the current folder.
    result = subprocess.run([MESSAGE, "--check", "good.cfg"], env=env, cwd=folder,
                            capture_output=True, text=True, timeout=15)
    check(result.returncode == 0 and result.stdout.startswith("in 5 minutes"),
          f"--check of a bare name: {result}")


with XSession() as x, tempfile.TemporaryDirectory(prefix="tarvolet-script-") as folder:
    cases = [timeout, question, standard_input,
             lambda x: unattended_title_and_timeout(x, folder),
             lambda x: check_without_display(folder)]
    for case in cases:
        case(x)
print(f"{len(cases)} passed, 0 failed")
