#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The packaged program as a user gets it (run with TIDEMARK_E2E_INSTALLED_BIN set to the
unpacked package's usr/bin): the window opens, the first alarm rings through the sound
module found in the package's library folder, and `tdmk export` writes the day it rang
for."""

import json
import os

import alarm_sound
import harness
from harness import check


def journey(desktop):
    check(os.environ.get("TIDEMARK_E2E_INSTALLED_BIN"), "an installed program to run")
    # The sound server's restart is the program's own journey; here the module is found.
    alarm_sound.journey(desktop, through_a_restart=False)
    day = os.path.join(desktop.home, "sound-day.dts")
    exported = json.loads(desktop.run(desktop.bin["tdmk"], "export", day, "--format", "json",
                                      "-o", "-").stdout)
    check([(f["start"], f["duration"], f["item"]) for f in exported["frames"]] ==
          [("00:00:00", "09:00:00", "Sleep"), ("09:00:00", "01:30:00", "Work"),
           ("10:30:00", "13:30:00", "Free")], "the exported day's items")


if __name__ == "__main__":
    harness.run_journey("packaged_program", journey)
