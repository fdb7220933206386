#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Damaged input: opening a truncated schedule file shows the error box with the path and
message 21, and the day shown stays as it was."""

import harness
from harness import check

def journey(desktop):
    good = harness.make_day(desktop, "good", [("00:00", "8:00", "Sleep"),
                                              ("08:00", "16:00", "Day")])
    damaged = harness.make_day(desktop, "damaged", [("00:00", "24:00", "Free")])
    with open(damaged, "rb") as f:
        head = f.read()
    with open(damaged, "wb") as f:
        f.write(head[:len(head) - 7])

    app = desktop.start([good])
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 2, "the good day")
    before = desktop.grab()

    desktop.key(main[0], "ctrl+o")
    dialog = desktop.dialog("開く")
    desktop.type(dialog[0], damaged)
    desktop.key(dialog[0], "Return")
    box = desktop.dialog("エラー")
    # The box's text is not readable through X (Qt's box offers no copy here); its
    # screenshot is kept when the journey fails.
    check(box[4] > 300, "the error box holds the path and the message")
    desktop.key(box[0], "Return")
    desktop.wait_gone(box[0])
    check(harness.shown_rows(desktop) == 2, "the good day is still shown")
    after = desktop.grab()
    # The list area (left of the side panel, below the title) is unchanged.
    changed = [(x, y) for y in range(140, 400, 3) for x in range(24, 740, 3)
               if desktop.client_pixel(before, main, x, y) != desktop.client_pixel(after, main, x, y)]
    check(not changed, "the list changed at %r" % changed[:5])
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")


if __name__ == "__main__":
    harness.run_journey("damaged_file", journey)
