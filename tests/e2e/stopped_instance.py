#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A running Tidemark that does not answer (stopped with SIGSTOP): a later start says so
in an error box and exits 1 instead of vanishing with status 0; once the first runs
again, a later start hands its file over as usual."""

import signal

import harness
from harness import check


def journey(desktop):
    one = harness.make_day(desktop, "one", [("00:00", "24:00", "Free")])
    three = harness.make_day(desktop, "three", [("00:00", "7:00", "Sleep"),
                                                ("07:00", "10:00", "Work"),
                                                ("17:00", "7:00", "Home")])
    app = desktop.start([one])
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 1, "the given day", 10)

    app.send_signal(signal.SIGSTOP)
    try:
        second = desktop.start([three])
        box = desktop.dialog("エラー", timeout=30)
        desktop.key(box[0], "Return")
        check(second.wait(20) == 1, "the second start exits 1: %r" % second.returncode)
    finally:
        app.send_signal(signal.SIGCONT)

    third = desktop.start([three])
    check(third.wait(20) == 0, "a start after the first resumed exits 0")
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 3,
                     "the forwarded day to open in the first window", 10)
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")


if __name__ == "__main__":
    harness.run_journey("stopped_instance", journey)
