#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A day first saved with Save As is the day the next start opens: the window's name says
so, and the recent list holds it without the file ever being opened from a dialog."""

import os

import harness
from harness import check
from plan_a_day import check_saved_day, plan_and_save


def journey(desktop):
    app = desktop.start()
    main = desktop.main_window()
    check(main[1] == "Tidemark", "the caption with no file: %r" % main[1])
    saved = plan_and_save(desktop, main[0], os.path.join(desktop.home, "monday"))
    desktop.wait_for(lambda: desktop.main_window()[1] == "monday.dts — Tidemark",
                     "the caption to name the saved file")
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")

    app = desktop.start()
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 3, "the saved day to reopen", 60)
    check(desktop.main_window()[1] == "monday.dts — Tidemark",
          "the caption after the restart: %r" % desktop.main_window()[1])
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")
    check_saved_day(desktop, saved)
    settings = desktop.run(desktop.bin["tdmk"], "show", desktop.env_file).stdout
    check(saved in settings, "the saved day is a recent file:\n" + settings)


if __name__ == "__main__":
    harness.run_journey("save_as_reopens", journey)
