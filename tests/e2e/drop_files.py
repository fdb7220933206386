#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Files dragged from another program, through the X server's drag and drop: a day
dropped on the main window opens (its title names it), a week dropped there opens today's
day, and a day dropped on a weekday row of the week schedule dialog becomes that day's
file (saved with Ctrl+S, read back with tdmk)."""

import json
import os
import re
import subprocess

import harness
from harness import check

FRIDAY = 5
# The week schedule dialog's rows: the first day's field, and the distance between rows.
FIRST_ROW = (8 + 36 + 130, 30 + 48 + 11)
ROW_PITCH = 26


def drag_file(desktop, path, target_wid, x, y):
    """Presses on a drag source offering `path`, moves onto (x, y) of the target window
    until it accepts the drop, and releases there; the drop's result. The source stays
    until the desktop closes: the target reads the dropped address from it after the drop."""
    log = os.path.join(desktop.root, "drag-%s.log" % os.path.basename(path))
    source_bin = os.path.join(os.path.dirname(desktop.bin["env_writer"]), "e2e_drag_source")
    source = subprocess.Popen([source_bin, path, log], env=desktop.program_env(),
                              cwd=desktop.home, stdout=subprocess.DEVNULL,
                              stderr=subprocess.STDOUT)
    desktop.apps.append(source)
    title = "^Drag source: %s$" % re.escape(os.path.basename(path))

    def lines():
        if not os.path.exists(log):
            return []
        with open(log, encoding="utf-8") as f:
            return f.read().split("\n")

    desktop.wait_for(lambda: "ready" in lines(), "the drag source to show")
    window = desktop.wait_window(title)
    # Out of the way of Tidemark's windows, at the bottom right of the screen.
    desktop.xdo("windowmove", "--sync", window[0], harness.SCREEN[0] - 220,
                harness.SCREEN[1] - 140)
    window = desktop.wait_for(
        lambda: [w for w in desktop.windows(title)
                 if w[2] > harness.SCREEN[0] // 2 and w[3] > harness.SCREEN[1] // 2],
        "the drag source to move")[0]
    desktop.xdo("mousemove", "--window", window[0], 80, 40)
    desktop.xdo("mousedown", 1)
    nudge = [0]

    def accepted():
        # Each move is a motion event the drag turns into a position message.
        nudge[0] = 1 - nudge[0]
        desktop.xdo("mousemove", "--window", target_wid, x + nudge[0], y)
        return any(re.fullmatch(r"action [1-9]\d*", line) for line in lines())

    desktop.wait_for(accepted, "the target to accept the drag of " + path)
    desktop.xdo("mouseup", 1)
    done = desktop.wait_for(
        lambda: [line for line in lines() if line.startswith("done ")],
        "the drop to end")[0]
    return int(done.split()[1])


def week_days(desktop, week):
    out = desktop.run(desktop.bin["tdmk"], "week", "export", week, "-o", "-").stdout
    return json.loads(out)["days"]


def journey(desktop):
    monday = harness.make_day(desktop, "monday", [("00:00", "24:00", "Free")], title="Monday")
    weekday = harness.make_day(desktop, "weekday", [("07:00", "10:00", "Work"),
                                                    ("17:00", "14:00", "Home")],
                               title="Weekday")
    friday = harness.make_day(desktop, "friday", [("00:00", "24:00", "Party")], title="Friday")
    week_json = os.path.join(desktop.home, "week.json")
    with open(week_json, "w", encoding="utf-8") as out:
        json.dump({"days": [weekday] * 7}, out)
    week = os.path.join(desktop.home, "week.dtw")
    desktop.run(desktop.bin["tdmk"], "week", "import", week_json, "-o", week)

    app = desktop.start()
    main = desktop.main_window()

    # A day dropped on the day list opens, as File > Open would.
    check(drag_file(desktop, monday, main[0], 300, 300) != 0, "the day was dropped")
    desktop.wait_window("^Monday — monday.dts — Tidemark$")

    # A week dropped on the window opens, and with it today's day.
    check(drag_file(desktop, week, main[0], 300, 300) != 0, "the week was dropped")
    main = desktop.wait_window("^Weekday — weekday.dts — Tidemark$")

    # The week schedule dialog opens on that week; a day dropped on Friday's row is
    # Friday's file once saved.
    # The menu bar's week entry is the command itself: its key opens the dialog.
    desktop.key(main[0], "alt+w")
    dialog = desktop.dialog(desktop.says("週間スケジュール作成", "Create Weekly Schedule"))
    x, y = FIRST_ROW
    check(drag_file(desktop, friday, dialog[0], x, y + FRIDAY * ROW_PITCH) != 0,
          "the day was dropped on Friday's row")
    desktop.key(dialog[0], "ctrl+s")
    desktop.wait_for(lambda: week_days(desktop, week)[FRIDAY] == friday,
                     "Friday's file to be saved in the week")
    check(week_days(desktop, week)[:FRIDAY] == [weekday] * FRIDAY, "the other days stay")
    desktop.key(dialog[0], "Escape")
    desktop.wait_gone(dialog[0])
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")


if __name__ == "__main__":
    harness.run_journey("drop_files", journey)
