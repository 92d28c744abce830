# SPDX-License-Identifier: MIT
"""What the display check cannot see beforehand, and what the programs
leave behind: an X server that takes the check's connection but refuses
Qt's (its client limit reached in between) ends both programs with status
6 and one line, not Qt's abort; and a session without a bus gets none
started for it that outlives the program."""

import os
import socket
import struct
import subprocess
import threading
import time

from xsession import XSession, check, wait_exit

PROGRAMS = {"message": os.environ["MESSAGE_BIN"], "message-classic": os.environ["CLASSIC_BIN"]}
SOCKETS = "/tmp/.X11-unix"


def refusal(reason=b"Maximum number of clients reached"):
    """An X server's answer to a connection it does not take."""
    padded = reason + b"\0" * (-len(reason) % 4)
    return struct.pack("<BBHHH", 0, len(reason), 11, 0, len(padded) // 4) + padded


def pump(source, sink):
    try:
        while data := source.recv(65536):
            sink.sendall(data)
    except OSError:
        pass
    finally:
        for end in (source, sink):
            try:
                end.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class FullServer:
    """A display that passes the first connection on to the real X server
    and refuses every later one, as a server does that has just reached its
    client limit."""

    def __init__(self, real_display):
        self.real = os.path.join(SOCKETS, "X" + real_display.lstrip(":"))
        number = next(n for n in range(600, 700)
                      if not os.path.exists(os.path.join(SOCKETS, f"X{n}")))
        self.display = f":{number}"
        self.path = os.path.join(SOCKETS, f"X{number}")
        self.listener = socket.socket(socket.AF_UNIX)
        self.listener.bind(self.path)
        self.listener.listen(8)
        self.connections = 0
        threading.Thread(target=self._serve, daemon=True).start()

    def _serve(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            self.connections += 1
            if self.connections == 1:
                server = socket.socket(socket.AF_UNIX)
                server.connect(self.real)
                threading.Thread(target=pump, args=(client, server), daemon=True).start()
                threading.Thread(target=pump, args=(server, client), daemon=True).start()
            else:
                client.recv(4096)
                client.sendall(refusal())
                client.close()

    def close(self):
        self.listener.close()
        os.unlink(self.path)


def refused_after_the_check(x):
    for program, binary in PROGRAMS.items():
        server = FullServer(x.display)
        try:
            env = x.env(DISPLAY=server.display)
            result = subprocess.run([binary], env=env, capture_output=True, text=True,
                                    timeout=30, stdin=subprocess.DEVNULL)
        finally:
            server.close()
        check(server.connections == 2, f"{program}: {server.connections} connections, not 2")
        check(result.returncode == 6, f"{program}: status {result.returncode}, not 6")
        check(result.stderr == f"{program}: no usable display: cannot open X display "
                               f"{server.display}\n", f"{program}: stderr {result.stderr!r}")


def bus_processes(marker):
    """The session bus processes started from a program whose environment
    held `marker`, which they inherit."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/comm") as comm:
                name = comm.read().strip()
            with open(f"/proc/{pid}/environ", "rb") as environ:
                variables = environ.read().split(b"\0")
        except OSError:
            continue
        if name in ("dbus-daemon", "dbus-launch") and marker.encode() in variables:
            found.append(f"{name} ({pid})")
    return found


def no_bus_left_behind(x):
    marker = f"TARVOLET_BUS_TEST={os.getpid()}-{time.monotonic_ns()}"
    env = x.env(**dict([marker.split("=", 1)]))
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    process = subprocess.Popen([PROGRAMS["message"], "--text", "No bus here"], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    box = x.wait_unasked("Information")
    x.key(box, "Return")
    check(wait_exit(process) == 0, "exit code")
    left = bus_processes(marker)
    check(not left, f"left running: {', '.join(left)}")


with XSession() as x:
    refused_after_the_check(x)
    no_bus_left_behind(x)
print("2 passed, 0 failed")
