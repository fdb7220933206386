#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""An appointment goes into a planned day in four actions: Ctrl+I, the start, the duration
and the name with Enter. The item running then is split around it, and the saved day has
no gap."""

import harness
from harness import check


def journey(desktop):
    day = harness.make_day(desktop, "planned", [("00:00", "7:00", "Sleep"),
                                                ("07:00", "10:00", "Work"),
                                                ("17:00", "7:00", "Home")])
    app = desktop.start([day])
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 3, "the planned day")

    desktop.key(main[0], "ctrl+i")                                        # 1
    dialog = desktop.dialog(desktop.says("時刻を指定して挿入", "Insert At"))
    desktop.type(dialog[0], "18:00")                                      # 2
    desktop.key(dialog[0], "Tab")
    desktop.type(dialog[0], "00:30")                                      # 3
    desktop.key(dialog[0], "Tab")
    desktop.type(dialog[0], "Call")                                       # 4
    desktop.key(dialog[0], "Return")
    desktop.wait_gone(dialog[0])
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 5, "the day with the call")

    # Saving checks the day and writes it.
    desktop.key(main[0], "ctrl+s")
    desktop.wait_for(lambda: "Call" in desktop.run(desktop.bin["tdmk"], "show", day).stdout,
                     "the saved day with the call")
    shown = desktop.run(desktop.bin["tdmk"], "show", day).stdout
    rows = [" ".join(line.split()[:4]) for line in shown.splitlines() if line[:2].isdigit()]
    check(rows == ["00:00:00 07:00:00 07:00:00 Sleep",
                   "07:00:00 17:00:00 10:00:00 Work",
                   "17:00:00 18:00:00 01:00:00 Home",
                   "18:00:00 18:30:00 00:30:00 Call",
                   "18:30:00 00:00:00 05:30:00 Home"], "the saved day:\n" + shown)
    checked = desktop.run(desktop.bin["tdmk"], "check", day)
    check("The day is consistent." in checked.stdout, "tdmk check:\n" + checked.stdout)
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")


if __name__ == "__main__":
    harness.run_journey("insert_at", journey)
