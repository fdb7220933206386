#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Windows as the window manager shows them. Captions are exactly the programs' own (Qt
appends nothing). The main window has a fixed layout: no scroll bar strip along its
bottom and, under a window manager, no maximise, its frame at the top of the screen. The version dialog and the
settings-removal tool offer no maximise and ask for no minimise."""

import os
import re
import subprocess

import harness
from harness import check

VERSION_TITLE = "タイド マーク バージョン情報"
REMOVAL_TITLE = "DelTdmkCfg ver 1.0"
SIZE_ACTIONS = ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT")
MWM_HINTS_FUNCTIONS = 0x1
MWM_FUNC_MINIMIZE = 0x8
MWM_FUNC_MAXIMIZE = 0x10


def allowed_actions(desktop, wid):
    return desktop.run("xprop", "-id", str(wid), "_NET_WM_ALLOWED_ACTIONS",
                       check_rc=False).stdout


def check_no_scroll_strip(desktop, main):
    """The list view's bottom rows are plain grid: a scroll bar's strip would draw a dark
    edge across them."""
    image = desktop.grab()
    dark = [(x, y) for y in range(main[5] - 4, main[5]) for x in range(30, 700, 5)
            if max(desktop.client_pixel(image, main, x, y)) < 140]
    check(not dark, "a scroll bar strip along the bottom at %r" % dark[:5])


def check_main_window_frame(desktop, main):
    left, right, _, _ = desktop.frame_extents(main[0])
    frame = desktop.frame_position(main)
    frame_width = main[4] + left + right
    check(frame[1] == 2 and abs(frame[0] - (harness.SCREEN[0] - frame_width) // 2) <= 2,
          "the main window's frame at the top, centred: %r" % (frame,))
    actions = allowed_actions(desktop, main[0])
    check("_NET_WM_ACTION_MOVE" in actions, "the window manager lists the actions: " + actions)
    # What the window manager allows is what its buttons, menu and title bar offer.
    check(not any(a in actions for a in SIZE_ACTIONS), "maximise is offered: " + actions)


def check_fixed_dialog(desktop, wid, what):
    """No maximise; and the window asks for no minimise either (its Motif hints: openbox keeps
    the minimise button of every window, other window managers follow the hints)."""
    actions = allowed_actions(desktop, wid)
    check("_NET_WM_ACTION_CLOSE" in actions, what + ": the actions are listed: " + actions)
    check(not any(a in actions for a in SIZE_ACTIONS), what + " offers maximise: " + actions)
    hints = desktop.run("xprop", "-id", str(wid), "_MOTIF_WM_HINTS", check_rc=False).stdout
    values = [int(v, 16) for v in re.findall(r"0x[0-9a-f]+", hints)]
    check(len(values) >= 2 and values[0] & MWM_HINTS_FUNCTIONS
          and not values[1] & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE),
          what + " asks for minimise or maximise: " + hints)


def journey(desktop):
    app = desktop.start()
    main = desktop.main_window()
    check(main[1] == "Tidemark", "the main window's caption: %r" % main[1])
    desktop.wait_for(lambda: harness.shown_rows(desktop) == 1, "the list view")
    check_no_scroll_strip(desktop, main)
    if desktop.window_manager:
        check_main_window_frame(desktop, main)

    # Help > バージョン情報, the menu's last item.
    desktop.open_menu(main[0], "alt+h")
    desktop.press("Up", "Return")
    version = desktop.dialog(VERSION_TITLE)
    if desktop.window_manager:
        check_fixed_dialog(desktop, version[0], "the version dialog")
    desktop.key(version[0], "Return")
    desktop.wait_gone(version[0])
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")

    tool = os.path.join(os.path.dirname(desktop.bin["tidemark"]), "..", "removal_tool",
                        "DelTdmkCfg")
    removal = subprocess.Popen([tool], env=desktop.program_env(), cwd=desktop.home,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    desktop.apps.append(removal)
    window = desktop.dialog(REMOVAL_TITLE)
    if desktop.window_manager:
        check_fixed_dialog(desktop, window[0], "the removal tool")
    # キャンセル: the right-hand button.
    desktop.click(window[0], 273, 72)
    check(removal.wait(60) == 0, "the removal tool's exit status")


if __name__ == "__main__":
    harness.run_journey("window_frames", journey)
