#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""An alarm heard: on a desktop with a sound server (PulseAudio with a null sink), the
program's first alarm loads its sound output and plays the built-in sound, which the sink
records while the pop-up is up; Esc on the pop-up silences it. No error is told, and the
program's log has no word of a sound output that could not be loaded."""

import os

import harness
from harness import check


def journey(desktop):
    recording = desktop.start_sound_server()
    day = harness.make_day(desktop, "sound-day", [("00:00", "9:00", "Sleep"),
                                                  ("09:00", "1:30", "Work"),
                                                  ("10:30", "13:30", "Free")])
    desktop.write_env("--popup", "--sound", "--alarm", "10", "--recent", day)
    app = desktop.start(faketime="@2026-12-16 10:19:00 x10")
    main = desktop.main_window()

    # Named: a window manager's frame parts around the pop-up have its size but no name.
    popup = desktop.wait_for(lambda: [w for w in desktop.windows(".*")
                                      if (w[4], w[5]) == (300, 180) and w[1]],
                             "the alarm pop-up")[0]
    desktop.wait_for(recording.sounding, "the alarm sound on the sink", 30)
    desktop.screenshot("ringing")
    desktop.key(popup[0], "Escape")
    desktop.wait_gone(popup[0])
    desktop.wait_for(recording.silent, "the sound to stop", 10)
    check(not desktop.windows(desktop.says("アラーム エラー", "Alarm Error")), "no error window")

    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")
    with open(os.path.join(desktop.root, "tidemark-0.log"), encoding="utf-8",
              errors="replace") as log:
        check("no sound can be played" not in log.read(), "the sound output was loaded")


if __name__ == "__main__":
    harness.run_journey("alarm_sound", journey)
