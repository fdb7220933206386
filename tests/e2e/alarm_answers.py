#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How an alarm is answered, with the pop-up and a dunst notification both on (clock faked
from 10:17, ten times faster; alarms 10 and 8 minutes before an item ending 10:30, snooze
1 minute):
- 10:20 comes while the user types in another program (xev): the pop-up shows without
  taking the keyboard, the keys typed on still reach that program, and none answers the
  pop-up. Its Close (stop sound) button then also takes the notification away.
- 10:22 comes while Alarm Settings, a modal dialog, is open: the pop-up takes clicks; its
  Snooze closes it and the notification, and the dialog stays open.
- The snoozed alarm comes back over the dialog; answered in the notification, the pop-up
  closes with it."""

import os
import time

import harness
from alarm_notification import displayed, pick_action, start_dunst
from harness import check

POPUP_SIZE = (300, 180)
# In the pop-up's client coordinates.
STOP_SOUND_BUTTON = (226, 168)
SNOOZE_BUTTON = (231, 9)


def popups(desktop):
    # Named: a window manager's frame parts around the pop-up have its size but no name.
    return [w for w in desktop.windows(".*") if (w[4], w[5]) == POPUP_SIZE and w[1]]


def one_popup(desktop, what):
    return desktop.wait_for(lambda: popups(desktop), what, 60)[0]


def start_typing_window(desktop):
    """xev in a window of its own, which logs every key it gets (to xev.log)."""
    desktop.start_service("xev", "-name", "typing", "-geometry", "320x200+1000+500",
                          "-event", "keyboard")
    return desktop.wait_window("^typing$")


def keys_received(desktop):
    with open(os.path.join(desktop.root, "xev.log"), encoding="utf-8") as log:
        return log.read().count("KeyPress event")


def type_until_popup(desktop, typing):
    """Types words with spaces into the typing window until the pop-up shows, then a few
    more; the pop-up and the number of keys typed."""
    desktop.focus(typing[0])
    typed = 0
    found = []
    deadline = time.monotonic() + 60
    while not found:
        check(time.monotonic() < deadline, "no 10:20 pop-up stayed on the screen")
        desktop.xdo("type", "--delay", "40", "as if ")
        typed += 6
        found = popups(desktop)
    desktop.xdo("type", "--delay", "40", "words go on ")
    return found[0], typed + 12


def journey(desktop):
    day = start_dunst(desktop, "xev")
    desktop.write_env("--popup", "--alarm", "10", "--alarm", "8", "--both", "--snooze", "1",
                      "--recent", day)
    app = desktop.start(faketime="@2026-12-16 10:17:00 x10")
    main = desktop.main_window()
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 3, "the day to reopen")

    typing = start_typing_window(desktop)
    popup, typed = type_until_popup(desktop, typing)
    desktop.wait_for(lambda: keys_received(desktop) >= typed, "every key in the typing window")
    desktop.screenshot("typed-over-the-popup")
    check(desktop.xdo("getwindowfocus").strip() == typing[0],
          "the typing window kept the keyboard")
    check([w[0] for w in popups(desktop)] == [popup[0]], "no key answered the pop-up")
    check(displayed(desktop) == 1, "the notification shows beside the pop-up")
    desktop.click(popup[0], *STOP_SOUND_BUTTON)
    desktop.wait_gone(popup[0])
    desktop.wait_for(lambda: displayed(desktop) == 0, "the notification to go with the pop-up")

    # Alarm Settings, the last entry of the Alarm menu, before 10:22.
    before = {w[0] for w in desktop.windows()}
    desktop.open_menu(main[0], "alt+a")
    desktop.press("Up", "Return")
    settings = desktop.wait_for(
        lambda: [w for w in desktop.windows() if w[0] not in before and w[1] and
                 (w[4], w[5]) != POPUP_SIZE and w[4] > 200], "the Alarm Settings dialog")[0]
    popup = one_popup(desktop, "the 10:22 pop-up over the dialog")
    desktop.screenshot("popup-over-the-dialog")
    desktop.click(popup[0], *SNOOZE_BUTTON)
    desktop.wait_gone(popup[0], 10)
    desktop.wait_for(lambda: displayed(desktop) == 0, "the notification to go with the snooze")
    check(settings[0] in [w[0] for w in desktop.windows()], "the dialog is still open")

    popup = one_popup(desktop, "the snoozed alarm again")
    desktop.wait_for(lambda: displayed(desktop) == 1, "the snoozed alarm's notification")
    pick_action(desktop, desktop.says("アラーム音 停止", "Stop sound"))
    desktop.wait_gone(popup[0], 10)

    desktop.key(settings[0], "Escape")
    desktop.wait_gone(settings[0])
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")


if __name__ == "__main__":
    harness.run_journey("alarm_answers", journey)
