#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A day file another program replaces: the unedited day offers to read it again, and Yes
shows the new version; with edits made since, nothing is asked until the save, which asks
before it writes over the other program's version: Cancel keeps that version on disk, Yes
writes the edits over it."""

import harness
from harness import check


def items_on_disk(desktop, day):
    return desktop.run(desktop.bin["tdmk"], "show", day).stdout


def journey(desktop):
    day = harness.make_day(desktop, "errands", [("00:00", "8:00", "Sleep"),
                                                ("08:00", "16:00", "Work")])
    app = desktop.start([day])
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 2, "the day")

    # Another program writes a new version (tdmk replaces the file by a new one).
    harness.make_day(desktop, "errands", [("00:00", "8:00", "Sleep"),
                                          ("08:00", "9:00", "Work"),
                                          ("17:00", "7:00", "Home")])
    question = desktop.dialog(desktop.says("警告", "Warning"))
    desktop.key(question[0], "Return")
    desktop.wait_gone(question[0])
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 3, "the other program's version")
    check("*" not in desktop.main_window()[1], "the read day is unedited")

    # Edited, then changed on disk again: the edits stay on screen and nothing is asked.
    desktop.key(main[0], "ctrl+g")
    harness.add_item(desktop, main[0], 4, "Nap")
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 4, "the added item")
    harness.make_day(desktop, "errands", [("00:00", "24:00", "Holiday")])
    desktop.wait_for(lambda: "Holiday" in items_on_disk(desktop, day), "the third version")

    overwrite = desktop.says("上書き保存", "Overwrite")
    desktop.key(main[0], "ctrl+s")
    question = desktop.dialog(overwrite)
    desktop.key(question[0], "Escape")
    desktop.wait_gone(question[0])
    check("Holiday" in items_on_disk(desktop, day), "Cancel left the other version on disk")
    check(harness.shown_rows(desktop) == 4, "Cancel kept the edits on screen")

    desktop.key(main[0], "ctrl+s")
    question = desktop.dialog(overwrite)
    desktop.key(question[0], "Return")
    desktop.wait_gone(question[0])
    desktop.wait_for(lambda: "Nap" in items_on_disk(desktop, day), "the edits saved over it")
    check("Holiday" not in items_on_disk(desktop, day), "the edits replaced the other version")
    harness.terminate(app)


if __name__ == "__main__":
    harness.run_journey("file_changed_on_disk", journey)
