# SPDX-License-Identifier: MIT
"""Keys only, as a person who never reaches for the mouse: whenever a
window that the main window opened closes, the keyboard is back in the
main window, on the control that had it. Under openbox and with no window
manager at all, in both programs."""

import os
import subprocess
import tempfile
import threading
import time

from xsession import CLASSIC_TITLE, LITE_TITLE, XSession, check, wait_exit

LITE = os.environ["MESSAGE_BIN"]
CLASSIC = os.environ["CLASSIC_BIN"]


def cfg(path, kind=2, delay="FALSE", when="0"):
    with open(path, "w", newline="") as out:
        out.write(f"[Message1]\r\nText=Loaded\r\nType={kind}\r\nDelay={delay}\r\n"
                  f"Time={when}\r\nButtons=OK\r\n")


def start(x, program, title):
    """Starts a program and leaves its text field for the control before it
    (the lite memo keeps Enter and Escape)."""
    process = x.start([program])
    window = x.wait_window(title)
    x.wait_focus(window, "the new main window")
    if program == LITE:
        x.press("shift+Tab")
    return process, window


def answer(x, title, *keys):
    """Answers the window titled `title` once it has the keyboard."""
    window = x.wait_window(title)
    x.wait_focus(window, title)
    x.press(*keys)
    x.wait_no_window(title)


def back_in(x, window, what):
    x.wait_focus(window, f"the main window after {what}")


def end(x, process, *keys):
    x.press(*keys)
    code = wait_exit(process)
    check(code == 0, f"exit code {code}")


def preview_then_ok(x, program, title):
    """Preview's box has no buttons and closes only on Alt+F4; Enter then
    runs OK from the control that had the focus before, not from the memo."""
    process, window = start(x, program, title)
    x.press("alt+p")
    answer(x, "Error", "alt+F4")
    back_in(x, window, "the Preview box")
    x.press("Return")
    x.wait_no_window(title)
    box = x.wait_unasked("Error")
    x.wait_focus(box, "the box of OK")
    end(x, process, "alt+F4")


def information_windows(x, program, title, windows, close="Return", finish="Escape"):
    process, window = start(x, program, title)
    for key, caption in windows:
        x.press(key)
        answer(x, caption, close)
        back_in(x, window, caption)
    end(x, process, finish)


def save_then_escape(x):
    process, window = start(x, LITE, LITE_TITLE)
    x.press("alt+s")
    answer(x, "Save Tarvolet Config File", "Escape")
    back_in(x, window, "the Save dialog")
    end(x, process, "Escape")


def load(x, path):
    x.press("alt+d")
    dialog = x.wait_window("Load Tarvolet Config File")
    x.wait_focus(dialog, "the Load dialog")
    x.press("ctrl+a")
    x.run("xdotool", "type", "--delay", "10", path)
    x.press("Return")
    x.wait_no_window("Load Tarvolet Config File")


def load_then_preview(x, folder):
    path = os.path.join(folder, "loaded.cfg")
    cfg(path)
    process, window = start(x, LITE, LITE_TITLE)
    load(x, path)
    back_in(x, window, "the Load dialog")
    x.press("alt+p")
    answer(x, "Information", "Return")  # the file's type and its OK button
    back_in(x, window, "the Preview box")
    end(x, process, "Escape")


def conversion_error_then_preview(x, folder):
    path = os.path.join(folder, "bad_time.cfg")
    cfg(path, delay="TRUE", when="25:00:00")
    process, window = start(x, LITE, LITE_TITLE)
    load(x, path)
    answer(x, "Tarvolet Lite", "Return")
    back_in(x, window, "the conversion error box")
    x.press("alt+p")
    answer(x, "Information", "alt+F4")  # the type was read before the time, the buttons not
    back_in(x, window, "the Preview box")
    end(x, process, "Escape")


def unasked_box_holds_early_keys(x):
    """Keys typed for another window just as the box of OK comes do not
    answer it; a second later they do."""
    process, window = start(x, LITE, LITE_TITLE)
    x.press("alt+k", "Return")  # an OK button, then OK at once: the key ticks the box first
    box = x.wait_window("Error")
    mapped = time.monotonic()
    x.wait_focus(box, "the box of OK")
    x.wait_for(lambda: time.monotonic() >= mapped + 0.1, "100 ms to pass", timeout=1)
    x.press("Return")
    early = time.monotonic() - mapped
    check(early < 0.45, f"the early Enter came {early:.2f} s after the box: too late to tell")
    x.wait_for(lambda: time.monotonic() >= mapped + 1.2, "1.2 s to pass", timeout=2)
    check(process.poll() is None and x.windows("Error") == [box],
          "Enter answered the box 100 ms after it came")
    x.press("Return")
    x.wait_no_window("Error")
    check(wait_exit(process) == 0, "exit code")


def minimised_window_comes_back(x, program, title):
    """openbox offers to minimise any window, hints or not; a window with
    no taskbar button would be lost, so it comes back at once."""
    process, window = start(x, program, title)
    spy = subprocess.Popen(["stdbuf", "-oL", "xev", "-id", str(window), "-event", "structure",
                            "-event", "property"], env=x.env(), stdout=subprocess.PIPE, text=True)
    seen = []
    changed = threading.Condition()

    def read():
        for line in spy.stdout:
            with changed:
                seen.append(line.split(" ", 1)[0])
                changed.notify_all()

    threading.Thread(target=read, daemon=True).start()

    def wait_seen(*events):
        with changed:
            if not changed.wait_for(lambda: all(e in seen for e in events), 15):
                raise AssertionError(f"{title}: no {events} in {seen}")

    try:
        # A property of our own, set until xev reports it, shows that it listens.
        def listening():
            x.run("xprop", "-id", str(window), "-f", "_TARVOLET_TEST", "8s", "-set",
                  "_TARVOLET_TEST", "1")
            with changed:
                return changed.wait_for(lambda: "PropertyNotify" in seen, 0.2)
        x.wait_for(listening, "xev to listen")
        x.run("xdotool", "windowminimize", str(window))
        wait_seen("UnmapNotify", "MapNotify")
    finally:
        spy.terminate()
    x.wait_focus(window, f"{title} after it was minimised")
    end(x, process, "alt+F4")


def main():
    flows = 0
    with tempfile.TemporaryDirectory() as folder:
        for wm in (True, False):
            with XSession(wm=wm) as x:
                preview_then_ok(x, LITE, LITE_TITLE)
                preview_then_ok(x, CLASSIC, CLASSIC_TITLE)
                information_windows(x, LITE, LITE_TITLE,
                                    [("F10", "About Tarvolet Lite"),
                                     ("F1", "How to use .CFG file?")])
                information_windows(x, CLASSIC, CLASSIC_TITLE, [("alt+a", "About Tarvolet")])
                # Alt+F4 closes every window, also where no window manager
                # turns it into a close request.
                information_windows(x, LITE, LITE_TITLE,
                                    [("F10", "About Tarvolet Lite"),
                                     ("F1", "How to use .CFG file?")], "alt+F4", "alt+F4")
                information_windows(x, CLASSIC, CLASSIC_TITLE, [("alt+a", "About Tarvolet")],
                                    "alt+F4", "alt+F4")
                save_then_escape(x)
                load_then_preview(x, folder)
                conversion_error_then_preview(x, folder)
                unasked_box_holds_early_keys(x)
                flows += 10
                if wm:
                    minimised_window_comes_back(x, LITE, LITE_TITLE)
                    minimised_window_comes_back(x, CLASSIC, CLASSIC_TITLE)
                    flows += 2
    print(f"{flows} passed, 0 failed")


if __name__ == "__main__":
    main()
