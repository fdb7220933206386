#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Closing the main window while an alarm pop-up is open ends Tidemark and writes its
settings at once; so does SIGTERM, as a session logout sends it."""

import os
import signal

import harness
from harness import check

POPUP_SIZE = (300, 180)


def popups(desktop):
    return [w for w in desktop.windows(".*") if (w[4], w[5]) == POPUP_SIZE]


def start_with_popup(desktop, day):
    desktop.write_env("--popup", "--alarm", "10", "--recent", day)
    app = desktop.start(faketime="@2026-12-16 10:19:00 x10")
    main = desktop.main_window()
    desktop.wait_for(lambda: popups(desktop), "the alarm pop-up", 30)
    # Read at start: gone now, so only a write at the end brings it back.
    os.remove(desktop.env_file)
    return app, main


def journey(desktop):
    day = harness.make_day(desktop, "alarm-day", [("00:00", "9:00", "Sleep"),
                                                  ("09:00", "1:30", "Work"),
                                                  ("10:30", "13:30", "Free")])
    app, main = start_with_popup(desktop, day)
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status after File > Exit")
    check(os.path.exists(desktop.env_file), "the settings were written on closing")
    check(day in desktop.run(desktop.bin["tdmk"], "show", desktop.env_file).stdout,
          "the written settings hold the recent day")

    app, main = start_with_popup(desktop, day)
    app.send_signal(signal.SIGTERM)
    try:
        app.wait(15)
    except Exception:
        raise harness.JourneyFailure("Tidemark did not end on SIGTERM")
    check(app.returncode == 0, "exit status after SIGTERM: %r" % app.returncode)
    check(os.path.exists(desktop.env_file), "the settings were written on SIGTERM")


if __name__ == "__main__":
    harness.run_journey("close_with_alarm_popup", journey)
