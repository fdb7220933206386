#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A week schedule file opened on a (faked) Wednesday opens Wednesday's schedule, and the
opened-day mark sits on the Wednesday button."""

import json
import os

import harness
from harness import check

# The weekday buttons' left edges, Sunday first, and the strip's top in the window.
WEEKDAY_LEFT = [124, 179, 234, 289, 344, 399, 454]
WEEK_STRIP_TOP = 50
FUCHSIA = (255, 0, 255)


def journey(desktop):
    weekday = harness.make_day(desktop, "weekday", [("00:00", "24:00", "Free")])
    wednesday = harness.make_day(desktop, "wednesday", [("00:00", "9:00", "Sleep"),
                                                        ("09:00", "8:00", "Meeting"),
                                                        ("17:00", "7:00", "Home")])
    week_json = os.path.join(desktop.home, "week.json")
    with open(week_json, "w", encoding="utf-8") as out:
        json.dump({"days": ["", weekday, weekday, wednesday, weekday, weekday, ""]}, out)
    week = os.path.join(desktop.home, "week.dtw")
    desktop.run(desktop.bin["tdmk"], "week", "import", week_json, "-o", week)

    # 2026-12-16 is a Wednesday.
    app = desktop.start([week], faketime="@2026-12-16 09:30:00")
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 3, "Wednesday's day")
    image = desktop.grab()
    marked = [day for day, left in enumerate(WEEKDAY_LEFT)
              if any(desktop.client_pixel(image, main, x, y) == FUCHSIA
                     for x in range(left, left + 50) for y in range(WEEK_STRIP_TOP,
                                                                    WEEK_STRIP_TOP + 32))]
    check(marked == [3], "the opened-day mark is on Wednesday only: %r" % marked)
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")


if __name__ == "__main__":
    harness.run_journey("week_file_wednesday", journey)
