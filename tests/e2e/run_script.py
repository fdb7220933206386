#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The README's start command: scripts/run.sh, with everything set up and built, starts the
program on the display; without a display it says so and tells how to see the program."""

import os
import subprocess
import sys

import harness
from harness import check

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def run_script(desktop, env):
    log = open(os.path.join(desktop.root, "run-sh-%d.log" % len(desktop.apps)), "wb")
    app = subprocess.Popen([os.path.join(SOURCE, "scripts", "run.sh")], env=env,
                           cwd=desktop.home, stdout=log, stderr=subprocess.STDOUT)
    desktop.apps.append(app)
    return app


def journey(desktop):
    build = os.path.abspath(sys.argv[1])
    env = desktop.env({"TIDEMARK_BUILD_DIR": build})
    app = run_script(desktop, env)
    main = desktop.main_window(60)
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 1, "the list with the free frame")
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")

    del env["DISPLAY"]
    env.pop("WAYLAND_DISPLAY", None)
    headless = subprocess.run([os.path.join(SOURCE, "scripts", "run.sh")], env=env,
                              cwd=desktop.home, capture_output=True, text=True, timeout=120)
    check(headless.returncode == 1, "run.sh without a display exits 1: %d\n%s"
          % (headless.returncode, headless.stderr))
    for advice in ("no display", "desktop session", "ssh -X", "x11vnc"):
        check(advice in headless.stderr, "the advice names %r:\n%s" % (advice, headless.stderr))


if __name__ == "__main__":
    harness.run_journey("run_script", journey)
