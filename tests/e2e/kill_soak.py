#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Soak of the recovery copy (not one of the ctest journeys: it runs for minutes).

    tests/e2e/kill_soak.py BUILD_DIR [--runs N] [--wm openbox]

Each run starts Tidemark on a day, adds items to the working copy in scheduling mode and
kills it with SIGKILL at a random moment (often in the middle of typing a name). Every edit
finished more than a second before the kill must be in the recovery copy, and the next start
must ask to restore it; Yes must show the day with those items. Prints one line per run and
the totals; exits 1 when an edit older than a second was missing or nothing was offered.
"""

import os
import random
import signal
import sys
import time

import harness
from harness import check


def runs_from_argv():
    if "--runs" in sys.argv:
        at = sys.argv.index("--runs")
        count = int(sys.argv[at + 1])
        del sys.argv[at:at + 2]
        return count
    return 50


def one_run(desktop, day, number, rng):
    for copy in harness.recovery_copies(desktop):
        os.remove(copy)
    app = desktop.start([day])
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 2, "the day")
    desktop.key(main[0], "ctrl+g")
    kill_at = time.monotonic() + rng.uniform(0.5, 10.0)
    finished = []  # (name, when the edit was done)
    row = 3
    while time.monotonic() < kill_at and row < 10:
        name = "R%dE%d" % (number, row)
        harness.add_item(desktop, main[0], row, name)
        finished.append((name, time.monotonic()))
        row += 1
    while time.monotonic() < kill_at:
        time.sleep(0.01)
    app.send_signal(signal.SIGKILL)
    killed = time.monotonic()
    app.wait(10)
    due = [name for name, when in finished if killed - when > 1.0]
    copies = harness.recovery_copies(desktop)
    held = harness.names_in_recovery_copy(desktop, copies[0]) if copies else set()
    kept = [name for name in due if name in held]

    offered = False
    if due:
        app = desktop.start()
        question = desktop.dialog(desktop.says("保存されていない変更", "Unsaved Changes"))
        offered = True
        desktop.key(question[0], "Return")
        desktop.wait_gone(question[0])
        desktop.wait_for(lambda: harness.shown_rows(desktop) >= 2 + len(due),
                         "the restored items")
        app.send_signal(signal.SIGKILL)
        app.wait(10)
    return len(finished), len(due), len(kept), offered


def soak(desktop, runs):
    rng = random.Random(int(os.environ.get("SOAK_SEED", "31")))
    day = harness.make_day(desktop, "soak", [("00:00", "8:00", "Sleep"),
                                             ("08:00", "16:00", "Work")])
    totals = [0, 0, 0, 0]
    for number in range(1, runs + 1):
        made, due, kept, offered = one_run(desktop, day, number, rng)
        print("run %2d: %d edits, %d older than 1 s, %d of them in the copy, %s" %
              (number, made, due, kept, "offered" if offered else "nothing to offer"),
              flush=True)
        totals = [totals[0] + made, totals[1] + due, totals[2] + kept,
                  totals[3] + (1 if offered or not due else 0)]
    print("%d runs: %d edits made, %d older than a second at the kill, %d of those offered"
          % (runs, totals[0], totals[1], totals[2]))
    check(totals[1] == totals[2], "edits older than a second were lost")
    check(totals[3] == runs, "a run's copy was not offered")


if __name__ == "__main__":
    runs = runs_from_argv()
    harness.run_journey("kill_soak", lambda desktop: soak(desktop, runs))
