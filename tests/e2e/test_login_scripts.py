# SPDX-License-Identifier: MIT
"""A .cfg file run from login scripts: shown once for each user, not after
its Until, one run of a file at a time, the waiting runs listed and
cancelled, and one journal entry for each run, with folders of the test's
own for the records and the locks."""

import datetime
import fcntl
import hashlib
import json
import os
import socket
import struct
import subprocess
import tempfile
import time

from xsession import XSession, check, wait_exit

MESSAGE = os.environ["MESSAGE_BIN"]
JOURNAL_SOCKET = "/run/systemd/journal/socket"


def write_cfg(path, extra="", text="Welcome", delay="FALSE", time="0"):
    with open(path, "w", newline="") as out:
        out.write(f"[Message1]\r\nText={text}\r\nType=2\r\nDelay={delay}\r\nTime={time}\r\n"
                  "Buttons=OK\r\nTitle=Login notice\r\n" + extra)


def no_window(x, what):
    check(not x.run("xdotool", "search", "--onlyvisible", "--name", ".").split(),
          f"{what}: a window was mapped")


def shown_and_answered(x, args, env):
    process = x.start(args, **env)
    box = x.wait_unasked("Login notice")
    x.key(box, "Return")
    code = wait_exit(process)
    check(code == 0, f"{args}: exit code {code}")
    return process


def stands_down(x, args, env, what):
    process = x.start(args, **env)
    code = wait_exit(process)
    out, err = process.communicate()
    check((code, out, err) == (0, "", ""), f"{what}: {(code, out, err)}")
    no_window(x, what)
    return process


def once(x, folder, env):
    """Once=TRUE shows the box to the first run only; the record lives in
    $XDG_STATE_HOME; an edited text shows again."""
    path = os.path.join(folder, "once.cfg")
    write_cfg(path, "Once=TRUE\r\n")
    shown_and_answered(x, [MESSAGE, "/c" + path], env)
    records = os.path.join(env["XDG_STATE_HOME"], "tarvolet", "once")
    check(len(os.listdir(records)) == 1, f"once records: {os.listdir(records)}")
    stands_down(x, [MESSAGE, "/c" + path], env, "a second run of a Once file")
    with open(path, "a", newline="") as out:
        out.write("[Other]\r\n")
    stands_down(x, [MESSAGE, "/c" + path], env, "another section changes nothing")
    write_cfg(path, "Once=TRUE\r\n", text="Welcome again")
    shown_and_answered(x, [MESSAGE, "/c" + path], env)
    # The direct form has the same.
    direct = [MESSAGE, "--text", "Direct once", "--title", "Login notice", "--once"]
    shown_and_answered(x, direct, env)
    stands_down(x, direct, env, "a second --once")


def until(x, folder, env):
    """After Until, nothing; a malformed Until is its own error, status 5."""
    path = os.path.join(folder, "until.cfg")
    write_cfg(path, "Until=2001-01-01 00:00\r\n")
    stands_down(x, [MESSAGE, "/c" + path], env, "Until passed")
    result = subprocess.run([MESSAGE, "--check", path], env=x.env(**env), capture_output=True,
                            text=True, timeout=15)
    check(result.stdout.endswith(", until 2001-01-01 00:00\n"), f"--check: {result}")
    stands_down(x, [MESSAGE, "--text", "x", "--until", "2001-01-01 00:00"], env,
                "--until passed")

    write_cfg(path, "Until=tomorrow\r\n")
    process = x.start([MESSAGE, "/c" + path], **env)
    box = x.wait_unasked("Tarvolet Lite")
    x.key(box, "Return")
    code = wait_exit(process)
    err = process.communicate()[1]
    check((code, err) == (5, "message: 'tomorrow' is not a valid date and time "
                             "(YYYY-MM-DD HH:MM).\n"), f"a malformed Until: {(code, err)}")


def lock_held(env, path):
    name = hashlib.sha256(os.path.abspath(path).encode()).hexdigest() + ".lock"
    lock = os.path.join(env["XDG_RUNTIME_DIR"], "tarvolet", "runs", name)
    if not os.path.exists(lock):
        return False
    with open(lock) as probe:
        try:
            fcntl.flock(probe, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            return True
        fcntl.flock(probe, fcntl.LOCK_UN)
        return False


def one_at_a_time(x, folder, env):
    """A second /c of the file ends at once while the first waits; after the
    first is killed, the lock is free again."""
    path = os.path.join(folder, "waits.cfg")
    write_cfg(path, delay="TRUE", time="60")
    first = x.start([MESSAGE, "/c" + path], **env)
    x.wait_for(lambda: lock_held(env, path), "the first run's lock")
    stands_down(x, [MESSAGE, "/c" + path], env, "a second run while the first waits")
    # Another file is another run.
    other = os.path.join(folder, "other.cfg")
    write_cfg(other)
    shown_and_answered(x, [MESSAGE, "/c" + other], env)
    first.kill()
    first.wait(15)
    first.communicate()
    check(not lock_held(env, path), "the lock outlived a killed run")


def listed(x, env):
    result = subprocess.run([MESSAGE, "--list"], env=x.env(**env), capture_output=True,
                            text=True, timeout=15)
    check((result.returncode, result.stderr) == (0, ""), f"--list: {result}")
    return {int(line.split("\t")[0]): line.split("\t")[1:]
            for line in result.stdout.splitlines()}


def list_and_cancel(x, folder, env):
    """--list names the runs that wait or show, and none that has ended;
    --cancel ends one, or all, with status 10 and no box left."""
    path = os.path.join(folder, "later.cfg")
    write_cfg(path, delay="TRUE", time="60")
    waiting = x.start([MESSAGE, "/c" + path], **env)
    direct = x.start([MESSAGE, "--text", "Tea^is ready", "--type", "warning", "--in", "30"],
                     **env)
    x.wait_for(lambda: {waiting.pid, direct.pid} <= listed(x, env).keys(), "both runs listed")
    runs = listed(x, env)
    check(runs[waiting.pid][1:] == ["information", path], f"the /c run: {runs[waiting.pid]}")
    check(runs[direct.pid][1:] == ["warning", "Tea"], f"the direct run: {runs[direct.pid]}")
    # --json: the same runs and fields, one object a line, the moment with
    # its offset from UTC.
    result = subprocess.run([MESSAGE, "--list", "--json"], env=x.env(**env), capture_output=True,
                            text=True, timeout=15)
    check((result.returncode, result.stderr) == (0, ""), f"--list --json: {result}")
    objects = {o["pid"]: o for o in map(json.loads, result.stdout.splitlines())}
    check(objects.keys() == runs.keys(), f"--list --json: {result.stdout}")
    for pid, (due, kind, what) in runs.items():
        moment = datetime.datetime.fromisoformat(objects[pid]["due"])
        check(moment.utcoffset() is not None and
              moment.astimezone().strftime("%Y-%m-%d %H:%M:%S") == due and
              (objects[pid]["kind"], objects[pid]["what"]) == (kind, what),
              f"--list --json: {objects[pid]} against {runs[pid]}")

    result = subprocess.run([MESSAGE, "--cancel", str(waiting.pid)], env=x.env(**env),
                            capture_output=True, text=True, timeout=15)
    check(result.returncode == 0, f"--cancel: {result}")
    check(wait_exit(waiting) == 10, "a cancelled /c run")
    check(waiting.pid not in listed(x, env), "a cancelled run is still listed")

    direct.kill()
    direct.wait(15)
    check(not listed(x, env), f"a killed run is still listed: {listed(x, env)}")
    result = subprocess.run([MESSAGE, "--cancel", str(direct.pid)], env=x.env(**env),
                            capture_output=True, text=True, timeout=15)
    check((result.returncode, result.stderr) ==
          (1, f"message: no waiting message of process {direct.pid}\n"), f"{result}")

    # A box on screen closes.
    shown = x.start([MESSAGE, "--text", "Going", "--title", "Login notice"], **env)
    x.wait_window("Login notice")
    result = subprocess.run([MESSAGE, "--cancel", "all"], env=x.env(**env),
                            capture_output=True, text=True, timeout=15)
    check(result.returncode == 0, f"--cancel all: {result}")
    check((wait_exit(shown), shown.communicate()) == (10, ("", "")), "a cancelled box")
    x.wait_no_window("Login notice")


class JournalStandIn:
    """The journal's socket, where libsystemd sends its entries, when the
    machine has no journal of its own. Tests that run beside this one send
    theirs here too: each entry is taken from the process it is awaited from,
    as the kernel names the sender."""

    def __init__(self):
        self.made_folder = not os.path.isdir(os.path.dirname(JOURNAL_SOCKET))
        os.makedirs(os.path.dirname(JOURNAL_SOCKET), exist_ok=True)
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
        self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_PASSCRED, 1)
        self.sock.bind(JOURNAL_SOCKET)
        os.chmod(JOURNAL_SOCKET, 0o666)

    def close(self):
        self.sock.close()
        os.unlink(JOURNAL_SOCKET)
        if self.made_folder:
            os.rmdir(os.path.dirname(JOURNAL_SOCKET))

    def next_entry(self, process, timeout=15):
        deadline = time.monotonic() + timeout
        while True:
            self.sock.settimeout(max(deadline - time.monotonic(), 0.001))
            data, ancillary, _, _ = self.sock.recvmsg(1 << 20, socket.CMSG_SPACE(12))
            senders = [struct.unpack("3i", value[:12])[0] for level, kind, value in ancillary
                       if (level, kind) == (socket.SOL_SOCKET, socket.SCM_CREDENTIALS)]
            if senders == [process.pid]:
                return self._fields(data)

    @staticmethod
    def _fields(data):
        fields, rest = {}, data
        while rest:
            line, _, rest = rest.partition(b"\n")
            if b"=" in line:
                name, _, value = line.partition(b"=")
            else:
                # The binary form: the name, a little-endian 64-bit length,
                # the value and a line break.
                name = line
                (size,) = struct.unpack("<Q", rest[:8])
                value, rest = rest[8:8 + size], rest[8 + size + 1:]
            fields[name.decode()] = value.decode()
        return fields


def journal(x, folder, env):
    """Each run's end is one entry with the fields scripts read."""
    if os.path.exists(JOURNAL_SOCKET) or os.geteuid() != 0:
        print("journal: skipped (a journal of the machine's own, or not root)")
        return
    stand_in = JournalStandIn()
    try:
        path = os.path.join(folder, "journal.cfg")
        write_cfg(path, "Once=TRUE\r\n")
        process = shown_and_answered(x, [MESSAGE, "/c" + path], env)
        entry = stand_in.next_entry(process)
        expected = {"MESSAGE_ID": "d3ff193f77dd4e438736c3ab221c334a", "TARVOLET_OUTCOME": "OK",
                    "TARVOLET_FILE": path, "TARVOLET_TEXT": "Welcome",
                    "SYSLOG_IDENTIFIER": "message"}
        check(all(entry.get(k) == v for k, v in expected.items()), f"a shown box: {entry}")
        check("TARVOLET_DUE" in entry and "TARVOLET_SHOWN" in entry, f"moments: {entry}")
        process = stands_down(x, [MESSAGE, "/c" + path], env, "journal: a second Once run")
        entry = stand_in.next_entry(process)
        check((entry.get("TARVOLET_OUTCOME"), "TARVOLET_SHOWN" in entry) == ("once", False),
              f"a stand-down: {entry}")

        process = x.start([MESSAGE, "--text", "Two^lines", "--title", "Login notice",
                           "--buttons", "YES NO"], **env)
        box = x.wait_unasked("Login notice")
        x.key(box, "alt+F4")
        check(wait_exit(process) == 1, "the close box")
        entry = stand_in.next_entry(process)
        check((entry.get("TARVOLET_OUTCOME"), entry.get("TARVOLET_TEXT"), "TARVOLET_FILE" in entry)
              == ("closed", "Two\nlines", False), f"the direct form: {entry}")

        process = x.start([MESSAGE, "--text", "Later", "--in", "30"], **env)
        x.wait_for(lambda: process.pid in listed(x, env), "the waiting run")
        subprocess.run([MESSAGE, "--cancel", "all"], env=x.env(**env), timeout=15)
        check(wait_exit(process) == 10, "a cancelled run")
        entry = stand_in.next_entry(process)
        check((entry.get("TARVOLET_OUTCOME"), "TARVOLET_SHOWN" in entry) == ("cancelled", False),
              f"a cancelled run: {entry}")
        failed_runs(x, folder, env, stand_in)
    finally:
        stand_in.close()


def failed_runs(x, folder, env, stand_in):
    """A run that fails leaves one entry too: outcome error, its status and
    the line it wrote on standard error."""
    missing = os.path.join(folder, "missing.cfg")
    bad_type = os.path.join(folder, "bad-type.cfg")
    with open(bad_type, "w") as out:
        out.write("[Message1]\r\nText=x\r\nType=abc\r\nDelay=TRUE\r\nTime=5\r\n")
    bad_time = os.path.join(folder, "bad-time.cfg")
    write_cfg(bad_time, delay="TRUE", time="soon")
    fifo = os.path.join(folder, "fifo.cfg")
    os.mkfifo(fifo)
    no_display = {k: v for k, v in x.env(**env).items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    for args, status, box, run_env in (
            ([MESSAGE, "/c" + missing], 3, "Error", x.env(**env)),
            ([MESSAGE, "/c" + bad_type], 4, "Error", x.env(**env)),
            ([MESSAGE, "/c" + bad_time], 5, "Tarvolet Lite", x.env(**env)),
            ([MESSAGE, "/c" + fifo], 8, "Error", x.env(**env)),
            ([MESSAGE, "--text", "x", "--in", "soon"], 2, None, x.env(**env)),
            ([MESSAGE, "/c" + bad_time], 6, None, no_display),
            ([MESSAGE, "--text", "x"], 6, None, no_display)):
        process = subprocess.Popen(args, env=run_env, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        if box:
            x.key(x.wait_unasked(box), "Return")
        code = wait_exit(process)
        err = process.communicate()[1]
        entry = stand_in.next_entry(process)
        reason = err.splitlines()[-1].removeprefix("message: ")
        check((code, entry.get("TARVOLET_OUTCOME"), entry.get("TARVOLET_STATUS"),
               entry.get("PRIORITY")) == (status, "error", str(status), "3"),
              f"{args[1:]}: {code} {entry}")
        check(entry.get("TARVOLET_REASON") == reason, f"{args[1:]}: {entry} {err!r}")
        if args[1].startswith("/c"):
            check(entry.get("TARVOLET_FILE") == args[1][2:], f"{args[1:]}: {entry}")


with XSession() as x, tempfile.TemporaryDirectory(prefix="tarvolet-login-") as folder:
    env = {"XDG_STATE_HOME": os.path.join(folder, "state"),
           "XDG_RUNTIME_DIR": os.path.join(folder, "runtime")}
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    cases = [once, until, one_at_a_time, list_and_cancel, journal]
    for case in cases:
        case(x, folder, env)
print(f"{len(cases)} passed, 0 failed")
