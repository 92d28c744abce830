# SPDX-License-Identifier: MIT
"""The windows as a person sees them: the two main windows and the box of
each message kind, at the scale factors of the README's pictures and of a
high-DPI screen, compared with the images in tests/data/screens. A change
in how the type images, glyphs or boxes are drawn shows up here.

A release whose Qt and fonts draw differently (Debian 13: Qt 6.8, Liberation
2) has its own images in a folder named after it; the others compare with
those of Debian 12 in the folder itself.

Run with --update to take the images anew (then look at them)."""

import os
import subprocess
import sys
import tempfile
import time

from xsession import XSession, check, wait_exit

MESSAGE = os.environ["MESSAGE_BIN"]
CLASSIC = os.environ["CLASSIC_BIN"]


def release():
    with open("/etc/os-release") as lines:
        for line in lines:
            key, _, value = line.strip().partition("=")
            if key == "VERSION_CODENAME":
                return value.strip('"')
    return ""


SCREENS = os.path.join(os.path.dirname(__file__), "..", "data", "screens")
IMAGES = (os.path.join(SCREENS, release())
          if release() and os.path.isdir(os.path.join(SCREENS, release())) else SCREENS)
SCALES = ("1", "2")
KINDS = {0: "Error", 1: "Warning", 2: "Information", 3: "Confirm"}

# The time pickers show the time of start-up, and their arrows grey out
# when the hour can go no further that day (from 23:00); they are left out
# of the comparison (left, top, right, bottom, in window pixels at scale 1).
PICKERS = {"lite_main": (313, 351, 400, 369), "classic_main": (57, 341, 144, 359)}

# Pixels that may differ by more than the fuzz: the text cursor of a line
# edit (12 at scale 1), which blinks.
TOLERANCE = 16


def cfg(path, kind):
    with open(path, "w", newline="") as out:
        out.write(f"[Message1]\r\nText=It is time to leave for the meeting.\r\nType={kind}\r\n"
                  "Delay=FALSE\r\nTime=0\r\nButtons=OKCANCEL\r\n")


def grab(x, window, path):
    """The window's own pixels, once two grabs in a row agree (the first
    paint and the window manager's focus are done)."""
    previous = None
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        x.run("import", "-window", str(window), path)
        with open(path, "rb") as image:
            current = image.read()
        if current == previous:
            return
        previous = current
        time.sleep(0.1)
    raise AssertionError(f"window {window} never stopped changing")


def masked(path, name, scale, out):
    args = ["convert", path]
    if name in PICKERS:
        left, top, right, bottom = (int(v) * int(scale) for v in PICKERS[name])
        args += ["-fill", "black", "-draw", f"rectangle {left},{top},{right},{bottom}"]
    subprocess.run(args + [out], check=True)


def differing_pixels(name, scale, taken, folder):
    reference = os.path.join(IMAGES, f"{name}@{scale}x.png")
    a, b = os.path.join(folder, "a.png"), os.path.join(folder, "b.png")
    masked(reference, name, scale, a)
    masked(taken, name, scale, b)
    result = subprocess.run(["compare", "-metric", "AE", "-fuzz", "2%", a, b, "null:"],
                            capture_output=True, text=True)
    try:
        return int(float(result.stderr.split()[0]))
    except (IndexError, ValueError):
        raise AssertionError(f"{name} at {scale}x: {result.stderr.strip()}")


def shots(x, scale):
    """(name, window, process) for every window, one after the other."""
    with tempfile.TemporaryDirectory() as folder:
        for name, program, title in (("lite_main", MESSAGE, "Tarvolet Lite v"),
                                     ("classic_main", CLASSIC, "Tarvolet v")):
            process = x.start([program], QT_SCALE_FACTOR=scale)
            window = x.wait_for(lambda: next((w for w in windows_starting(x, title)), None),
                                f"the window {title}")
            yield name, window
            process.terminate()
            wait_exit(process)
        for kind, caption in KINDS.items():
            path = os.path.join(folder, "msg.cfg")
            cfg(path, kind)
            process = x.start([MESSAGE, "/c" + path], QT_SCALE_FACTOR=scale)
            window = x.wait_window(caption)
            yield f"box_{caption.lower()}", window
            x.sit_out_hold()
            x.key(window, "Escape")
            wait_exit(process)


def windows_starting(x, prefix):
    out = x.run("xdotool", "search", "--onlyvisible", "--name", "^" + prefix)
    return [int(w) for w in out.split() if x.size_of(int(w))[0] > 1]


def main():
    update = "--update" in sys.argv
    failures = []
    with XSession() as x, tempfile.TemporaryDirectory() as folder:
        for scale in SCALES:
            for name, window in shots(x, scale):
                taken = os.path.join(folder, f"{name}@{scale}x.png")
                grab(x, window, taken)
                if update:
                    os.makedirs(IMAGES, exist_ok=True)
                    subprocess.run(["convert", taken, "-strip",
                                    os.path.join(IMAGES, f"{name}@{scale}x.png")], check=True)
                    continue
                differ = differing_pixels(name, scale, taken, folder)
                print(f"{name} at {scale}x: {differ} pixels differ")
                if differ > TOLERANCE * int(scale) ** 2:
                    kept = os.path.join(tempfile.gettempdir(), f"tarvolet-{name}@{scale}x.png")
                    subprocess.run(["cp", taken, kept])
                    failures.append(f"{name} at {scale}x: {differ} pixels differ (see {kept})")
    check(not failures, "; ".join(failures))


if __name__ == "__main__":
    main()
