# SPDX-License-Identifier: MIT
"""Real users and logind for the tests that run as root: users made with
useradd, commands run as one of them (setpriv), and logind's stand-in
(python3-dbusmock's template) on a private system bus."""

import os
import pwd
import shutil
import subprocess
import sys

from xsession import XSession

LOGIN = "org.freedesktop.login1"


def skip_unless_root(*tools):
    """Ends the test as skipped unless it runs as root with these tools."""
    if os.geteuid() != 0 or not all(shutil.which(tool) for tool in tools):
        print(f"skipped: needs root, {', '.join(tools)}")
        sys.exit(0)


def add_user(name, home, make_home=True):
    """The user `name`, made anew, with its home folder `home` (made or
    not)."""
    subprocess.run(["userdel", "-r", name], capture_output=True)
    subprocess.run(["useradd", "-m" if make_home else "-M", "-d", home, "-s", "/bin/sh", name],
                   check=True)
    return pwd.getpwnam(name)


def remove_users(names):
    for name in names:
        subprocess.run(["userdel", "-r", name], capture_output=True)


def as_user(user, args):
    """The command line that runs `args` as the user, with the user's
    groups."""
    return ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--init-groups",
            *args]


class LoginStandIn:
    """logind's stand-in on a private system bus: `env` names the bus for
    the programs, `connection` and `manager` reach it."""

    def __enter__(self):
        import dbus  # python3-dbus comes with python3-dbusmock, which root's tests need

        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = self.bus.stdout.readline().strip()
        self.env = {"DBUS_SYSTEM_BUS_ADDRESS": address}
        self.mock = subprocess.Popen(["/usr/bin/python3", "-m", "dbusmock", "--system",
                                      "--template", "logind"], env=dict(os.environ, **self.env),
                                     stdout=subprocess.DEVNULL)
        self.connection = dbus.bus.BusConnection(address)
        XSession.wait_for(lambda: self.connection.name_has_owner(LOGIN), "logind's stand-in")
        self.manager = self.connection.get_object(LOGIN, "/org/freedesktop/login1")
        return self

    def add_user(self, user, runtime):
        """The user, logged in, with `runtime` as the runtime folder logind
        names."""
        import dbus

        path = self.manager.AddUser(dbus.UInt64(user.pw_uid), user.pw_name, True,
                                    dbus_interface="org.freedesktop.DBus.Mock")
        properties = dbus.Interface(self.connection.get_object(LOGIN, path),
                                    dbus.PROPERTIES_IFACE)
        properties.Set("org.freedesktop.login1.User", "RuntimePath", runtime)

    def __exit__(self, *exc):
        for process in (self.mock, self.bus):
            process.kill()
            process.wait()
