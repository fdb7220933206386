#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""SIGTERM keeps the edits: a working copy edited in scheduling mode is in the recovery copy
within a second; with a question box open, two SIGTERMs in a row end the program within a
second, the settings written; the next start asks to restore the changes, and Yes brings
them back as unsaved edits, which Save then writes. Edits dropped at Exit leave no copy."""

import os
import signal
import time

import harness
from harness import check
from ui_map import ADD_BUTTON


def journey(desktop):
    day = harness.make_day(desktop, "errands", [("00:00", "8:00", "Sleep"),
                                                ("08:00", "16:00", "Work")])
    app = desktop.start([day])
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 2, "the day")

    # An item added to the working copy, the mode left on.
    desktop.key(main[0], "ctrl+g")
    harness.add_item(desktop, main[0], 3, "Nap")
    edited = time.monotonic()
    desktop.wait_for(lambda: harness.recovery_copies(desktop), "the recovery copy", timeout=10)
    copied_after = time.monotonic() - edited
    check(copied_after < 1.5, "the copy came %.2f s after the edit" % copied_after)

    # Open asks first while scheduling: a question box stands open when the signals come.
    before = {w[0] for w in desktop.windows()}
    desktop.key(main[0], "ctrl+o")
    desktop.wait_for(lambda: {w[0] for w in desktop.windows()} - before, "a question box")
    if os.path.exists(desktop.env_file):
        os.remove(desktop.env_file)
    sent = time.monotonic()
    app.send_signal(signal.SIGTERM)
    app.send_signal(signal.SIGTERM)
    try:
        app.wait(5)
    except harness.subprocess.TimeoutExpired:
        raise harness.JourneyFailure("Tidemark did not end on SIGTERM with a box open")
    took = time.monotonic() - sent
    print("ended %.3f s after SIGTERM" % took)
    check(took < 1.0, "ended %.2f s after SIGTERM" % took)
    check(app.returncode == 0, "exit status after SIGTERM: %r" % app.returncode)
    check(os.path.exists(desktop.env_file), "the settings were written on SIGTERM")
    check(len(harness.recovery_copies(desktop)) == 1, "one recovery copy: %r" % harness.recovery_copies(desktop))

    # The next start opens the day and asks; Yes restores the added item, unsaved.
    app = desktop.start()
    question = desktop.dialog(desktop.says("保存されていない変更", "Unsaved Changes"))
    desktop.key(question[0], "Return")
    desktop.wait_gone(question[0])
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 3, "the restored item")
    check("*" in main[1], "the restored day is unsaved: %r" % main[1])
    desktop.key(main[0], "ctrl+s")
    desktop.wait_for(lambda: "Nap" in desktop.run(desktop.bin["tdmk"], "show", day).stdout,
                     "the restored item saved")
    desktop.wait_for(lambda: not harness.recovery_copies(desktop), "the copy gone once saved")

    # Edited again and dropped at Exit's question (No): nothing is offered at the next start.
    desktop.key(main[0], "ctrl+g")
    desktop.click(main[0], *ADD_BUTTON)
    desktop.wait_for(lambda: harness.recovery_copies(desktop), "the copy of the new edit", timeout=10)
    desktop.open_menu(main[0], "alt+f")
    desktop.press("x")
    question = desktop.dialog(desktop.says("終了", "Exit"))
    # Yes has the focus; No is next.
    desktop.key(question[0], "Tab")
    desktop.key(question[0], "Return")
    try:
        app.wait(20)
    except harness.subprocess.TimeoutExpired:
        raise harness.JourneyFailure("Tidemark did not end after Exit and No")
    check(app.returncode == 0, "Tidemark exit status")
    check(not harness.recovery_copies(desktop), "edits dropped at Exit leave no copy")


if __name__ == "__main__":
    harness.run_journey("signal_keeps_edits", journey)
