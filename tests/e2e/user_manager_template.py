# SPDX-License-Identifier: MIT
"""python3-dbusmock template: a stand-in of a user's systemd manager on the
user's own bus, with the environment a desktop imports into it
(parameter "environment": a list of NAME=value)."""

import dbus

BUS_NAME = "org.freedesktop.systemd1"
MAIN_OBJ = "/org/freedesktop/systemd1"
MAIN_IFACE = "org.freedesktop.systemd1.Manager"
SYSTEM_BUS = False


def load(mock, parameters):
    mock.AddProperties(MAIN_IFACE, {
        "Environment": dbus.Array(parameters.get("environment", []), signature="s")})
