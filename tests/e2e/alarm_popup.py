#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""An alarm: with the clock faked to run from 10:19 (ten times faster) and pop-up and
sound alarms on at 10 and 5 minutes before an item's end, a day with an item ending 10:30
shows the pop-up at 10:20 with the 10-minute text; the 10:25 alarm reuses the same window
with the 5-minute text; Esc closes it."""

import harness
from harness import check

POPUP_SIZE = (300, 180)
# The alarm message label inside the pop-up: cream text on navy.
MESSAGE_AREA = (8, 22, 292, 45)


def text_width(desktop, popup):
    """Width of the message text: the span of columns holding light text pixels."""
    image = desktop.grab()
    left, top, right, bottom = MESSAGE_AREA
    columns = [x for x in range(left, right)
               if any(min(desktop.pixel(image, popup[2] + x, popup[3] + y)) > 180
                      for y in range(top, bottom))]
    return (columns[-1] - columns[0]) if columns else 0


def popups(desktop):
    # Named: a window manager's frame parts around the pop-up have its size but no name.
    return [w for w in desktop.windows(".*") if (w[4], w[5]) == POPUP_SIZE and w[1]]


def journey(desktop):
    day = harness.make_day(desktop, "alarm-day", [("00:00", "9:00", "Sleep"),
                                                  ("09:00", "1:30", "Work"),
                                                  ("10:30", "13:30", "Free")])
    desktop.write_env("--popup", "--sound", "--alarm", "10", "--alarm", "5", "--recent", day)
    app = desktop.start(faketime="@2026-12-16 10:19:00 x10")
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 3, "the day to reopen")

    first = desktop.wait_for(lambda: popups(desktop), "the 10-minute pop-up", 30)
    check(len(first) == 1, "one pop-up: %r" % first)
    popup = first[0]
    ten = text_width(desktop, popup)
    desktop.screenshot("ten-minutes")

    # 10:25 comes 30 real seconds later; the same window shows the shorter text.
    def five_minute_text():
        width = text_width(desktop, popup)
        return width if 0 < width < ten else None
    five = desktop.wait_for(five_minute_text, "the 5-minute text in the same pop-up", 60)
    check([w[0] for w in popups(desktop)] == [popup[0]], "the pop-up was reused")
    # "終了時間、10分前..." and "終了時間、5分前..." differ by one digit.
    check(3 <= ten - five <= 16, "text widths %d and %d differ by one digit" % (ten, five))

    desktop.key(popup[0], "Escape")
    desktop.wait_gone(popup[0])
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")


if __name__ == "__main__":
    harness.run_journey("alarm_popup", journey)
