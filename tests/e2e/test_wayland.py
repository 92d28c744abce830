# SPDX-License-Identifier: MIT
"""On a Wayland desktop without DISPLAY, each program's window maps on the
compositor (Weston, headless), and nothing the X11-only code does there
draws a warning from Qt. Minimised from Qt's own title bar (on a Weston
shown in an X server of the test's own, where the pointer can reach it),
the box and the composer come back, as Weston gives a minimised window
back to nobody; the composer minimised under Preview's box comes back once
the box has closed, and the box stays above it meanwhile."""

import os
import re
import shutil
import subprocess
import tempfile
import threading

from xsession import CLASSIC_TITLE, LITE_TITLE, XSession, check

MESSAGE = os.environ["MESSAGE_BIN"]
CLASSIC = os.environ["CLASSIC_BIN"]
# The window colour of Qt's own style and title bar, which Weston's desktop
# does not show.
WINDOW_COLOUR = "#EFEFEF"


class Weston:
    """A headless Weston with a socket in a runtime folder of its own, or
    one shown in the X server `x` at its top-left corner."""

    SIZE = (1000, 740)

    def __init__(self, x=None):
        self.x = x

    def __enter__(self):
        self.runtime = tempfile.mkdtemp(prefix="tarvolet-wayland-")
        self.socket = "tarvolet-0"
        env = self.env()
        log = os.path.join(self.runtime, "weston.log")
        backend = ["--backend=headless-backend.so"]
        if self.x:
            env["DISPLAY"] = self.x.display
            # Weston's X11 window follows the pointer by its moves from where
            # it entered; one already inside when the window maps never
            # entered, and Weston then places it wrong (at times at the left
            # edge, whatever the move). Parked outside, each later move in
            # enters first.
            self.x.run("xdotool", "mousemove", str(self.SIZE[0] + 100), str(self.SIZE[1] + 100))
            backend = ["--backend=x11-backend.so", "--use-pixman",
                       f"--width={self.SIZE[0]}", f"--height={self.SIZE[1]}"]
        self._server = subprocess.Popen(
            ["weston", *backend, f"--socket={self.socket}", "--idle-time=0", f"--log={log}"],
            env={k: v for k, v in env.items() if k != "WAYLAND_DISPLAY"},
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        path = os.path.join(self.runtime, self.socket)
        try:
            XSession.wait_for(lambda: os.path.exists(path) or self._server.poll() is not None,
                              "weston's socket")
        except AssertionError:
            self._server.kill()
            raise
        if self._server.poll() is not None:
            with open(log) as text:
                raise AssertionError("weston did not start: " + text.read())
        return self

    def __exit__(self, *exc):
        self._server.terminate()
        self._server.wait(10)
        shutil.rmtree(self.runtime, ignore_errors=True)

    def env(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY") and not k.startswith("QT_QPA")}
        env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket, LC_ALL="C.UTF-8",
                   HOME=self.runtime)
        return env


class Client:
    """A program on the compositor, with libwayland's log of its requests."""

    # A toplevel made, the window's title on it, then its first buffer on a
    # surface: mapped. libwayland gives the number of a toplevel that has
    # gone to the next one, so each toplevel is told apart by when it came.
    TOPLEVEL = re.compile(r"get_toplevel\(new id xdg_toplevel[@#]\d+\)")
    TITLE = re.compile(r'xdg_toplevel[@#](\d+)\.set_title\("(.*)"\)')
    MINIMISE = re.compile(r"xdg_toplevel[@#](\d+)\.set_minimized\(")
    ATTACH = re.compile(r"wl_surface[@#]\d+\.attach\(wl_buffer[@#]\d+")

    def __init__(self, weston, args):
        env = weston.env()
        env["WAYLAND_DEBUG"] = "client"
        self.process = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)
        self.titles = []
        self.mapped = set()
        self.toplevels = {}  # title: the toplevels that showed it
        self.minimised = 0
        self.minimised_titles = []
        self._title_of = {}  # toplevel's number: its title
        self.other = []  # what is not libwayland's log
        self._lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        title = None
        toplevel = 0
        for line in self.process.stderr:
            with self._lock:
                if self.TOPLEVEL.search(line):
                    toplevel += 1
                elif found := self.TITLE.search(line):
                    title = found[2]
                    self.titles.append(title)
                    self._title_of[found[1]] = title
                elif found := self.MINIMISE.search(line):
                    self.minimised += 1
                    self.minimised_titles.append(self._title_of.get(found[1]))
                elif self.ATTACH.search(line):
                    if title is not None:
                        self.mapped.add(title)
                        self.toplevels.setdefault(title, set()).add(toplevel)
                elif not re.match(r"\[\s*\d+\.\d+\]", line):
                    self.other.append(line.rstrip())

    def wait_mapped(self, title):
        def mapped():
            check(self.process.poll() is None,
                  f"the program ended with status {self.process.returncode}: {self.other}")
            with self._lock:
                return title in self.mapped
        XSession.wait_for(mapped, f"a window titled {title!r} on Wayland")

    def minimises(self):
        with self._lock:
            return self.minimised

    def minimised_windows(self):
        with self._lock:
            return list(self.minimised_titles)

    def wait_shown_again(self, title):
        """After a minimise: the window on a toplevel of its own once more."""
        def again():
            with self._lock:
                return len(self.toplevels.get(title, ())) >= 2
        XSession.wait_for(again, f"{title!r} shown again after its minimise")
        check(self.process.poll() is None, "the program ended on the minimise")

    def stop(self):
        self.process.terminate()
        self.process.wait(10)
        with self._lock:
            return list(self.other)


def window_on_screen(x, folder):
    """Where Weston shows the one client window (left, top, width, height):
    the pixels of Qt's window colour below Weston's panel. The pointer waits
    on the panel, where Weston's drawing of it is left out."""
    shot = os.path.join(folder, "shot.png")
    x.run("xdotool", "mousemove", str(Weston.SIZE[0] - 10), "8")
    width, height = Weston.SIZE
    panel = 32

    def found():
        x.screenshot(shot)
        box = subprocess.run(
            ["convert", shot, "-crop", f"{width}x{height - panel}+0+{panel}", "+repage",
             "-fill", "black", "+opaque", WINDOW_COLOUR, "-fill", "white", "-opaque",
             WINDOW_COLOUR, "-format", "%@", "info:"],
            capture_output=True, text=True, check=True).stdout
        size, left, top = re.fullmatch(r"(\d+x\d+)\+(\d+)\+(\d+)", box.strip()).groups()
        if size.startswith("0x") or size == f"{width}x{height - panel}":
            return None
        w, h = (int(v) for v in size.split("x"))
        return int(left), int(top) + panel, w, h

    # Once two looks in a row agree: the box widens after its first frame,
    # when it learns the height of the title bar.
    areas = [None]

    def settled():
        areas.append(found())
        return areas[-1] is not None and areas[-1] == areas[-2]
    XSession.wait_for(settled, "the window on Weston's screen")
    return areas[-1]


def minimised_window_comes_back(x, weston, args, title):
    """Weston places each window at random, at times with its title bar
    under the panel or its minimise button off the screen's right edge:
    then the program is started anew, for another place."""
    panel = 32
    for _ in range(6):
        client = Client(weston, args)
        try:
            client.wait_mapped(title)
            left, top, width, _ = window_on_screen(x, weston.runtime)
            if top <= panel or left + width >= Weston.SIZE[0]:
                continue
            # A click that comes while the window still settles (the
            # composer widens to fit its captions) may miss: then it is
            # looked for anew.
            for _ in range(3):
                left, top, width, _ = window_on_screen(x, weston.runtime)
                # Qt's title bar: minimise, maximise and close at its right
                # end, the minimise button 62 pixels in and 15 down.
                x.run("xdotool", "mousemove", str(left + width - 62), str(top + 15), "click",
                      "1")
                try:
                    XSession.wait_for(client.minimises, f"{title!r} minimised", timeout=5)
                    break
                except AssertionError:
                    continue
            check(client.minimises() == 1, f"{title!r} minimised {client.minimises()} times")
            client.wait_shown_again(title)
            check(client.minimises() == 1, f"{title!r} minimised again when shown again")
            return
        finally:
            client.stop()
    raise AssertionError(f"Weston put {title!r} where its title bar is hidden 6 times")


def box_stays_over_its_composer(x, weston):
    """Preview's box open, the composer minimised from Qt's title bar: the
    box stays on the screen over it and takes the keys, and the composer
    comes back once Alt+F4 has closed the box. Weston places each window
    at random: a box over the composer's minimise button is another try."""
    title = "Tarvolet Lite v1.05"
    for _ in range(4):
        client = Client(weston, [MESSAGE])
        try:
            client.wait_mapped(title)
            left, top, width, height = window_on_screen(x, weston.runtime)
            # A click on the title bar gives the composer the keyboard.
            x.run("xdotool", "mousemove", str(left + width // 2), str(top + 15), "click", "1")
            x.run("xdotool", "key", "alt+p")
            client.wait_mapped("Error")
            x.run("xdotool", "mousemove", str(left + width - 62), str(top + 15), "click", "1")
            try:
                XSession.wait_for(client.minimised_windows, "a window minimised", timeout=5)
            except AssertionError:
                continue
            if client.minimised_windows() != [title]:
                continue
            box = window_on_screen(x, weston.runtime)
            check(box[2] < width and box[3] < height,
                  f"the composer ({width}x{height}) came back over Preview's box: {box}")
            x.run("xdotool", "key", "alt+F4")
            client.wait_shown_again(title)
            shown = window_on_screen(x, weston.runtime)
            check(shown[2:] == (width, height), f"Preview's box is still there: {shown}")
            return
        finally:
            client.stop()
    raise AssertionError("Weston put Preview's box over the composer's minimise button 4 times")


def main():
    results = []
    with Weston() as weston:
        cfg = os.path.join(weston.runtime, "msg.cfg")
        with open(cfg, "w", newline="") as out:
            out.write("[Message1]\r\nText=Hello\r\nType=2\r\nDelay=FALSE\r\nTime=0\r\n"
                      "Buttons=OK\r\n")
        for args, title in (([MESSAGE], LITE_TITLE),
                            ([MESSAGE, "/c" + cfg], "Information"),
                            ([CLASSIC], CLASSIC_TITLE)):
            client = Client(weston, args)
            try:
                client.wait_mapped(title)
            finally:
                other = client.stop()
            check(not other, f"{' '.join(args)} wrote on Wayland: {other}")
            results.append(title)
    with XSession(wm=False) as x, Weston(x) as weston:
        cfg = os.path.join(weston.runtime, "msg.cfg")
        with open(cfg, "w", newline="") as out:
            out.write("[Message1]\r\nText=Hello\r\nType=2\r\nDelay=FALSE\r\nTime=0\r\n"
                      "Buttons=OK\r\n")
        for args, title in (([MESSAGE, "/c" + cfg], "Information"),
                            ([MESSAGE], LITE_TITLE)):
            minimised_window_comes_back(x, weston, args, title)
            results.append(f"{title} minimised")
        box_stays_over_its_composer(x, weston)
        results.append("Preview's box over its minimised composer")
    print(f"{len(results)} passed, 0 failed")


main()
