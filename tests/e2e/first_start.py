#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""First start: the list view with the free frame only; a second start brings the first
window back and exits 0 without a window of its own."""

import subprocess

import harness
from harness import check
from ui_map import cell

WHITE = (255, 255, 255)
RED = (255, 0, 0)


def journey(desktop):
    app = desktop.start()
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 1,
                     "one row (the free frame) in the list")
    desktop.screenshot("first")

    # Another program's window covers the first one; a second start must raise it.
    cover = subprocess.Popen(["xmessage", "-geometry", "1366x768+0+0", "-bg", "red",
                              "covered"], env=desktop.env())
    desktop.apps.append(cover)
    desktop.wait_window("^xmessage$")
    desktop.wait_for(lambda: desktop.client_pixel(desktop.grab(), main, *cell(1, "memo")) == RED,
                     "the cover to be on top")
    second = desktop.start()
    check(second.wait(20) == 0, "the second start exits 0")
    desktop.wait_for(lambda: desktop.client_pixel(desktop.grab(), main, *cell(1, "memo")) == WHITE,
                     "the first window to come to the front")
    mains = [w for w in desktop.windows(harness.MAIN_WINDOW_NAME) if w[4] >= 900]
    check(len(mains) == 1, "one main window after the second start: %r" % mains)
    check(app.poll() is None, "the first instance still runs")
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")
    check(desktop.run(desktop.bin["tdmk"], "show", desktop.env_file).returncode == 0,
          "the settings were written on exit")


if __name__ == "__main__":
    harness.run_journey("first_start", journey)
