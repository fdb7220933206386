#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Alarms as desktop notifications, shown by a real notification server (dunst) on a
private session bus: with the clock faked to run from 10:24 (ten times faster), the
5-minute alarm of an item ending 10:30 shows as a notification with the item, its times,
the time left and the next item, and no pop-up window. Its Snooze action (picked from
dunst's own action menu) brings the alarm back a minute later; Stop Alarm Sound answers that
one."""

import json
import os
import shutil

import harness
from harness import check

POPUP_SIZE = (300, 180)


def dunstctl(desktop, *args):
    return desktop.run("dunstctl", *args, check_rc=False)


def displayed(desktop):
    out = dunstctl(desktop, "count", "displayed").stdout.strip()
    return int(out) if out.isdigit() else 0


def history(desktop):
    """(summary, body) of every notification dunst has closed, newest first."""
    out = dunstctl(desktop, "history").stdout
    if not out.strip():
        return []
    entries = json.loads(out)["data"][0]
    return [(e["summary"]["data"], e["body"]["data"]) for e in entries]


def pick_action(desktop, label):
    """Opens dunst's action menu on the shown notification; the menu program picks label."""
    with open(os.path.join(desktop.home, "pick"), "w", encoding="utf-8") as out:
        out.write(label)
    count = len(history(desktop))
    dunstctl(desktop, "context")
    # A picked action closes the notification into the history.
    desktop.wait_for(lambda: len(history(desktop)) > count, "dunst to run " + label, 30)


def write_dunst_config(desktop):
    folder = os.path.join(desktop.config, "dunst")
    os.makedirs(folder, exist_ok=True)
    picker = os.path.join(desktop.home, "picker.sh")
    with open(picker, "w", encoding="utf-8") as out:
        # dunst lists the actions one a line; the journey chose one in the file "pick".
        out.write('#!/bin/sh\ngrep -m1 -F "$(cat "%s")"\n' % os.path.join(desktop.home, "pick"))
    os.chmod(picker, 0o755)
    with open(os.path.join(folder, "dunstrc"), "w", encoding="utf-8") as out:
        out.write("[global]\n    dmenu = %s\n    show_indicators = no\n" % picker)


def start_dunst(desktop, *tools):
    """A private session bus with dunst on it; the day that both alarm journeys ring in."""
    for tool in ("dunst", "dunstctl") + tools:
        check(shutil.which(tool) is not None, tool + " is not installed (scripts/setup.sh)")
    desktop.start_session_bus()
    write_dunst_config(desktop)
    desktop.start_service("dunst")
    desktop.wait_for(lambda: dunstctl(desktop, "is-paused").stdout.strip() == "false",
                     "dunst on the session bus", 30)
    return harness.make_day(desktop, "alarm-day", [("00:00", "9:00", "Sleep"),
                                                   ("09:00", "1:30", "Work"),
                                                   ("10:30", "13:30", "Free")])


def journey(desktop):
    day = start_dunst(desktop)
    desktop.write_env("--popup", "--alarm", "5", "--notification",
                      "--snooze", "1", "--recent", day)
    app = desktop.start(faketime="@2026-12-16 10:24:00 x10")
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 3, "the day to reopen")

    desktop.wait_for(lambda: displayed(desktop) == 1, "the 5-minute notification", 60)
    desktop.screenshot("notification")
    check(not [w for w in desktop.windows(".*") if (w[4], w[5]) == POPUP_SIZE and w[1]],
          "no pop-up window beside the notification")
    pick_action(desktop, desktop.says("スヌーズ", "Snooze"))
    summary, body = history(desktop)[0]
    check("Work" in summary and "5" in summary, "summary names the item and time: %r" % summary)
    check("09:00" in body and "10:30" in body and "Free" in body,
          "body tells the times and the next item: %r" % body)

    # One fake minute is six real seconds: the snoozed alarm comes back.
    desktop.wait_for(lambda: displayed(desktop) == 1, "the snoozed alarm again", 60)
    pick_action(desktop, desktop.says("アラーム音 停止", "Stop Alarm Sound"))
    summary, _ = history(desktop)[0]
    check("Work" in summary, "the snoozed alarm is Work's: %r" % summary)
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")


if __name__ == "__main__":
    harness.run_journey("alarm_notification", journey)
