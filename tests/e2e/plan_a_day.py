#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A day is planned: scheduling mode, three items added and timed, committed, saved with
Save As; the saved bytes are read back with tdmk."""

import os

import harness
from harness import check
from ui_map import ADD_BUTTON, cell


def set_time(desktop, wid, row, column, hours):
    desktop.click(wid, *cell(row, column))
    desktop.key(wid, *list(hours))
    desktop.key(wid, "Return")


def set_name(desktop, wid, row, name):
    desktop.click(wid, *cell(row, "item"))
    desktop.key(wid, "Return")
    desktop.type(wid, name)
    desktop.key(wid, "Return")


def plan_day(desktop, wid, items):
    """items: (name, end hour as two digits); the first item starts at 00:00."""
    desktop.key(wid, "ctrl+g")
    for row, (name, end) in enumerate(items, start=1):
        if row > 1:
            desktop.click(wid, *ADD_BUTTON)
        set_name(desktop, wid, row, name)
        set_time(desktop, wid, row, "end", end)
    desktop.key(wid, "ctrl+g")


def save_as(desktop, wid, path):
    desktop.key(wid, "ctrl+a")
    dialog = desktop.dialog(desktop.says("名前を付けて保存", "Save As"))
    # The file name field has the focus in Qt's own file dialog.
    desktop.key(dialog[0], "ctrl+a")
    desktop.type(dialog[0], path)
    desktop.key(dialog[0], "Return")
    desktop.wait_gone(dialog[0])


DAY = [("Sleep", "07"), ("Work", "17"), ("Evening", "24")]
EXPECTED_ROWS = [
    "00:00:00  07:00:00  07:00:00  Sleep",
    "07:00:00  17:00:00  10:00:00  Work",
    "17:00:00  00:00:00  07:00:00  Evening",
]


def plan_and_save(desktop, wid, path):
    """Plans DAY and saves it under path, given without its extension; the saved path."""
    plan_day(desktop, wid, DAY)
    save_as(desktop, wid, path)
    saved = path + ".dts"
    desktop.wait_for(lambda: os.path.exists(saved), "the saved file " + saved)
    return saved


def check_saved_day(desktop, path):
    shown = desktop.run(desktop.bin["tdmk"], "show", path).stdout
    rows = [" ".join(line.split()[:4]) for line in shown.splitlines()
            if line[:2].isdigit()]
    expected = [" ".join(row.split()) for row in EXPECTED_ROWS]
    check(rows == expected, "tdmk show of the saved day:\n" + shown)
    check("3 frame(s), total 24:00:00" in shown, "the saved day's total:\n" + shown)
    checked = desktop.run(desktop.bin["tdmk"], "check", path)
    check("The day is consistent." in checked.stdout, "tdmk check:\n" + checked.stdout)


def journey(desktop):
    app = desktop.start()
    main = desktop.main_window()
    path = os.path.join(desktop.home, "workday")
    # No extension given: the day is saved as workday.dts.
    check_saved_day(desktop, plan_and_save(desktop, main[0], path))
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")


if __name__ == "__main__":
    # This journey runs in the English interface; the others in the Japanese one.
    harness.run_journey("plan_a_day", journey, language="en")
