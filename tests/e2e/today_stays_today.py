#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Today stays today: on a (faked) Wednesday a week file is opened and Saturday is looked
at. The list shows Saturday and the title strip says it is not today, yet Wednesday's item
still rings its end alarm at 10:30 (Saturday's plan has no end then). Today brings
Wednesday back and the line goes away."""

import json
import os

import harness
from harness import check

# The weekday buttons' left edges, Sunday first; the strips' tops in the window.
WEEKDAY_LEFT = [124, 179, 234, 289, 344, 399, 454]
TODAY_BUTTON = (54, 66)
WEEK_STRIP_TOP = 50
TITLE_STRIP = (82, 114)
POPUP_SIZE = (300, 180)


def popups(desktop):
    return [w for w in desktop.windows(".*") if (w[4], w[5]) == POPUP_SIZE and w[1]]


def not_today_line_shown(desktop, main):
    """The title strip's line is dark red text: look for a few such pixels."""
    image = desktop.grab()
    top, bottom = TITLE_STRIP
    red = 0
    for x in range(0, 700, 2):
        for y in range(top, bottom, 2):
            r, g, b = desktop.client_pixel(image, main, x, y)
            if r > 140 and g < 60 and b < 60:
                red += 1
    return red > 10


def journey(desktop):
    wednesday = harness.make_day(desktop, "wednesday", [("00:00", "9:00", "Sleep"),
                                                        ("09:00", "1:30", "Work"),
                                                        ("10:30", "13:30", "Home")])
    saturday = harness.make_day(desktop, "saturday", [("00:00", "13:00", "Morning"),
                                                      ("13:00", "11:00", "Afternoon")])
    week_json = os.path.join(desktop.home, "week.json")
    with open(week_json, "w", encoding="utf-8") as out:
        json.dump({"days": ["", "", "", wednesday, "", "", saturday]}, out)
    week = os.path.join(desktop.home, "week.dtw")
    desktop.run(desktop.bin["tdmk"], "week", "import", week_json, "-o", week)
    desktop.write_env("--popup", "--alarm", "0")

    # 2026-12-16 is a Wednesday; the clock runs five times faster from 10:25.
    app = desktop.start([week], faketime="@2026-12-16 10:25:00 x5")
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 3, "Wednesday's day")
    check(not not_today_line_shown(desktop, main), "no not-today line on today")

    desktop.click(main[0], WEEKDAY_LEFT[6] + 25, WEEK_STRIP_TOP + 16)
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 2, "Saturday's day")
    desktop.wait_for(lambda: not_today_line_shown(desktop, main), "the not-today line")
    desktop.screenshot("saturday-shown")
    # Saturday was on screen before 10:30, else the journey proves nothing.
    check(not popups(desktop), "Saturday was shown before Wednesday's item ended")

    # Wednesday's 10:30 end rings although Saturday is on screen (within 3 real minutes).
    shown = desktop.wait_for(lambda: popups(desktop), "Wednesday's end alarm", 180)
    check(len(shown) == 1, "one pop-up: %r" % shown)
    check(harness.shown_rows(desktop) == 2, "Saturday is still shown")
    desktop.key(shown[0][0], "Escape")
    desktop.wait_gone(shown[0][0])

    desktop.click(main[0], *TODAY_BUTTON)
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 3, "Wednesday back")
    desktop.wait_for(lambda: not not_today_line_shown(desktop, main), "the line gone")
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")


if __name__ == "__main__":
    harness.run_journey("today_stays_today", journey)
