# SPDX-License-Identifier: MIT
"""The programs under several window managers and none: a window of the
program hidden behind another one comes back with Alt+Tab, without a taskbar
button where the window manager's switcher lists such windows and with one
where it does not; each window a main window opens gives it the keyboard
back when it closes, also with another program open; keys typed at once
after the start go into the message; a box of many lines stays on the
screen with its buttons; the keyboard alone opens every link of the About
window."""

import os
import sys
import tempfile

from xsession import CLASSIC_TITLE, LITE_TITLE, XSession, check, wait_exit

LITE = os.environ["MESSAGE_BIN"]
CLASSIC = os.environ["CLASSIC_BIN"]
SCREEN = (1280, 1024)
# The window managers of the Alt+Tab and focus flows: those of LXQt and
# LXDE, Xfce, IceWM and KDE Plasma, and the GNOME family, whose switchers
# list only windows on the taskbar.
GNOME_FAMILY = ("mutter", "metacity", "marco")
WINDOW_MANAGERS = ("openbox", "xfwm4", "icewm", "kwin_x11") + GNOME_FAMILY


def start(x, program, title):
    process = x.start([program])
    window = x.wait_window(title)
    x.wait_focus(window, f"{x.wm}: the new main window")
    return process, window


def cover(x):
    """Another program's window over the whole screen, with the keyboard."""
    other = x.start(["xmessage", "-title", "Other", "-geometry",
                     f"{SCREEN[0]}x{SCREEN[1]}+0+0", "Another program"])
    window = x.wait_window("Other")
    x.activate(window)
    # Alt+Tab pressed before the switch has settled would switch back to it.
    x.wait_focus(window, f"{x.wm}: the other program")
    return other, window


def alt_tab_brings_back(x, program, title, about_key, about_title):
    """The main window, then its About window, each behind another program's
    window: Alt+Tab gives each back the keyboard."""
    process, window = start(x, program, title)
    on_taskbar = "_NET_WM_STATE_SKIP_TASKBAR" not in x.net_wm_state(window)
    check(on_taskbar == (x.wm in GNOME_FAMILY),
          f"{x.wm}: {title} {'has' if on_taskbar else 'has no'} taskbar button")
    other, other_window = cover(x)
    try:
        x.press("alt+Tab")
        x.wait_focus(window, f"{x.wm}: {title} after Alt+Tab")
        x.press(about_key)
        about = x.wait_window(about_title)
        x.wait_focus(about, about_title)
        x.activate(other_window)
        x.wait_focus(other_window, f"{x.wm}: the other program again")
        x.press("alt+Tab")
        x.wait_focus(about, f"{x.wm}: {about_title} after Alt+Tab")
        x.press("Return")
        x.wait_no_window(about_title)
    finally:
        other.kill()
        other.wait()
    x.key(window, "alt+F4")
    check(wait_exit(process) == 0, f"{title}: exit code")


# Each window a main window opens: its key, its title and the key that
# closes it.
LITE_OPENINGS = [("alt+p", "Error", "alt+F4"), ("F10", "About Tarvolet Lite", "Return"),
                 ("F1", "How to use .CFG file?", "Return"),
                 ("alt+s", "Save Tarvolet Config File", "Escape")]
CLASSIC_OPENINGS = [("alt+p", "Error", "alt+F4"), ("alt+a", "About Tarvolet", "Return")]


def focus_comes_back(x, program, title, openings):
    """With another program's window open beside the main window, each
    window the main window opens gives it the keyboard back as it closes:
    a window manager that looks for the next window to focus may pick the
    other program's."""
    other = x.start(["xmessage", "-title", "Other", "-geometry", "400x300+0+0",
                     "Another program"])
    try:
        other_window = x.wait_window("Other")
        x.activate(other_window)
        process, window = start(x, program, title)
        for key, caption, close in openings:
            x.press(key)
            opened = x.wait_window(caption)
            x.wait_focus(opened, f"{x.wm}: {caption}")
            x.press(close)
            x.wait_no_window(caption)
            x.wait_focus(window, f"{x.wm}: {title} after {caption}")
        x.press("alt+F4")
        check(wait_exit(process) == 0, f"{title}: exit code")
    finally:
        other.kill()
        other.wait()


def typing_at_once_fills_memo(x, folder):
    """Letters, spaces and Enter typed as soon as the window has the
    keyboard are the message; Save keeps what arrived."""
    process, window = start(x, LITE, LITE_TITLE)
    x.run("xdotool", "type", "--delay", "20", "Hello there")
    x.press("Return")
    x.run("xdotool", "type", "--delay", "20", "second line")
    path = os.path.join(folder, f"typed-{x.wm}.cfg")
    x.press("alt+s")
    dialog = x.wait_window("Save Tarvolet Config File")
    x.wait_focus(dialog, "the Save dialog")
    x.press("ctrl+a")
    x.run("xdotool", "type", "--delay", "10", path)
    x.press("Return")
    x.wait_no_window("Save Tarvolet Config File")
    x.wait_focus(window, "the main window after Save")
    x.press("alt+F4")
    check(wait_exit(process) == 0, "exit code")
    with open(path, encoding="utf-8") as saved:
        text = saved.read()
    check("Text=Hello there^second line\n" in text.replace("\r\n", "\n"),
          f"{x.wm}: saved {text!r}")


def tall_box_fits(x):
    """150 lines: the box stays within the screen, and Enter still reaches
    its button."""
    lines = "^".join(f"Line {n}" for n in range(1, 151))
    process = x.start([LITE, "--text", lines, "--buttons", "OK"])
    box = x.wait_unasked("Information")
    left, top, width, height = x.geometry_of(box)
    check(0 <= left and left + width <= SCREEN[0] and 0 <= top and top + height <= SCREEN[1],
          f"{x.wm}: the box stands at {left},{top} {width}x{height}")
    x.wait_focus(box, "the tall box")
    x.press("Return")
    out, _ = process.communicate(timeout=15)
    check(process.returncode == 0 and out == "OK\n", f"{x.wm}: {process.returncode} {out!r}")


def links_by_keys(x, folder):
    """Tab reaches every link of the About window, and Enter or Space opens
    it through the desktop (here a stand-in xdg-open that notes each one)."""
    bin_dir = os.path.join(folder, "bin")
    os.makedirs(bin_dir, exist_ok=True)
    opened = os.path.join(folder, f"opened-{x.wm}")
    opener = os.path.join(bin_dir, "xdg-open")
    with open(opener, "w") as script:
        script.write(f'#!/bin/sh\necho "$1" >> "{opened}"\n')
    os.chmod(opener, 0o755)
    process = x.start([LITE], PATH=bin_dir + os.pathsep + os.environ["PATH"])
    window = x.wait_window(LITE_TITLE)
    x.wait_focus(window, "the main window")
    x.press("F10")
    about = x.wait_window("About Tarvolet Lite")
    x.wait_focus(about, "the About window")
    # Close, Disclaimer, then the support mail, the maker's name, the
    # suggestions mail, the logo and the web address.
    x.press("Tab", "Tab", "Return")
    for key in ("Tab", "Tab", "Tab", "Tab"):
        x.press(key, "space")
    x.wait_for(lambda: os.path.exists(opened) and len(open(opened).read().split()) == 5,
               "five links to open")
    with open(opened) as lines:
        urls = lines.read().split()
    check(urls[0].startswith("mailto:") and urls[2].startswith("mailto:")
          and all(u.startswith("http") for u in (urls[1], urls[3], urls[4])),
          f"{x.wm}: opened {urls}")
    x.press("Escape")
    x.wait_no_window("About Tarvolet Lite")
    x.wait_focus(window, "the main window after About")
    x.press("alt+F4")
    check(wait_exit(process) == 0, "exit code")


def main():
    # "alt-tab": only the Alt+Tab flows; "focus-return": only the flows of
    # windows closing; each a test of its own.
    mode = sys.argv[1] if len(sys.argv) > 1 else None
    flows = 0
    with tempfile.TemporaryDirectory() as folder:
        if mode in ("alt-tab", "focus-return"):
            for wm in WINDOW_MANAGERS:
                with XSession(*SCREEN, wm=wm) as x:
                    if mode == "alt-tab":
                        alt_tab_brings_back(x, LITE, LITE_TITLE, "F10", "About Tarvolet Lite")
                        alt_tab_brings_back(x, CLASSIC, CLASSIC_TITLE, "alt+a", "About Tarvolet")
                    else:
                        focus_comes_back(x, LITE, LITE_TITLE, LITE_OPENINGS)
                        focus_comes_back(x, CLASSIC, CLASSIC_TITLE, CLASSIC_OPENINGS)
                    flows += 2
        else:
            for wm in ("openbox", "xfwm4", "icewm", False):
                with XSession(*SCREEN, wm=wm) as x:
                    typing_at_once_fills_memo(x, folder)
                    tall_box_fits(x)
                    links_by_keys(x, folder)
                    flows += 3
    print(f"{flows} passed, 0 failed")


if __name__ == "__main__":
    main()
