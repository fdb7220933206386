#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A file given as the single argument, as a file manager or xdg-open does: it opens at
start, and a later start with a file hands it to the running window and exits 0."""

import harness
from harness import check


def journey(desktop):
    one = harness.make_day(desktop, "one", [("00:00", "24:00", "Free")])
    three = harness.make_day(desktop, "three", [("00:00", "7:00", "Sleep"),
                                                ("07:00", "10:00", "Work"),
                                                ("17:00", "7:00", "Home")])
    app = desktop.start([one])
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 1, "the given day")

    second = desktop.start([three])
    check(second.wait(20) == 0, "the second start exits 0")
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 3,
                     "the forwarded day to open in the first window")
    mains = [w for w in desktop.windows(harness.MAIN_WINDOW_NAME) if w[4] >= 900]
    check(len(mains) == 1, "one main window: %r" % mains)
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")
    settings = desktop.run(desktop.bin["tdmk"], "show", desktop.env_file).stdout
    check(three in settings and settings.index(three) < settings.index(one),
          "the forwarded file is the newest recent file:\n" + settings)


if __name__ == "__main__":
    harness.run_journey("open_given_file", journey)
