#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""An alarm heard: on a desktop with a sound server (PulseAudio with a null sink), the
program's first alarm loads its sound output and plays the built-in sound, which the sink
records while the pop-up is up; Esc on the pop-up silences it. No error is told, and the
program's log has no word of a sound output that could not be loaded. Then the sound server
goes away: the next alarm, a minute later, tells in its error window that its sound did not
play; the server is started again, and the alarm a minute after that is heard through it."""

import os

import harness
from harness import check


def wait_popup(desktop, timeout):
    # Named: a window manager's frame parts around the pop-up have its size but no name.
    return desktop.wait_for(lambda: [w for w in desktop.windows(".*")
                                     if (w[4], w[5]) == (300, 180) and w[1]],
                            "the alarm pop-up", timeout)[0]


def journey(desktop, through_a_restart=True):
    """The first alarm is heard; through_a_restart, the sound server then goes away (the
    next alarm says so) and comes back (the one after is heard again)."""
    recording = desktop.start_sound_server()
    day = harness.make_day(desktop, "sound-day", [("00:00", "9:00", "Sleep"),
                                                  ("09:00", "1:30", "Work"),
                                                  ("10:30", "13:30", "Free")])
    # Alarms at 10:20, 10:21 and 10:22. The clock runs at its real pace from a faked
    # 10:19:50: the media pipeline plays by the real monotonic clock, and a sped-up one
    # plays nothing.
    desktop.write_env("--popup", "--sound", "--alarm", "10", "--alarm", "9", "--alarm", "8",
                      "--recent", day)
    clock = os.path.join(desktop.root, "faked-time")
    with open(clock, "w", encoding="utf-8") as out:
        out.write("@2026-12-16 10:19:50\n")
    app = desktop.start(faketime_file=clock)
    main = desktop.main_window()

    popup = wait_popup(desktop, 30)
    desktop.wait_for(recording.sounding, "the alarm sound on the sink", 30)
    desktop.screenshot("ringing")
    desktop.key(popup[0], "Escape")
    desktop.wait_gone(popup[0])
    desktop.wait_for(recording.silent, "the sound to stop", 10)
    error_title = desktop.says("アラーム エラー", "Alarm Error")
    check(not desktop.windows(error_title), "no error window")

    if through_a_restart:
        survive_a_restart(desktop, error_title)

    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")
    with open(os.path.join(desktop.root, "tidemark-0.log"), encoding="utf-8",
              errors="replace") as log:
        check("no sound can be played" not in log.read(), "the sound output was loaded")


def survive_a_restart(desktop, error_title):
    # The server goes away: the 10:21 alarm cannot sound, and says so.
    desktop.stop_sound_server()
    popup = wait_popup(desktop, 75)
    error = desktop.wait_for(lambda: desktop.windows(error_title), "the error window", 30)[0]
    desktop.screenshot("sound-server-gone")
    desktop.request_close(error[0])
    desktop.wait_gone(error[0])
    desktop.key(popup[0], "Escape")
    desktop.wait_gone(popup[0])

    # The server is back: the 10:22 alarm is heard through it.
    recording = desktop.start_sound_server()
    popup = wait_popup(desktop, 75)
    desktop.wait_for(recording.sounding, "the alarm sound on the restarted sink", 30)
    desktop.key(popup[0], "Escape")
    desktop.wait_gone(popup[0])
    check(not desktop.windows(error_title), "no error window once the server is back")


if __name__ == "__main__":
    harness.run_journey("alarm_sound", journey)
