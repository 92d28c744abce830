# SPDX-License-Identifier: MIT
"""The runs' folders and processes tried as an attacker would, with real
users (setpriv) on one machine: links planted for root after `su` without
`-`, a runtime folder shared with others, a forged registration naming a
root process, a stopped run, a file reached through a linked folder, two
Once runs at one moment, and root reaching every user's runs."""

import fcntl
import hashlib
import json
import os
import signal
import subprocess
import sys
import tempfile

from machine_users import LoginStandIn, add_user, as_user, remove_users, skip_unless_root
from xsession import XSession, check, wait_exit

MESSAGE = os.environ["MESSAGE_BIN"]
USERS = ("tarvolet-trust-a", "tarvolet-trust-b")

skip_unless_root("useradd", "dbus-daemon")


def user_folders(user, folder):
    """The user's own runtime and state folders, as systemd and the user
    make them."""
    runtime = os.path.join(folder, f"runtime-{user.pw_name}")
    state = os.path.join(user.pw_dir, ".local", "state")
    os.makedirs(runtime, mode=0o700)
    os.chown(runtime, user.pw_uid, user.pw_gid)
    subprocess.run(as_user(user, ["mkdir", "-p", state]), check=True)
    return {"XDG_RUNTIME_DIR": runtime, "XDG_STATE_HOME": state, "HOME": user.pw_dir}


def user_env(user, folders):
    return dict(folders, USER=user.pw_name, LOGNAME=user.pw_name)


def run(x, args, timeout=30, **env):
    return subprocess.run(args, env=x.env(**env), capture_output=True, text=True,
                          timeout=timeout)


def write_cfg(path, extra="", delay="FALSE", time="0"):
    with open(path, "w", newline="") as out:
        out.write(f"[Message1]\r\nText=Hello\r\nType=2\r\nDelay={delay}\r\nTime={time}\r\n"
                  "Buttons=OK\r\nTitle=Trust notice\r\n" + extra)


def lock_name(path):
    return hashlib.sha256(os.path.realpath(path).encode()).hexdigest() + ".lock"


def owners(top):
    return {os.lstat(os.path.join(root, name)).st_uid
            for root, folders, files in os.walk(top) for name in folders + files}


def victim_file(folder):
    path = os.path.join(folder, "root-only")
    with open(path, "w") as out:
        out.write("secret\n")
    os.chmod(path, 0o600)
    return path


def su_without_dash(x, folder, users):
    """Root with a user's XDG_RUNTIME_DIR and XDG_STATE_HOME, in which the user
    planted links for root's next process ids and for a file's lock: root's
    runs write nothing there, show their box and say why in one line."""
    a = users[0]
    folders = user_folders(a, os.path.join(folder, "su"))
    victim = victim_file(folder)
    created = os.path.join(folder, "created-by-root")
    cfg = os.path.join(folder, "su.cfg")
    write_cfg(cfg, "Timeout=2\r\nOnce=TRUE\r\n")
    waiting = os.path.join(folders["XDG_RUNTIME_DIR"], "tarvolet", "waiting")
    runs = os.path.join(folders["XDG_RUNTIME_DIR"], "tarvolet", "runs")
    subprocess.run(as_user(a, ["mkdir", "-p", waiting, runs]), check=True)
    with open("/proc/sys/kernel/ns_last_pid") as last:
        first_pid = int(last.read())
    for pid in range(first_pid, first_pid + 400):
        subprocess.run(as_user(a, ["ln", "-sf", victim, os.path.join(waiting, f"{pid}.run.new")]),
                       check=True)
    subprocess.run(as_user(a, ["ln", "-sf", created, os.path.join(runs, lock_name(cfg))]),
                   check=True)
    for args in ([MESSAGE, "--text", "x", "--timeout", "2", "--once", "--title", "Trust notice"],
                 [MESSAGE, "/c" + cfg]):
        process = x.start(args, **folders)
        x.wait_window("Trust notice")
        code = wait_exit(process, 30)
        out, err = process.communicate()
        check(code == 9, f"{args[1]}: exit code {code} {err!r}")
        # Qt says its own word on the runtime folder; the program's is one line.
        lines = [line for line in err.splitlines() if line.startswith("message: ")]
        check(len(lines) == 1 and "belongs to another user" in lines[0],
              f"{args[1]}: stderr {err!r}")
    with open(victim) as kept:
        check(kept.read() == "secret\n", "root's file was written through a planted link")
    check(not os.path.lexists(created), "root made a file where the planted lock led")
    check(owners(folders["XDG_RUNTIME_DIR"]) == {a.pw_uid}, "root left files in the user's folder")
    result = run(x, [MESSAGE, "--list"], **folders)
    check(result.returncode == 11 and "belongs to another user" in result.stderr,
          f"root's --list in the user's folder: {result}")


def shared_runtime(x, folder, users):
    """A runtime folder every user may write (1777): B's runs do not use it,
    so A's planted lock of B's file does not silence B's box."""
    a, b = users
    shared = os.path.join(folder, "shared-runtime")
    os.makedirs(shared)
    os.chmod(shared, 0o1777)
    cfg = os.path.join(folder, "shared.cfg")
    write_cfg(cfg, "Timeout=2\r\n")
    os.chmod(cfg, 0o644)
    runs = os.path.join(shared, "tarvolet", "runs")
    subprocess.run(as_user(a, ["mkdir", "-p", runs]), check=True)
    holder = subprocess.Popen(as_user(a, [
        sys.executable, "-c",
        "import fcntl, sys, time\n"
        f"f = open({os.path.join(runs, lock_name(cfg))!r}, 'w')\n"
        "fcntl.flock(f, fcntl.LOCK_EX)\nprint('held', flush=True)\ntime.sleep(600)\n"]),
        stdout=subprocess.PIPE, text=True)
    try:
        check(holder.stdout.readline().strip() == "held", "A's lock")
        env = dict(user_env(b, {"HOME": b.pw_dir}), XDG_RUNTIME_DIR=shared)
        process = x.start(as_user(b, [MESSAGE, "/c" + cfg]), **env)
        x.wait_window("Trust notice")
        code = wait_exit(process, 30)
        err = process.communicate()[1]
        check(code == 9 and "shared-runtime belongs to another user" in err, f"B's run: {code} {err!r}")
    finally:
        holder.kill()
        holder.wait()


def forged_registration(x, folder, users):
    """A registration forged by A that names a root process, held locked:
    neither root's --cancel after `su` nor root's --all-sessions --cancel
    signals it; a real run of A's is ended."""
    a = users[0]
    folders = user_folders(a, os.path.join(folder, "forged"))
    victim = subprocess.Popen(["sleep", "600"])
    waiting = os.path.join(folders["XDG_RUNTIME_DIR"], "tarvolet", "waiting")
    subprocess.run(as_user(a, ["mkdir", "-p", waiting]), check=True)
    forged = os.path.join(waiting, f"{victim.pid}.run")
    holder = subprocess.Popen(as_user(a, [
        sys.executable, "-c",
        "import fcntl, time\n"
        f"f = open({forged!r}, 'w')\n"
        f"f.write('{victim.pid}\\n2030-01-01T10:00:00Z\\nwarning\\nforged\\n')\n"
        "f.flush()\nfcntl.flock(f, fcntl.LOCK_EX)\nprint('held', flush=True)\ntime.sleep(600)\n"]),
        stdout=subprocess.PIPE, text=True)
    real = None
    try:
        check(holder.stdout.readline().strip() == "held", "the forged registration")
        result = run(x, [MESSAGE, "--cancel", "all"], **folders)
        check(result.returncode == 11, f"root's --cancel all after su: {result}")
        check(victim.poll() is None, "root's process was killed")

        real = x.start(as_user(a, [MESSAGE, "--text", "A waits", "--in", "60"]),
                       **user_env(a, folders))
        x.wait_for(lambda: f"{real.pid}\t" in run(
            x, as_user(a, [MESSAGE, "--list"]), **user_env(a, folders)).stdout, "A's run listed")
        with LoginStandIn() as login:
            login.add_user(a, folders["XDG_RUNTIME_DIR"])
            listed = run(x, [MESSAGE, "--all-sessions", "--list"], **login.env)
            check(listed.returncode == 0, f"--all-sessions --list: {listed}")
            lines = sorted(line.split("\t")[:2] for line in listed.stdout.splitlines())
            check(lines == sorted([[a.pw_name, str(real.pid)], [a.pw_name, str(victim.pid)]]),
                  f"--all-sessions --list: {listed.stdout!r}")
            as_json = run(x, [MESSAGE, "--all-sessions", "--list", "--json"], **login.env)
            objects = [json.loads(line) for line in as_json.stdout.splitlines()]
            check(as_json.returncode == 0 and
                  sorted([o["user"], str(o["pid"]), o["kind"], o["what"]] for o in objects) ==
                  sorted([line.split("\t")[0], line.split("\t")[1]] + line.split("\t")[3:]
                         for line in listed.stdout.splitlines()),
                  f"--all-sessions --list --json: {as_json}")
            cancelled = run(x, [MESSAGE, "--all-sessions", "--cancel", "all"], **login.env)
            check(cancelled.returncode == 1 and cancelled.stderr ==
                  f"message: process {victim.pid} is not a waiting message of this user: "
                  "left alone\n", f"--all-sessions --cancel all: {cancelled}")
        check(wait_exit(real) == 10, "A's run was not cancelled")
        check(victim.poll() is None, "root's process was killed")
    finally:
        for process in (holder, victim, real):
            if process and process.poll() is None:
                process.kill()
                process.wait()


def stopped_run(x, folder, users):
    """A run stopped with SIGSTOP is woken to end: --cancel returns."""
    b = users[1]
    folders = user_folders(b, os.path.join(folder, "stopped"))
    env = user_env(b, folders)
    process = x.start(as_user(b, [MESSAGE, "--text", "Stopped", "--in", "60"]), **env)
    x.wait_for(lambda: f"{process.pid}\t" in run(x, as_user(b, [MESSAGE, "--list"]), **env).stdout,
               "the run listed")
    os.kill(process.pid, signal.SIGSTOP)
    result = run(x, as_user(b, [MESSAGE, "--cancel", str(process.pid)]), **env)
    check(result.returncode == 0, f"--cancel of a stopped run: {result}")
    check(wait_exit(process) == 10, "the stopped run did not end as cancelled")


def linked_folder(x, folder, users):
    """A file reached through a linked folder is the same file: one run at a
    time, and Once once."""
    real = os.path.join(folder, "real")
    os.makedirs(real)
    linked = os.path.join(folder, "linked")
    os.symlink(real, linked)
    env = {"XDG_RUNTIME_DIR": os.path.join(folder, "runtime"),
           "XDG_STATE_HOME": os.path.join(folder, "state")}
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    write_cfg(os.path.join(real, "w.cfg"), delay="TRUE", time="60")
    first = x.start([MESSAGE, "/c" + os.path.join(real, "w.cfg")], **env)
    x.wait_for(lambda: str(first.pid) in run(x, [MESSAGE, "--list"], **env).stdout,
               "the first run listed")
    second = x.start([MESSAGE, "/c" + os.path.join(linked, "w.cfg")], **env)
    check((wait_exit(second), second.communicate()) == (0, ("", "")),
          "a second run through the linked folder")
    first.kill()
    first.wait()

    write_cfg(os.path.join(real, "once.cfg"), "Once=TRUE\r\n")
    process = x.start([MESSAGE, "/c" + os.path.join(real, "once.cfg")], **env)
    x.key(x.wait_unasked("Trust notice"), "Return")
    check(wait_exit(process) == 0, "the first Once run")
    process = x.start([MESSAGE, "/c" + os.path.join(linked, "once.cfg")], **env)
    check((wait_exit(process), process.communicate()) == (0, ("", "")),
          "a Once file shown again through the linked folder")

    # Two --once runs of one message at one moment: exactly one shows.
    both = [x.start([MESSAGE, "--text", "Together", "--once", "--title", "Trust notice"], **env)
            for _ in range(2)]
    box = x.wait_unasked("Trust notice")
    stood_down = x.wait_for(lambda: next((p for p in both if p.poll() is not None), None),
                            "one of the two runs standing down")
    check((stood_down.returncode, stood_down.communicate()) == (0, ("", "")),
          "the run that stood down")
    check(len(x.windows("Trust notice")) == 1, "both Once runs showed")
    x.key(box, "Return")
    for process in both:
        check(wait_exit(process) == 0, "a Once run")


def once_unrecorded(x, folder, users):
    """A Once record that cannot be made: the box shows and stderr says so."""
    b = users[1]
    folders = user_folders(b, os.path.join(folder, "unrecorded"))
    records = os.path.join(folders["XDG_STATE_HOME"], "tarvolet", "once")
    subprocess.run(as_user(b, ["mkdir", "-p", "-m", "0700", records]), check=True)
    os.chmod(records, 0o500)
    process = x.start(as_user(b, [MESSAGE, "--text", "Recorded?", "--once", "--title",
                                  "Trust notice"]), **user_env(b, folders))
    x.key(x.wait_unasked("Trust notice"), "Return")
    check(wait_exit(process) == 0, "the box of an unrecorded Once run")
    err = process.communicate()[1]
    check(err.startswith("message: the Once record cannot be made in ") and
          err.endswith(": Permission denied\n"), f"stderr: {err!r}")


def list_without_folder(x, folder, users):
    """--list and --cancel say they cannot look, rather than list nothing."""
    for args in ([MESSAGE, "--list"], [MESSAGE, "--cancel", "all"]):
        env = {k: v for k, v in x.env().items() if k != "XDG_RUNTIME_DIR"}
        result = subprocess.run(args, env=env, capture_output=True, text=True, timeout=15)
        check((result.returncode, result.stdout, result.stderr) ==
              (11, "", "message: cannot look for waiting messages: XDG_RUNTIME_DIR is not "
                   "set\n"), f"{args[1:]}: {result}")


with tempfile.TemporaryDirectory(prefix="tarvolet-trust-") as folder, XSession() as x:
    os.chmod(folder, 0o755)
    users = [add_user(name, os.path.join(folder, name)) for name in USERS]
    cases = [su_without_dash, shared_runtime, forged_registration, stopped_run, linked_folder,
             once_unrecorded, list_without_folder]
    try:
        for case in cases:
            case(x, folder, users)
    finally:
        remove_users(USERS)
print(f"{len(cases)} passed, 0 failed")
