#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Restart: the day saved in the last run opens again, and the recent list shows it as
entry 0 (in the File menu and in the stored settings)."""

import os

import harness
from harness import check
from plan_a_day import check_saved_day, plan_and_save


def journey(desktop):
    app = desktop.start()
    main = desktop.main_window()
    other = harness.make_day(desktop, "other", [("00:00", "24:00", "Free")])
    saved = plan_and_save(desktop, main[0], os.path.join(desktop.home, "workday"))
    # Open another file first so that the saved day is the newest of two recent entries.
    desktop.key(main[0], "ctrl+o")
    dialog = desktop.dialog("開く")
    desktop.type(dialog[0], other)
    desktop.key(dialog[0], "Return")
    desktop.wait_gone(dialog[0])
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 1, "the other day to show")
    desktop.key(main[0], "ctrl+o")
    dialog = desktop.dialog("開く")
    desktop.type(dialog[0], saved)
    desktop.key(dialog[0], "Return")
    desktop.wait_gone(dialog[0])
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 3, "the saved day to show again")
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")

    app = desktop.start()
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 3, "the saved day to reopen", 60)
    # Entry 0 of the recent list (its mnemonic is its number) opens the saved day again
    # after New has cleared it.
    desktop.key(main[0], "ctrl+n")
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 1, "a new day")
    desktop.open_menu(main[0], "alt+f")
    desktop.press("0")
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 3, "recent entry 0 to open")
    # Overwrite writes the reopened file without asking for a name: a backup appears.
    desktop.key(main[0], "ctrl+s")
    backup = saved[: -len(".dts")] + ".BAK"
    desktop.wait_for(lambda: os.path.exists(backup), "the backup of the reopened file")
    check_saved_day(desktop, saved)
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")

    settings = desktop.run(desktop.bin["tdmk"], "show", desktop.env_file).stdout
    check(saved in settings and other in settings, "both files are recent:\n" + settings)
    check(settings.index(saved) < settings.index(other),
          "the saved day is the newest recent file:\n" + settings)


if __name__ == "__main__":
    harness.run_journey("restart_reopens_last_file", journey)
