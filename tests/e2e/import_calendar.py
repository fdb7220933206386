#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""File > Import from Calendar with a real CalDAV server (Xandikos, started here): the
remembered calendar's day comes onto the screen, with the message that its gaps do not pass
the plan check, and is saved with Save As; tdmk reads the saved day back."""

import datetime
import os
import shutil
import socket
import urllib.request

import harness
from harness import check
from plan_a_day import save_as


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def listening(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=1):
            return True
    except OSError:
        return False


def put_event(calendar, name, uid, day, start, end):
    stamp = day.strftime("%Y%m%d")
    body = ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//another program//EN\r\n"
            "BEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:%sT%s00\r\n"
            "DTEND:%sT%s00\r\nSUMMARY:%s\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"
            % (uid, stamp, start, stamp, end, name)).encode()
    request = urllib.request.Request(calendar + uid + ".ics", data=body, method="PUT",
                                     headers={"Content-Type": "text/calendar"})
    with urllib.request.urlopen(request, timeout=30) as answer:
        check(answer.status in (201, 204), "PUT %s: %d" % (uid, answer.status))


def journey(desktop):
    xandikos = shutil.which("xandikos")
    check(xandikos is not None, "xandikos is not installed (scripts/setup.sh installs it)")
    port = free_port()
    desktop.start_service(xandikos, "-d", os.path.join(desktop.root, "calendars"),
                          "--defaults", "-l", "127.0.0.1", "-p", str(port))
    desktop.wait_for(lambda: listening(port), "the CalDAV server to listen", 60)
    calendar = "http://127.0.0.1:%d/user/calendars/calendar/" % port
    today = datetime.date.today()
    put_event(calendar, "Standup", "standup-1", today, "0900", "0930")
    put_event(calendar, "Review", "review-1", today, "1400", "1500")
    # The calendar used last: the dialog offers it.
    remembered = os.path.join(desktop.config, "Orbelin", "Tidemark", "Calendar.ini")
    os.makedirs(os.path.dirname(remembered), exist_ok=True)
    with open(remembered, "w", encoding="utf-8") as out:
        out.write("[General]\nurl=%s\nuser=\n" % calendar)

    app = desktop.start()
    main = desktop.main_window()
    desktop.open_menu(main[0], "alt+f")
    desktop.press("i")
    dialog = desktop.dialog(desktop.says("カレンダーから取り込み", "Import from Calendar"))
    # The remembered calendar and today are offered: Import.
    desktop.key(dialog[0], "Return")
    desktop.wait_gone(dialog[0])
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 2, "the calendar's day on screen")
    # The day has gaps: after it shows, one message tells what the plan check found.
    told = desktop.dialog(desktop.says("カレンダーから取り込み", "Import from Calendar"))
    desktop.key(told[0], "Return")
    desktop.wait_gone(told[0])

    path = os.path.join(desktop.home, "imported")
    save_as(desktop, main[0], path)
    saved = path + ".dts"
    desktop.wait_for(lambda: os.path.exists(saved), "the saved file " + saved)
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")
    shown = desktop.run(desktop.bin["tdmk"], "show", saved).stdout
    rows = [" ".join(line.split()[:4]) for line in shown.splitlines() if line[:2].isdigit()]
    check(rows == ["09:00:00 09:30:00 00:30:00 Standup", "14:00:00 15:00:00 01:00:00 Review"],
          "tdmk show of the saved day:\n" + shown)


if __name__ == "__main__":
    harness.run_journey("import_calendar", journey)
