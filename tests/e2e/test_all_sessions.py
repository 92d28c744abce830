# SPDX-License-Identifier: MIT
"""--all-sessions from a root shell: logind (python3-dbusmock's stand-in on
a private bus) names the sessions; each active X11 session gets the box as
its own user on its own display, found from the session or its leader's
environment; other sessions get nothing; one line per session."""

import os
import pwd
import shutil
import subprocess
import sys
import tempfile

from xsession import XSession, check, wait_exit

MESSAGE = os.environ["MESSAGE_BIN"]
USERS = ("tarvolet-e2e-a", "tarvolet-e2e-b")
LOGIN = "org.freedesktop.login1"

if os.geteuid() != 0 or not shutil.which("dbus-daemon") or not shutil.which("useradd"):
    print("skipped: needs root, dbus-daemon and useradd")
    sys.exit(0)

import dbus  # noqa: E402  (python3-dbus comes with python3-dbusmock)


def add_user(name, home):
    subprocess.run(["userdel", "-r", name], capture_output=True)
    subprocess.run(["useradd", "-m", "-d", home, "-s", "/bin/sh", name], check=True)
    return pwd.getpwnam(name)


def leader(user, folder, **environment):
    """A process of the user's session whose environment names its display."""
    runtime = os.path.join(folder, f"runtime-{user.pw_uid}")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    os.chown(runtime, user.pw_uid, user.pw_gid)
    environment.update(XDG_RUNTIME_DIR=runtime, HOME=user.pw_dir, PATH="/usr/bin:/bin")
    return subprocess.Popen(
        ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--init-groups",
         "env", "-i", *[f"{k}={v}" for k, v in environment.items()], "sleep", "600"])


def box_owner(x, title):
    window = x.wait_window(title)
    pid = int(x.run("xdotool", "getwindowpid", str(window)).strip())
    with open(f"/proc/{pid}/status") as status:
        uid = next(line.split()[1] for line in status if line.startswith("Uid:"))
    return window, int(uid)


with tempfile.TemporaryDirectory(prefix="tarvolet-sessions-") as folder, \
        XSession() as first, XSession() as second:
    os.chmod(folder, 0o755)
    processes = []
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    processes.append(bus)
    try:
        address = bus.stdout.readline().strip()
        bus_env = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=address)
        mock = subprocess.Popen(["/usr/bin/python3", "-m", "dbusmock", "--system", "--template",
                                 "logind"], env=bus_env, stdout=subprocess.DEVNULL)
        processes.append(mock)
        connection = dbus.bus.BusConnection(address)
        first.wait_for(lambda: connection.name_has_owner(LOGIN), "logind's stand-in")
        manager = connection.get_object(LOGIN, "/org/freedesktop/login1")

        users = [add_user(name, os.path.join(folder, name)) for name in USERS]
        # The first session names its display; the second's is in its
        # leader's environment only.
        leaders = [leader(users[0], folder, DISPLAY=first.display,
                          XAUTHORITY=os.path.join(users[0].pw_dir, ".Xauthority")),
                   leader(users[1], folder, DISPLAY=second.display)]
        processes.extend(leaders)

        def session(session_id, user, kind, active, display, leader_pid):
            path = manager.AddSession(session_id, "seat0", dbus.UInt32(user.pw_uid),
                                      user.pw_name, active,
                                      dbus_interface="org.freedesktop.DBus.Mock")
            properties = dbus.Interface(connection.get_object(LOGIN, path),
                                        dbus.PROPERTIES_IFACE)
            properties.Set("org.freedesktop.login1.Session", "Type", kind)
            properties.Set("org.freedesktop.login1.Session", "Display", display)
            properties.Set("org.freedesktop.login1.Session", "Leader", dbus.UInt32(leader_pid))

        session("c1", users[0], "x11", True, first.display, leaders[0].pid)
        session("c2", users[1], "x11", True, "", leaders[1].pid)
        # Neither of these shows a box: an inactive session, a text console.
        session("c3", users[0], "x11", False, first.display, leaders[0].pid)
        session("c4", users[1], "tty", True, "", leaders[1].pid)

        # Not as root: refused at once.
        result = subprocess.run(["setpriv", f"--reuid={users[0].pw_uid}",
                                 f"--regid={users[0].pw_gid}", "--init-groups", MESSAGE,
                                 "--all-sessions", "--text", "x"],
                                env=bus_env, capture_output=True, text=True, timeout=15)
        check((result.returncode, result.stdout, result.stderr) ==
              (2, "", "message: --all-sessions must be run as root\n"), f"not root: {result}")

        run = subprocess.Popen([MESSAGE, "--all-sessions", "--text", "Maintenance at 18:00",
                                "--title", "Site notice", "--buttons", "OK CANCEL"],
                               env=bus_env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               text=True)
        processes.append(run)
        for x, user, key in ((first, users[0], "Return"), (second, users[1], "Escape")):
            window, uid = box_owner(x, "Site notice")
            check(uid == user.pw_uid, f"the box on {x.display} runs as uid {uid}")
            x.sit_out_hold()
            x.key(window, key)
        code = wait_exit(run, timeout=30)
        out, err = run.communicate()
        lines = sorted(out.splitlines())
        check(lines == [f"{USERS[0]}\tc1\t{first.display}\tOK",
                        f"{USERS[1]}\tc2\t{second.display}\tCANCEL"],
              f"the lines: {out!r} {err!r}")
        check(code == 0, f"exit status {code}")
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.kill()
                process.wait(10)
        for name in USERS:
            subprocess.run(["userdel", "-r", name], capture_output=True)
print("1 passed, 0 failed")
