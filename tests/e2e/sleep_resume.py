#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sleep and resume as logind announces them: python3-dbusmock's logind on a private
system bus, and the clock moved with libfaketime. Tidemark starts at a faked 09:55 with
items ending at 10:00, 10:30, 11:00 and 11:20, alarms at the end and 15 minutes before it.
It holds logind's delay lock; PrepareForSleep(true) makes it let go. The clock moves to
11:10 and PrepareForSleep(false) comes: one summary window titled for the sleep shows and
one alarm pop-up, for the 11:05 point of the item running now; the delay lock is taken
again."""

import os
import shutil
import subprocess
import sys

import harness
from harness import check

POPUP_SIZE = (300, 180)
LOGIND = ("org.freedesktop.login1", "/org/freedesktop/login1")
MANAGER = "org.freedesktop.login1.Manager"
SLEEP_TITLE = "Alarms missed during sleep"


def python_with_dbusmock():
    """The Python that has python3-dbusmock: Debian's, when the journey runs on another."""
    for python in (sys.executable, "/usr/bin/python3"):
        if python and subprocess.run([python, "-c", "import dbusmock"],
                                     capture_output=True).returncode == 0:
            return python
    raise harness.JourneyFailure("python3-dbusmock is not installed (scripts/setup.sh)")


def logind(desktop, method, *args):
    return desktop.bus_call(desktop.system_bus_address, *LOGIND, method, *args)


def start_logind(desktop):
    desktop.start_system_bus()
    desktop.start_service(python_with_dbusmock(), "-m", "dbusmock", "--template", "logind")
    desktop.wait_for(
        lambda: desktop.bus_call(desktop.system_bus_address, "org.freedesktop.DBus",
                                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                 LOGIND[0]) == "(true,)",
        "logind on the system bus", 30)


def holds_delay_lock(desktop):
    return "'Tidemark'" in logind(desktop, MANAGER + ".ListInhibitors")


def prepare_for_sleep(desktop, start):
    logind(desktop, "org.freedesktop.DBus.Mock.EmitSignal", MANAGER, "PrepareForSleep", "b",
           "[<%s>]" % ("true" if start else "false"))


def popups(desktop):
    # Named: a window manager's frame parts around the pop-up have its size but no name.
    return [w for w in desktop.windows(".*") if (w[4], w[5]) == POPUP_SIZE and w[1]]


def summaries(desktop):
    return [w for w in desktop.windows(SLEEP_TITLE) if w[1] == SLEEP_TITLE]


def journey(desktop):
    check(shutil.which("gdbus") is not None, "gdbus is not installed (scripts/setup.sh)")
    start_logind(desktop)
    day = harness.make_day(desktop, "sleep-day", [("00:00", "9:00", "Night"),
                                                  ("09:00", "1:00", "Work"),
                                                  ("10:00", "0:30", "Meeting"),
                                                  ("10:30", "0:30", "Lunch"),
                                                  ("11:00", "0:20", "Study"),
                                                  ("11:20", "12:40", "Free")])
    desktop.write_env("--popup", "--alarm", "0", "--alarm", "15", "--english", "--recent", day)
    clock = os.path.join(desktop.root, "faked-time")
    with open(clock, "w", encoding="utf-8") as out:
        out.write("@2026-12-16 09:55:00\n")
    app = desktop.start(faketime_file=clock)
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 6, "the day to reopen")

    # Work's 15-minute point has passed at 09:55: it rings at the start. Answered.
    popup = desktop.wait_for(lambda: popups(desktop), "the pop-up of the start", 30)[0]
    desktop.key(popup[0], "Escape")
    desktop.wait_gone(popup[0])

    desktop.wait_for(lambda: holds_delay_lock(desktop), "Tidemark to take a delay lock", 30)
    prepare_for_sleep(desktop, True)
    desktop.wait_for(lambda: not holds_delay_lock(desktop),
                     "Tidemark to let the computer sleep", 30)
    with open(clock, "w", encoding="utf-8") as out:
        out.write("@2026-12-16 11:10:00\n")
    prepare_for_sleep(desktop, False)

    desktop.wait_for(lambda: summaries(desktop), "the summary of the missed alarms", 30)
    desktop.wait_for(lambda: popups(desktop), "the alarm of the item running now", 30)
    desktop.screenshot("resumed")
    check(len(summaries(desktop)) == 1, "one summary: %r" % summaries(desktop))
    check(len(popups(desktop)) == 1, "one alarm pop-up: %r" % popups(desktop))
    check(not desktop.windows("^Missed alarms$"), "no summary of a clock jump beside it")
    summary, popup = summaries(desktop)[0], popups(desktop)[0]
    check(summary[3] >= popup[3] + popup[5] or popup[3] >= summary[3] + summary[5],
          "the summary %r leaves the pop-up %r free" % (summary, popup))
    desktop.wait_for(lambda: holds_delay_lock(desktop), "the delay lock again after resume", 30)
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")


if __name__ == "__main__":
    harness.run_journey("sleep_resume", journey, language="en")
