# SPDX-License-Identifier: MIT
"""--all-sessions from a root shell: logind (python3-dbusmock's stand-in on
a private bus) names the sessions; each active X11 session gets the box as
its own user on its own display, found from the session or its leader's
environment; other sessions get nothing; one line per session, as each
run ends. A box its user stops holds the run up only until its deadline,
and so does one whose authority file never opens; one its user kills is
reported killed by its signal; a user without a home folder gets a line
that says so; the text of --text-file, read once by root, reaches every
box. What a user leaves in their runtime folder (a stopped bus, a link)
holds the run up only briefly and is not followed."""

import json
import os
import pwd
import shutil
import signal
import subprocess
import tempfile
import time

from machine_users import LOGIN, LoginStandIn, add_user, as_user, remove_users, skip_unless_root
from xsession import Lines, XSession, check, wait_exit

MESSAGE = os.environ["MESSAGE_BIN"]
USERS = ("tarvolet-e2e-a", "tarvolet-e2e-b")
# A user whose home folder is gone.
HOMELESS = "tarvolet-e2e-c"
# The users of a GNOME-like Wayland session and of a LightDM-like X11 one.
DESKTOP_USERS = ("tarvolet-e2e-d", "tarvolet-e2e-e")
TEMPLATE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "user_manager_template.py")
REGISTRY = "/usr/libexec/at-spi2-registryd"
HAVE_REGISTRY = os.access(REGISTRY, os.X_OK)
ACCESSIBLE = "org.a11y.atspi.Accessible"
# The time a run is given past its box's timeout (kDeadlineGrace).
GRACE_SECONDS = 10

skip_unless_root("dbus-daemon", "useradd")

import dbus  # noqa: E402  (python3-dbus comes with python3-dbusmock)

# A session bus that every user may use, as the sessions' own buses would
# be, which is also their accessibility bus.
SHARED_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def leader(user, folder, **environment):
    """A process of the user's session whose environment names its display."""
    runtime = os.path.join(folder, f"runtime-{user.pw_uid}")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    os.chown(runtime, user.pw_uid, user.pw_gid)
    environment.update(XDG_RUNTIME_DIR=runtime, HOME=user.pw_dir, PATH="/usr/bin:/bin")
    return subprocess.Popen(
        as_user(user, ["env", "-i", *[f"{k}={v}" for k, v in environment.items()], "sleep",
                       "600"]))


def box_pid(x, window):
    return int(x.run("xdotool", "getwindowpid", str(window)).strip())


def box_owner(x, title):
    window = x.wait_window(title)
    with open(f"/proc/{box_pid(x, window)}/status") as status:
        uid = next(line.split()[1] for line in status if line.startswith("Uid:"))
    return window, int(uid)


def start_shared_bus(folder, processes):
    """The shared bus, with what a desktop puts on it for screen readers: the
    accessibility bus's address (a python3-dbusmock stand-in of
    at-spi-bus-launcher, which names the bus itself) and the registry of
    accessible programs. Returns its address and a connection to it."""
    config = os.path.join(folder, "shared-bus.conf")
    with open(config, "w") as out:
        out.write(SHARED_BUS_CONFIG.format(folder=folder))
    bus = subprocess.Popen(["dbus-daemon", f"--config-file={config}", "--nofork",
                            "--print-address=1"], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, text=True)
    processes.append(bus)
    address = bus.stdout.readline().strip()
    env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address, AT_SPI_BUS_ADDRESS=address)
    processes.append(subprocess.Popen(["/usr/bin/python3", "-m", "dbusmock", "org.a11y.Bus",
                                       "/org/a11y/bus", "org.a11y.Bus"], env=env,
                                      stdout=subprocess.DEVNULL))
    if HAVE_REGISTRY:
        processes.append(subprocess.Popen([REGISTRY], env=env, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL))
    connection = dbus.bus.BusConnection(address)
    XSession.wait_for(lambda: connection.name_has_owner("org.a11y.Bus")
                      and (connection.name_has_owner("org.a11y.atspi.Registry")
                           or not HAVE_REGISTRY),
                      "the accessibility bus's stand-in and registry")
    launcher = connection.get_object("org.a11y.Bus", "/org/a11y/bus")
    launcher.AddMethod("org.a11y.Bus", "GetAddress", "", "s", f"ret = {address!r}",
                       dbus_interface="org.freedesktop.DBus.Mock")
    launcher.AddProperties("org.a11y.Status", {"IsEnabled": True, "ScreenReaderEnabled": True},
                           dbus_interface="org.freedesktop.DBus.Mock")
    return address, connection


def box_texts(connection, title):
    """What each user's box titled `title` says, as a screen reader reads
    it: the text by the box's user id."""
    texts = {}
    registry = connection.get_object("org.a11y.atspi.Registry",
                                     "/org/a11y/atspi/accessible/root", introspect=False)
    for name, path in registry.GetChildren(dbus_interface=ACCESSIBLE):
        try:
            program = connection.get_object(name, path, introspect=False)
            for window_name, window_path in program.GetChildren(dbus_interface=ACCESSIBLE):
                window = dbus.Interface(connection.get_object(window_name, window_path,
                                                              introspect=False),
                                        dbus.PROPERTIES_IFACE)
                if window.Get(ACCESSIBLE, "Name") == title:
                    texts[int(connection.get_unix_user(name))] = str(
                        window.Get(ACCESSIBLE, "Description"))
        except dbus.exceptions.DBusException:
            continue  # a program that has ended meanwhile
    return texts


# The runs started, for the end of the test to stop those a failed check
# left behind.
RUNS = []


def all_sessions(bus_env, *arguments, **options):
    """Starts a run from the root shell; its lines come on a pipe."""
    run = subprocess.Popen([MESSAGE, "--all-sessions", *arguments], env=bus_env,
                           **{"stdout": subprocess.PIPE, "stderr": subprocess.PIPE, **options})
    RUNS.append(run)
    return run


def answered(first, second, users, bus_env):
    """Each box as its user, on its display; one line each, as answered."""
    run = all_sessions(bus_env, "--text", "Maintenance at 18:00", "--title", "Site notice",
                       "--buttons", "OK CANCEL", text=True)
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


def stopped_box(first, second, bus_env):
    """A box its user stops with SIGSTOP: the other session's line comes as
    soon as that box is answered, and the stopped run is ended at its
    deadline, the box's timeout and the grace after the start."""
    timeout = 10
    started = time.monotonic()
    run = all_sessions(bus_env, "--text", "Stop me", "--title", "Stopped", "--timeout",
                       str(timeout), stderr=None)
    lines = Lines(run.stdout)
    stopped = box_pid(first, first.wait_window("Stopped"))
    os.kill(stopped, signal.SIGSTOP)
    try:
        second.key(second.wait_unasked("Stopped"), "Return")
        line = lines.next(15)
        check((line, run.poll()) == (f"{USERS[1]}\tc2\t{second.display}\tOK", None),
              f"the answered session's line, while the stopped one runs: {line!r}")
        line = lines.next(timeout + GRACE_SECONDS + 20)
        check(line == f"{USERS[0]}\tc1\t{first.display}\tkilled (deadline)",
              f"the stopped session's line: {line!r}")
        code = wait_exit(run)
    finally:
        # A box left stopped by a failed check could not end with its display.
        try:
            os.kill(stopped, signal.SIGCONT)
        except ProcessLookupError:
            pass
    took = time.monotonic() - started
    check(timeout + GRACE_SECONDS <= took < timeout + GRACE_SECONDS + 20,
          f"the run with a stopped box took {took:.1f} s")
    check(code == 124, f"exit status {code}")
    first.wait_no_window("Stopped")


def killed_box(first, second, bus_env):
    """A box killed with SIGKILL: its line says so at once, while the other
    box still waits; the status is the shell's for the signal."""
    run = all_sessions(bus_env, "--text", "Kill me", "--title", "Killed", stderr=None)
    lines = Lines(run.stdout)
    os.kill(box_pid(first, first.wait_window("Killed")), signal.SIGKILL)
    line = lines.next(15)
    check((line, run.poll()) == (f"{USERS[0]}\tc1\t{first.display}\tkilled SIGKILL", None),
          f"the killed session's line, while the other box waits: {line!r}")
    second.key(second.wait_unasked("Killed"), "Return")
    line = lines.next(15)
    check(line == f"{USERS[1]}\tc2\t{second.display}\tOK", f"the other line: {line!r}")
    check(wait_exit(run) == 128 + signal.SIGKILL, f"exit status {run.returncode}")


def piped_text(first, second, users, bus_env, connection, folder):
    """--text-file is read once, by root: every box shows the whole text,
    from a pipe, or from a file that only root may read."""
    if not HAVE_REGISTRY:
        print("piped text: skipped (needs at-spi2-core to read the boxes)")
        return
    text = "Filesystem  Size\n/dev/sda1   20G ^ not a break"
    own = os.path.join(folder, "root-only.txt")
    with open(own, "w") as out:
        out.write(text + "\n")
    os.chmod(own, 0o600)
    uids = {user.pw_uid for user in users}

    def both_boxes():
        texts = box_texts(connection, "Piped")
        return texts if set(texts) == uids else None

    for source in ("-", own):
        run = all_sessions(bus_env, "--text-file", source, "--title", "Piped",
                           stdin=subprocess.PIPE, text=True)
        if source == "-":
            run.stdin.write(text + "\n")
        run.stdin.close()
        texts = first.wait_for(both_boxes, "both boxes on the accessibility bus")
        check(texts == {uid: text for uid in uids}, f"{source}: the boxes' texts: {texts}")
        for x in (first, second):
            x.key(x.wait_unasked("Piped"), "Return")
        code = wait_exit(run, timeout=30)
        out, err = run.stdout.read(), run.stderr.read()
        check(sorted(out.splitlines()) == [f"{USERS[0]}\tc1\t{first.display}\tOK",
                                           f"{USERS[1]}\tc2\t{second.display}\tOK"],
              f"{source}: the lines: {out!r} {err!r}")
        check(code == 0, f"{source}: exit status {code}")
        for x in (first, second):
            x.wait_no_window("Piped")


def held_up(first, second, users, bus_env, folder, session, processes):
    """Sessions whose runs cannot go ahead, added last since they stay: one
    whose leader's XAUTHORITY is a FIFO, which the box waits to read, is
    ended at its deadline; a user without a home folder gets a line that
    says so at once, and its status."""
    fifo = os.path.join(users[0].pw_dir, "authority")
    os.mkfifo(fifo, 0o600)
    os.chown(fifo, users[0].pw_uid, users[0].pw_gid)
    held = leader(users[0], folder, DISPLAY=first.display, XAUTHORITY=fifo)
    homeless = add_user(HOMELESS, os.path.join(folder, HOMELESS), make_home=False)
    nowhere = leader(homeless, folder, DISPLAY=first.display)
    processes.extend((held, nowhere))
    session("c5", users[0], "x11", True, first.display, held.pid)
    session("c6", homeless, "x11", True, first.display, nowhere.pid)

    try:
        timeout = 1
        started = time.monotonic()
        run = all_sessions(bus_env, "--text", "Held up", "--title", "Held up", "--timeout",
                           str(timeout), stderr=None)
        lines = Lines(run.stdout)
        line = lines.next(15)
        check(line == f"{HOMELESS}\tc6\t{first.display}\tno home folder",
              f"the line of the user without a home folder: {line!r}")
        timed_out = {lines.next(15), lines.next(15)}
        check(timed_out == {f"{USERS[0]}\tc1\t{first.display}\ttimeout",
                            f"{USERS[1]}\tc2\t{second.display}\ttimeout"},
              f"the boxes that closed by themselves: {timed_out}")
        line = lines.next(timeout + GRACE_SECONDS + 20)
        check(line == f"{USERS[0]}\tc5\t{first.display}\tkilled (deadline)",
              f"the line of the session held up by its authority file: {line!r}")
        code = wait_exit(run)
        took = time.monotonic() - started
        check(took < timeout + GRACE_SECONDS + 20, f"the held-up run took {took:.1f} s")
        check(code == 127, f"exit status {code}")
    finally:
        # A box still waiting to read after a failed check is let go.
        try:
            os.close(os.open(fifo, os.O_WRONLY | os.O_NONBLOCK))
        except OSError:
            pass  # no one waits


def with_only(user, *command, **environment):
    """`command` run as `user`, with only `environment`."""
    return as_user(user, ["env", "-i", "PATH=/usr/bin:/bin",
                          *[f"{k}={v}" for k, v in environment.items()], *command])


def user_desktop(user, folder, manager_environment, processes):
    """What a desktop leaves in the user's runtime folder: the user's own bus,
    with a stand-in of the user's systemd manager into which the desktop
    imported its display. Returns the runtime folder."""
    runtime = os.path.join(folder, f"runtime-{user.pw_uid}")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    os.chown(runtime, user.pw_uid, user.pw_gid)
    address = f"unix:path={runtime}/bus"
    template = os.path.join(folder, "user_manager_template.py")
    shutil.copy(TEMPLATE, template)
    processes.append(subprocess.Popen(
        with_only(user, "dbus-daemon", "--session", f"--address={address}", "--nofork"),
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    processes.append(subprocess.Popen(
        with_only(user, "/usr/bin/python3", "-m", "dbusmock", "--template", template,
                "--parameters", json.dumps({"environment": manager_environment}),
                DBUS_SESSION_BUS_ADDRESS=address),
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    # Root does not talk to the user's bus: the user asks it.
    XSession.wait_for(lambda: subprocess.run(
        with_only(user, "dbus-send", f"--bus={address}", "--print-reply",
                "--dest=org.freedesktop.systemd1", "/org/freedesktop/systemd1",
                "org.freedesktop.DBus.Peer.Ping"),
        capture_output=True).returncode == 0, "the user's manager's stand-in")
    return runtime


def box_environment(x, title, user):
    """The environment of `user`'s box titled `title` on `x`."""
    def environment():
        for window in x.windows(title):
            try:
                with open(f"/proc/{box_pid(x, window)}/environ", "rb") as environ:
                    variables = dict(entry.decode().split("=", 1)
                                     for entry in environ.read().split(b"\0") if b"=" in entry)
            except (OSError, ValueError):
                continue  # a window that has gone meanwhile, with no pid left
            if variables.get("USER") == user.pw_name:
                return variables
        return None
    return x.wait_for(environment, f"{user.pw_name}'s box")


def name_runtime_folders(connection, folders):
    """Has logind's stand-in name each (user, folder) pair's folder as that
    user's runtime folder."""
    for user, folder in folders:
        properties = dbus.Interface(connection.get_object(
            LOGIN, f"/org/freedesktop/login1/user/{user.pw_uid}"), dbus.PROPERTIES_IFACE)
        properties.Set("org.freedesktop.login1.User", "RuntimePath", folder)


def boxes_closing_themselves(bus_env, x, title, user):
    """A run of --all-sessions whose boxes, titled `title`, close by
    themselves after 3 s: its exit status, its lines, all it printed, and
    the environment of `user`'s box on `x`."""
    run = all_sessions(bus_env, "--text", title, "--title", title, "--timeout", "3", text=True)
    environment = box_environment(x, title, user)
    code = wait_exit(run, timeout=40)
    out, err = run.communicate()
    return code, set(out.splitlines()), out + err, environment


def desktops(first, bus_env, folder, session, connection, manager, processes):
    """Display managers lead their sessions with a worker whose environment
    names no display: the display is found where the desktop put it. GNOME
    on Wayland: the user's manager names the compositor's socket (not
    wayland-0), and logind no display. LightDM on X11: logind names the
    display, the user's manager the authority file and the language."""
    gnome, lightdm = (add_user(name, os.path.join(folder, name)) for name in DESKTOP_USERS)
    worker = subprocess.Popen(["env", "-i", "sleep", "600"])
    processes.append(worker)
    runtime = user_desktop(gnome, folder, ["WAYLAND_DISPLAY=wayland-1", "DISPLAY=:99",
                                           "LANG=de_DE.UTF-8"], processes)
    weston = subprocess.Popen(
        with_only(gnome, "weston", "--backend=headless-backend.so", "--socket=wayland-1",
                "--idle-time=0", XDG_RUNTIME_DIR=runtime),
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    processes.append(weston)
    XSession.wait_for(lambda: os.path.exists(os.path.join(runtime, "wayland-1")),
                      "weston's socket")
    authority = os.path.join(lightdm.pw_dir, ".Xauthority")
    lightdm_runtime = user_desktop(lightdm, folder, [f"XAUTHORITY={authority}",
                                                     "LANG=fr_FR.UTF-8"], processes)
    session("c7", gnome, "wayland", True, "", worker.pid)
    session("c8", lightdm, "x11", True, first.display, worker.pid)
    name_runtime_folders(connection, ((gnome, runtime), (lightdm, lightdm_runtime)))
    try:
        code, lines, said, environment = boxes_closing_themselves(bus_env, first, "Found",
                                                                 lightdm)
        check({f"{DESKTOP_USERS[0]}\tc7\twayland-1\ttimeout",
               f"{DESKTOP_USERS[1]}\tc8\t{first.display}\ttimeout"} <= lines,
              f"the desktops' lines: {said!r}")
        check(code == 9, f"exit status {code}, not the timeout's")
        check((environment.get("XAUTHORITY"), environment.get("LANG"),
               environment.get("XDG_RUNTIME_DIR")) == (authority, "fr_FR.UTF-8", lightdm_runtime),
              f"the LightDM session's box's environment: {environment}")
    finally:
        for session_id in ("c7", "c8"):
            manager.RemoveObject(f"/org/freedesktop/login1/session/{session_id}",
                                 dbus_interface="org.freedesktop.DBus.Mock")


def hostile_places(first, bus_env, folder, session, connection, manager, processes):
    """What a user leaves in their own runtime folder holds root's run up
    only until the deadline and leads it nowhere else: a user's bus that is
    stopped costs the run the manager's answer limit, the query run as that
    user is killed, and the box, which waits on that bus as the user's
    desktop would, is killed at its deadline; a `bus` that is a link (here
    to that stopped bus) is no bus of the user's, and the box is not given
    it."""
    hostile = os.path.join(folder, "hostile")
    os.makedirs(hostile, mode=0o755)
    stopping, linking = (pwd.getpwnam(name) for name in DESKTOP_USERS)
    worker = subprocess.Popen(["env", "-i", "sleep", "600"])
    processes.append(worker)
    stopped_runtime = user_desktop(stopping, hostile, [f"DISPLAY={first.display}"], processes)
    # setpriv and env exec: the process started is the bus itself.
    os.kill(processes[-2].pid, signal.SIGSTOP)
    linking_runtime = os.path.join(hostile, f"runtime-{linking.pw_uid}")
    os.makedirs(linking_runtime, mode=0o700)
    os.chown(linking_runtime, linking.pw_uid, linking.pw_gid)
    link = os.path.join(linking_runtime, "bus")
    subprocess.run(as_user(linking, ["ln", "-s", os.path.join(stopped_runtime, "bus"), link]),
                   check=True)
    session("c9", stopping, "x11", True, first.display, worker.pid)
    session("c10", linking, "x11", True, first.display, worker.pid)
    name_runtime_folders(connection, ((stopping, stopped_runtime), (linking, linking_runtime)))
    try:
        started = time.monotonic()
        code, lines, said, environment = boxes_closing_themselves(bus_env, first, "Held",
                                                                 linking)
        took = time.monotonic() - started
        check({f"{DESKTOP_USERS[0]}\tc9\t{first.display}\tkilled (deadline)",
               f"{DESKTOP_USERS[1]}\tc10\t{first.display}\ttimeout"} <= lines,
              f"the lines of the hostile places: {said!r}")
        # The status of the first run to end: a box that timed out.
        check(code == 9, f"exit status {code}, not the timeout's")
        # The manager's answer limit, the box's timeout and the grace past
        # it, with room for a loaded machine; an unlimited query never ends.
        check(took < 5 + 3 + GRACE_SECONDS + 15, f"the run with a stopped bus took {took:.1f} s")
        check(environment.get("DBUS_SESSION_BUS_ADDRESS") != f"unix:path={link}",
              f"the box was given the linked bus: {environment}")
        queries = [pid for pid in os.listdir("/proc") if pid.isdigit()
                   and b"--print-manager-environment" in read_cmdline(pid)]
        check(not queries, f"the stopped bus's query still runs: {queries}")
    finally:
        for session_id in ("c9", "c10"):
            manager.RemoveObject(f"/org/freedesktop/login1/session/{session_id}",
                                 dbus_interface="org.freedesktop.DBus.Mock")


def read_cmdline(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            return cmdline.read()
    except OSError:
        return b""  # gone meanwhile


with tempfile.TemporaryDirectory(prefix="tarvolet-sessions-") as folder, \
        XSession() as first, XSession() as second, LoginStandIn() as login:
    os.chmod(folder, 0o755)
    processes = []
    try:
        bus_env = dict(os.environ, **login.env)
        connection = login.connection
        manager = login.manager
        shared_address, shared = start_shared_bus(folder, processes)

        users = [add_user(name, os.path.join(folder, name)) for name in USERS]
        # The first session names its display; the second's is in its
        # leader's environment only.
        leaders = [leader(users[0], folder, DISPLAY=first.display,
                          XAUTHORITY=os.path.join(users[0].pw_dir, ".Xauthority"),
                          DBUS_SESSION_BUS_ADDRESS=shared_address),
                   leader(users[1], folder, DISPLAY=second.display,
                          DBUS_SESSION_BUS_ADDRESS=shared_address)]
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
        result = subprocess.run(as_user(users[0], [MESSAGE, "--all-sessions", "--text", "x"]),
                                env=bus_env, capture_output=True, text=True, timeout=15)
        check((result.returncode, result.stdout, result.stderr) ==
              (2, "", "message: --all-sessions must be run as root\n"), f"not root: {result}")

        cases = [lambda: answered(first, second, users, bus_env),
                 lambda: stopped_box(first, second, bus_env),
                 lambda: killed_box(first, second, bus_env),
                 lambda: piped_text(first, second, users, bus_env, shared, folder),
                 lambda: desktops(first, bus_env, folder, session, connection, manager,
                                  processes),
                 lambda: hostile_places(first, bus_env, folder, session, connection, manager,
                                        processes),
                 lambda: held_up(first, second, users, bus_env, folder, session, processes)]
        for case in cases:
            case()
    finally:
        for process in reversed(processes + RUNS):
            if process.poll() is None:
                process.kill()
                process.wait(10)
        remove_users((*USERS, HOMELESS, *DESKTOP_USERS))
print(f"{len(cases) + 1} passed, 0 failed")
