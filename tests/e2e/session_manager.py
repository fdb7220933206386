#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Under a real XSMP session manager (xsm): Tidemark registers; a checkpoint that allows
interaction asks to save the edited day, and Yes saves it; the session then holds a
restart command naming the day's file. A shutdown that allows no interaction asks nothing:
the new edit goes to the recovery copy and Tidemark ends when the session tells it to."""

import os
import re
import shutil

import harness
from harness import check


def start_xsm(desktop):
    if shutil.which("xsm") is None or shutil.which("iceauth") is None:
        raise harness.Skip("xsm or iceauth is not installed (scripts/setup.sh)")
    # No clients of its own: the session holds only what the journey starts.
    open(os.path.join(desktop.home, ".xsmstartup"), "w").close()
    # With no session saved yet, xsm starts the default session without asking.
    desktop.start_service("xsm")
    manager = desktop.wait_window("^xsm: ")

    def address():
        listed = desktop.run("iceauth", "list", check_rc=False).stdout
        found = sorted(set(re.findall(r"XSMP \"\" ((?:local|unix)/\S+)", listed)))
        return ",".join(found)
    return manager, desktop.wait_for(address, "the session manager's address")


def journey(desktop):
    manager, address = start_xsm(desktop)
    day = harness.make_day(desktop, "errands", [("00:00", "8:00", "Sleep"),
                                                ("08:00", "16:00", "Work")])
    app = desktop.start([day], env={"SESSION_MANAGER": address})
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 2, "the day")
    desktop.key(main[0], "ctrl+g")
    harness.add_item(desktop, main[0], 3, "Nap")

    # xsm's Checkpoint, with a session name and interaction allowed (its default).
    desktop.click(manager[0], 48, 49)
    dialog = desktop.dialog("Checkpoint")
    desktop.click(dialog[0], 174, 18)
    desktop.type(dialog[0], "journey")
    desktop.click(dialog[0], 59, 139)
    question = desktop.dialog("Exit")
    desktop.key(question[0], "Return")
    desktop.wait_gone(question[0])
    desktop.wait_for(lambda: "Nap" in desktop.run(desktop.bin["tdmk"], "show", day).stdout,
                     "the day saved at the session's question")

    session_file = os.path.join(desktop.home, ".XSM-journey")

    def restart_command():
        if not os.path.exists(session_file):
            return None
        with open(session_file, encoding="utf-8", errors="replace") as f:
            text = f.read()
        found = re.search(r"RestartCommand\nLISTofARRAY8\n((?:\t.*\n)+)", text)
        return found and [line.strip() for line in found.group(1).splitlines()]
    command = desktop.wait_for(restart_command, "the session's restart command")
    check(command[-1] == day, "restart command: %r" % command)

    # xsm's Shutdown → With Checkpoint, interaction None.
    harness.add_item(desktop, main[0], 4, "Walk")
    desktop.xdo("mousemove", "--window", manager[0], "143", "49")
    desktop.xdo("mousedown", "1")
    desktop.wait_for(lambda: [w for w in desktop.windows() if w[2:] == (95, 64, 143, 52)],
                     "xsm's Shutdown menu")
    desktop.xdo("mousemove", "165", "78")
    desktop.xdo("mouseup", "1")
    dialog = desktop.dialog("Shutdown")
    desktop.click(dialog[0], 151, 92)
    desktop.click(dialog[0], 49, 138)
    try:
        app.wait(20)
    except harness.subprocess.TimeoutExpired:
        raise harness.JourneyFailure("Tidemark did not end at the session's shutdown: %r"
                                     % [w[1] for w in desktop.windows() if w[1]])
    check(app.returncode == 0, "exit status at the shutdown: %r" % app.returncode)
    copies = harness.recovery_copies(desktop)
    check(len(copies) == 1, "one recovery copy: %r" % copies)
    check("Walk" in harness.names_in_recovery_copy(desktop, copies[0]),
          "the edit made before the shutdown is in the recovery copy")


if __name__ == "__main__":
    harness.run_journey("session_manager", journey, language="en")
