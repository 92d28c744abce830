# SPDX-License-Identifier: MIT
"""The user's language: the box's caption and buttons (their access keys
too) in the first language of the user's list that the program speaks,
while the button word a script reads, the --check line's words and the exit
status stay the same in every language."""

import os
import tempfile

from xsession import XSession, check, wait_exit

MESSAGE = os.environ["MESSAGE_BIN"]

# The session's language settings; the caption of a warning box; the key
# that presses its Yes button (Alt and the access key of Yes in that
# language).
LANGUAGES = [
    ({"LANG": "de_DE.UTF-8", "LC_ALL": "", "LANGUAGE": "de"}, "Warnung", "alt+j"),
    ({"LANG": "de_DE.UTF-8", "LC_ALL": ""}, "Warnung", "alt+j"),
    ({"LANG": "C.UTF-8", "LC_ALL": "", "LC_MESSAGES": "fr_FR.UTF-8"}, "Avertissement", "alt+o"),
    ({"LANGUAGE": "es"}, "Advertencia", "alt+s"),
    ({"LANGUAGE": "ja"}, "警告", "alt+y"),
    # The first language of the list that the program speaks wins...
    ({"LANGUAGE": "pt_BR:de"}, "Warnung", "alt+j"),
    # ...and English is one it speaks.
    ({"LANGUAGE": "en_GB:de"}, "Warning", "alt+y"),
    ({"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}, "Warning", "alt+y"),
]


def answers_in_english(x):
    for env, caption, key in LANGUAGES:
        process = x.start([MESSAGE, "--text", "Reboot now?", "--type", "warning",
                           "--buttons", "YES NO"], **env)
        window = x.wait_unasked(caption)
        x.key(window, key)
        code = wait_exit(process)
        out, err = process.communicate()
        check((code, out, err) == (0, "YES\n", ""), f"{env}: {code} {out!r} {err!r}")


def console_in_german(x):
    german = {"LANG": "de_DE.UTF-8", "LC_ALL": "", "LANGUAGE": "de"}
    process = x.start([MESSAGE, "--bogus"], **german)
    code = wait_exit(process)
    out, err = process.communicate()
    check(code == 2 and err.startswith("message: unbekannte Option „--bogus“\nAufruf: message"),
          f"--bogus: {code} {err!r}")

    process = x.start([MESSAGE, "--help"], **german)
    code = wait_exit(process)
    out, _ = process.communicate()
    check(code == 0 and "  --buttons WORDS    Schaltflächen" in out, f"--help: {out!r}")

    # The check line keeps its words for scripts; the caption in it is the
    # one the box shows.
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "msg.cfg")
        with open(path, "w", newline="") as cfg:
            cfg.write("[Message1]\r\nText=Hi\r\nType=1\r\nDelay=TRUE\r\nTime=15\r\n"
                      "Buttons=OK\r\n")
        process = x.start([MESSAGE, "--check", path], **german)
        code = wait_exit(process)
        out, _ = process.communicate()
    check((code, out) == (0, 'in 15 minutes: warning "Warnung", buttons OK\n'),
          f"--check: {code} {out!r}")


if __name__ == "__main__":
    with XSession() as x:
        answers_in_english(x)
        console_in_german(x)
    print("languages: ok")
