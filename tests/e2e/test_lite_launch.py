# SPDX-License-Identifier: MIT
"""message /c<file>: a saved message shown unattended, and the launch's
errors, each ending the program with its own exit code and one line on
standard error."""

import os
import shutil
import subprocess
import tempfile
import time

from xsession import LITE_TITLE, XSession, check, wait_exit

MESSAGE = os.environ["MESSAGE_BIN"]

KINDS = {0: "Error", 1: "Warning", 2: "Information", 3: "Confirm"}


def cfg(path, text="Hello", kind=2, delay="FALSE", when="0", buttons="OK"):
    with open(path, "w", newline="") as out:
        out.write(f"[Message1]\r\nText={text}\r\nType={kind}\r\nDelay={delay}\r\n"
                  f"Time={when}\r\nButtons={buttons}\r\n")


class Launch:
    """The program copied into a folder of its own, as administrators
    deploy it, so that a bare file name is looked for there."""

    def __init__(self, x):
        self.x = x
        self.folder = tempfile.mkdtemp(prefix="tarvolet-launch-")
        self.program = os.path.join(self.folder, "message")
        shutil.copy(MESSAGE, self.program)
        self.elsewhere = tempfile.mkdtemp(prefix="tarvolet-cwd-")

    def start(self, *parameters):
        return self.x.start([self.program, *parameters], cwd=self.elsewhere)

    def box(self, parameters, caption, within=5.0):
        """Starts with these parameters and returns the process, its box
        once the box takes keys, and the time the box took to come."""
        started = time.monotonic()
        process = self.start(*parameters)
        box = self.x.wait_window(caption, timeout=within)
        came = time.monotonic() - started
        self.x.sit_out_hold()
        return process, box, came


def shown_and_closed(launch, parameters, caption, key="Return"):
    process, box, _ = launch.box(parameters, caption)
    launch.x.key(box, key)
    code = wait_exit(process)
    check(code == 0, f"{parameters}: exit code {code}")


def no_delay_shows_at_once(launch):
    for kind, caption in KINDS.items():
        cfg(os.path.join(launch.folder, "msg.cfg"), kind=kind)
        process, box, waited = launch.box(["/cmsg.cfg"], caption)
        check(waited < 3, f"the box took {waited:.1f} s")
        launch.x.key(box, "Escape")  # OK is the cancel button of a box with OK
        check(wait_exit(process) == 0, "exit code")


def buttons_as_the_file_names(launch):
    path = os.path.join(launch.folder, "msg.cfg")
    widths = {}
    for buttons in ("ALL", "YESNO", ""):
        cfg(path, buttons=buttons)
        process, box, _ = launch.box(["/cmsg.cfg"], "Information")
        widths[buttons] = launch.x.size_of(box)[0]
        launch.x.key(box, "Escape")
        if buttons == "":  # no button at all: Escape leaves it open
            time.sleep(0.3)
            check(process.poll() is None, "a box without buttons closed on Escape")
            launch.x.key(box, "alt+F4")
        check(wait_exit(process) == 0, f"Buttons={buttons}: exit code")
    # Nine buttons in a row, two, none; a box with few buttons or none is
    # still as wide as its caption needs.
    check(widths["ALL"] > 9 * 60 > widths["YESNO"] >= widths[""] >= 150,
          f"box widths do not follow the buttons: {widths}")


def clock_time(launch):
    path = os.path.join(launch.folder, "msg.cfg")
    due = time.time() + 4
    cfg(path, delay="TRUE", when=time.strftime("%H:%M:%S", time.localtime(due)))
    process = launch.start("/cmsg.cfg")
    launch.x.wait_for(lambda: time.time() >= due - 1.5, "the waiting to get on")
    check(not launch.x.windows("Information"), "the box came before its time")
    box, absent = launch.x.wait_window_seen("Information", timeout=10)
    came = time.time()
    check(came >= int(due) - 0.05, "the box came before its time")
    check(absent <= int(due) + 0.3, f"no box yet {absent - int(due):.2f} s after its time")
    launch.x.sit_out_hold()
    launch.x.key(box, "Return")
    check(wait_exit(process) == 0, "exit code")

    cfg(path, delay="TRUE", when=time.strftime("%H:%M:%S", time.localtime(time.time() - 60)))
    shown_and_closed(launch, ["/cmsg.cfg"], "Information")


def command_lines(launch):
    cfg(os.path.join(launch.folder, "msg.cfg"), kind=2)
    cfg(os.path.join(launch.folder, "a.cfg"), kind=1)
    cfg(os.path.join(launch.folder, "b.cfg"), kind=3)
    os.makedirs(os.path.join(launch.elsewhere, "sub"))
    cfg(os.path.join(launch.elsewhere, "sub", "msg.cfg"), kind=0)
    os.makedirs(os.path.join(launch.folder, "folder.cfg"))
    absolute = os.path.join(launch.elsewhere, "sub", "msg.cfg")
    cfg(os.path.join(launch.elsewhere, "msg.cfg"), kind=1)
    cfg(os.path.join(launch.elsewhere, "here.cfg"), kind=3)
    shown = [
        (["/cmsg.cfg"], "Information"),  # the program's folder before the current one
        (["/chere.cfg"], "Confirm"),  # not beside the program: the current folder
        (["x/cmsg.cfg"], "Information"),
        (["/ca.cfg", "/cb.cfg"], "Warning"),
        (["/csub/msg.cfg"], "Error"),  # relative to the current folder
        (["/c" + absolute], "Error"),
    ]
    for parameters, caption in shown:
        shown_and_closed(launch, parameters, caption)

    illegal = ("Illegal command line format. Format MUST be in the format of "
               "<program name> /c<config file name>")
    rejected = [
        (["/Cmsg.cfg"], 2, illegal),
        (["msg.cfg"], 2, illegal),
        # The blank leaves "/c" alone: the program's folder.
        (["/c", "msg.cfg"], 3, f"File {launch.folder}/ does not exist."),
        (["/cfolder.cfg"], 3, f"File {launch.folder}/folder.cfg does not exist."),
        # Neither in the program's folder nor in the current one: the
        # message names the first.
        (["/cnowhere.cfg"], 3, f"File {launch.folder}/nowhere.cfg does not exist."),
    ]
    for parameters, code, error in rejected:
        process, box, _ = launch.box(parameters, "Error")
        launch.x.key(box, "Return")
        got = wait_exit(process)
        check(got == code, f"{parameters}: exit code {got}, not {code}")
        check(process.communicate()[1] == f"message: {error}\n", f"{parameters}: stderr")

    process = launch.start("")
    window = launch.x.wait_window(LITE_TITLE)
    # The memo has the keyboard first and keeps Escape.
    launch.x.key(window, "shift+Tab", "Escape")
    check(wait_exit(process) == 0, "an empty parameter: exit code")


def rejected_files(launch):
    path = os.path.join(launch.folder, "msg.cfg")
    for kind, when, caption, code, error in (
            ("99", "0", "Error", 4,
             "Type Of message is incorrect. Never modify the config file manually!"),
            ("2", "25:00:00", "Tarvolet Lite", 5, "'25:00:00' is not a valid time.")):
        cfg(path, kind=kind, delay="TRUE", when=when)
        process, box, _ = launch.box(["/cmsg.cfg"], caption)
        launch.x.key(box, "Return")
        got = wait_exit(process)
        check(got == code, f"Type={kind} Time={when}: exit code {got}, not {code}")
        check(process.communicate()[1] == f"message: {error}\n",
              f"Type={kind} Time={when}: stderr")


def refused_files(launch):
    """What is no message file, or cannot be read, gets its error box at
    once and its own exit code: 8 for no message file, 7 for unreadable."""
    folder = launch.folder
    os.mkfifo(os.path.join(folder, "fifo.cfg"))
    os.symlink("/dev/zero", os.path.join(folder, "zero.cfg"))
    with open(os.path.join(folder, "large.cfg"), "wb") as out:
        out.write(b"[Message1]\r\nType=2\r\nDelay=FALSE\r\n" + b"\r\n" * (1024 * 1024))
    cases = [(["/cfifo.cfg"], 8), (["/czero.cfg"], 8), (["/c/dev/zero"], 8),
             (["/clarge.cfg"], 8), (["/c/proc/self/mem"], 7)]
    for parameters, code in cases:
        process, box, waited = launch.box(parameters, "Error")
        check(waited < 3, f"{parameters}: the error took {waited:.1f} s")
        launch.x.key(box, "Return")
        got = wait_exit(process)
        check(got == code, f"{parameters}: exit code {got}, not {code}")


def unreadable_file(launch):
    """A file the user may not read, and a readable one in a folder the user
    may not enter: "Unable to read", exit code 7. Run as nobody where the
    tests run as root, whom no permission bit stops."""
    os.chmod(launch.folder, 0o755)
    private = os.path.join(launch.folder, "private.cfg")
    cfg(private)
    os.chmod(private, 0o200)
    locked = os.path.join(launch.folder, "locked")
    os.makedirs(locked)
    behind = os.path.join(locked, "msg.cfg")
    cfg(behind)
    os.chmod(locked, 0o700 if os.geteuid() == 0 else 0)
    as_user = []
    if os.geteuid() == 0:
        as_user = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
        check(shutil.which("setpriv"), "setpriv is missing (util-linux)")
    for path in (private, behind):
        process = launch.x.start(as_user + [launch.program, "/c" + path], cwd=launch.folder)
        box = launch.x.wait_unasked("Error", timeout=5)
        launch.x.key(box, "Return")
        got = wait_exit(process)
        check(got == 7, f"{path}: exit code {got}, not 7")
        # Beside Qt's own lines: nobody may not use the session's runtime folder.
        err = process.communicate()[1]
        check(f"message: Unable to read {path}.\n" in err, f"{path}: stderr {err!r}")
    os.chmod(locked, 0o700)


def utf16_files(launch):
    """Notepad's "Unicode": UTF-16 behind a byte-order mark, either way round."""
    text = ("[Message1]\r\nText=Grüße\r\nType=1\r\nDelay=FALSE\r\nTime=0\r\n"
            "Buttons=OK\r\n")
    for codec in ("utf-16-le", "utf-16-be"):
        with open(os.path.join(launch.folder, "msg.cfg"), "wb") as out:
            out.write(("\ufeff" + text).encode(codec))
        shown_and_closed(launch, ["/cmsg.cfg"], "Warning")


def long_words_stay_on_screen(launch):
    """A 1023-character word and a 500-character missing path: the box and
    its buttons stay on the screen."""
    width, height = (int(n) for n in launch.x.size.split("x")[:2])
    path = os.path.join(launch.folder, "msg.cfg")
    missing = "/" + "/".join(["folder"] * 70) + "/nowhere.cfg"
    cases = [
        (lambda: cfg(path, text="W" * 1023, buttons="ALL"), ["/cmsg.cfg"], "Information", 0),
        (lambda: None, ["/c" + missing[:500]], "Error", 3),
    ]
    for prepare, parameters, caption, code in cases:
        prepare()
        process, box, _ = launch.box(parameters, caption)
        left, top, box_width, box_height = launch.x.geometry_of(box)
        shot = os.environ.get("TARVOLET_SCREENSHOTS")
        if shot:
            launch.x.screenshot(os.path.join(shot, f"long_{caption.lower()}.png"))
        check(left >= 0 and top >= 0 and left + box_width <= width and top + box_height <= height,
              f"{caption}: the box at {left},{top} {box_width}x{box_height} leaves the screen")
        check(box_width <= width * 3 // 4, f"{caption}: the box is {box_width} px wide")
        launch.x.key(box, "Return")
        got = wait_exit(process)
        check(got == code, f"{caption}: exit code {got}, not {code}")


def no_display(launch):
    for display in (None, ":97"):
        env = launch.x.env()
        env.pop("DISPLAY")
        if display:
            env["DISPLAY"] = display
        result = subprocess.run([launch.program, "/cmsg.cfg"], env=env, capture_output=True,
                                text=True, timeout=15)
        check(result.returncode == 6, f"DISPLAY={display}: exit code {result.returncode}")
        lines = result.stderr.strip().splitlines()
        check(len(lines) == 1 and lines[0].startswith("message: "),
              f"DISPLAY={display}: {result.stderr!r}")


with XSession() as x:
    launch = Launch(x)
    cases = [no_delay_shows_at_once, buttons_as_the_file_names, clock_time, command_lines,
             rejected_files, refused_files, unreadable_file, utf16_files,
             long_words_stay_on_screen, no_display]
    for case in cases:
        case(launch)
    shutil.rmtree(launch.folder)
    shutil.rmtree(launch.elsewhere)
print(f"{len(cases)} passed, 0 failed")
