#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Files handed over by later starts while the running window shows a dialog for them:
a damaged file (error box) and, in scheduling mode, another day (the "quit scheduling and
open?" question, answered No and Yes), many times over. The first Tidemark survives every
round, writes its settings as the recent list changes, and at the end exits normally and
writes them again."""

import os

import harness
from harness import check

ROUNDS = 6


def forward(desktop, path):
    second = desktop.start([path])
    check(second.wait(20) == 0, "the second start with %s exits 0" % os.path.basename(path))


def journey(desktop):
    one = harness.make_day(desktop, "one", [("00:00", "24:00", "Free")])
    three = harness.make_day(desktop, "three", [("00:00", "7:00", "Sleep"),
                                                ("07:00", "10:00", "Work"),
                                                ("17:00", "7:00", "Home")])
    damaged = harness.make_day(desktop, "damaged", [("00:00", "24:00", "Free")])
    with open(damaged, "rb") as f:
        head = f.read()
    with open(damaged, "wb") as f:
        f.write(head[:len(head) - 7])

    app = desktop.start([one])
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 1, "the given day", 10)

    for round_number in range(ROUNDS):
        forward(desktop, damaged)
        box = desktop.dialog("エラー")
        desktop.key(box[0], "Return")
        desktop.wait_gone(box[0])
        check(app.poll() is None, "round %d: alive after the damaged file" % round_number)

        # In scheduling mode the forwarded day asks first; No keeps the edits.
        desktop.key(main[0], "ctrl+g")
        forward(desktop, three if round_number % 2 == 0 else one)
        question = desktop.dialog("警告")
        desktop.key(question[0], "Escape")
        desktop.wait_gone(question[0])
        check(app.poll() is None, "round %d: alive after answering No" % round_number)

        # Yes drops the edits and opens the day.
        wanted, rows = (three, 3) if round_number % 2 == 0 else (one, 1)
        forward(desktop, wanted)
        question = desktop.dialog("警告")
        desktop.key(question[0], "Return")
        desktop.wait_gone(question[0])
        desktop.wait_for(lambda: harness.shown_rows(desktop) == rows,
                         "round %d: the forwarded day after Yes" % round_number, 10)
        check(app.poll() is None, "round %d: alive after answering Yes" % round_number)

    # The settings are written as they change (the recent list grew), not only at the end.
    desktop.wait_for(lambda: os.path.exists(desktop.env_file),
                     "the settings written after the recent list changed", 10)
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")
    check(os.path.exists(desktop.env_file), "the settings were written at the end")


if __name__ == "__main__":
    harness.run_journey("forwarded_file_dialogs", journey)
