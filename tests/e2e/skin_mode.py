#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Skin mode round trips. The normal window starts at the top of the screen; the first
entry puts the small borderless skin window where the main window was; it is dragged;
three round trips leave both windows exactly where they were (frame positions: under a
window manager the main window's frame includes its title bar). Closed in skin mode, the
program starts in skin mode again, and leaving then brings the main window back at the top
of the screen with its title bar visible. Started without the last view remembered, the
program shows the normal window, and the skin window entered then has the size and place it
was left at in the run before."""

import subprocess

import harness
from harness import check
from ui_map import PIE_VIEW_BUTTON

SCREEN_WIDTH = harness.SCREEN[0]
DRAG = (120, 80)
# Size M1: half the view panel of the window laid out for the 1366 x 768 screen.
SKIN_SIZE = (375, 297)
SKIN_SIZE_L = (600, 476)


def main_frame(desktop):
    """The main window's frame: (window, (left, top), (width, height))."""
    main = desktop.main_window()
    left, right, top, bottom = desktop.frame_extents(main[0])
    return main, desktop.frame_position(main), (main[4] + left + right, main[5] + top + bottom)


def skin_window(desktop, size=SKIN_SIZE):
    return desktop.wait_window(harness.MAIN_WINDOW_NAME, size=size)


def settled(desktop, find, at, what):
    """The window find() returns once its frame is at `at`."""
    def placed():
        window = find()
        return window if desktop.frame_position(window) == at else None
    try:
        return desktop.wait_for(placed, what)
    except harness.JourneyFailure:
        window = find()
        raise harness.JourneyFailure("%s: frame at %r, expected %r" % (
            what, desktop.frame_position(window), at))


def check_at_top(desktop, what):
    """The main window's frame 2 pixels below the screen's top, centred across it (give or
    take its border, unknown before the window is shown); the window and its frame
    position."""
    def at_top():
        main, at, size = main_frame(desktop)
        return (main, at) if at[1] == 2 and abs(at[0] - (SCREEN_WIDTH - size[0]) // 2) <= 2 \
            else None
    try:
        return desktop.wait_for(at_top, what)
    except harness.JourneyFailure:
        raise harness.JourneyFailure("%s: frame at %r" % (what, main_frame(desktop)[1:]))


def enter(desktop, main, size=SKIN_SIZE):
    desktop.open_menu(main[0], "alt+v")
    desktop.press("k")
    return skin_window(desktop, size)


def leave(desktop, skin):
    desktop.click(skin[0], skin[4] - 14, skin[5] - 14)
    return desktop.main_window()


def drag(desktop, skin, by):
    desktop.xdo("mousemove", "--window", skin[0], skin[4] // 2, skin[5] // 3)
    desktop.xdo("mousedown", "1")
    desktop.xdo("mousemove_relative", "--", by[0] // 2, by[1] // 2)
    desktop.xdo("mousemove_relative", "--", by[0] - by[0] // 2, by[1] - by[1] // 2)
    desktop.xdo("mouseup", "1")


def quit_from_skin(desktop, app, skin):
    """The skin window's pop-up menu: アプリケーションを終了する(&X)."""
    before = {w[0] for w in desktop.windows()}
    desktop.click(skin[0], skin[4] // 2, skin[5] // 3, button=3)
    desktop.wait_for(lambda: [w for w in desktop.windows() if w[0] not in before and w[1]],
                     "the skin pop-up menu")
    desktop.press("x")
    # On a busy machine the key can reach the menu before it holds the keyboard: while the
    # program still runs, press again.
    for _ in range(6):
        try:
            app.wait(10)
            break
        except subprocess.TimeoutExpired:
            desktop.press("x")
    app.wait(10)
    check(app.returncode == 0, "Tidemark exit status in skin mode")


def choose_size_l(desktop, skin):
    """The skin window's pop-up menu: サイズ(&S) > サイズ L(&L); the resized window."""
    before = {w[0] for w in desktop.windows()}
    desktop.click(skin[0], skin[4] // 2, skin[5] // 3, button=3)
    desktop.wait_for(lambda: [w for w in desktop.windows() if w[0] not in before and w[1]],
                     "the skin pop-up menu")
    desktop.press("s", "l")
    return skin_window(desktop, SKIN_SIZE_L)


def size_and_place_kept(desktop):
    """Without the last view remembered, the program starts with the normal window; the
    skin window entered then has the size and place it had at the last run."""
    desktop.write_env()
    app = desktop.start()
    main, _ = check_at_top(desktop, "the main window of a plain start")
    desktop.click(main[0], *PIE_VIEW_BUTTON)
    # The settings file written for the journey holds no skin window of the program's: the
    # first one has whatever size it says.
    desktop.open_menu(main[0], "alt+v")
    desktop.press("k")
    skin = choose_size_l(desktop, desktop.wait_for(
        lambda: [w for w in desktop.windows(harness.MAIN_WINDOW_NAME) if w[4] < 900],
        "the skin window")[0])
    placed = desktop.frame_position(skin)
    drag(desktop, skin, DRAG)
    dragged = (placed[0] + DRAG[0], placed[1] + DRAG[1])
    skin = settled(desktop, lambda: skin_window(desktop, SKIN_SIZE_L), dragged,
                   "the dragged size L window")
    main = leave(desktop, skin)
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")

    app = desktop.start()
    main, _ = check_at_top(desktop, "the main window at the next start")
    desktop.click(main[0], *PIE_VIEW_BUTTON)
    enter(desktop, main, SKIN_SIZE_L)
    skin = settled(desktop, lambda: skin_window(desktop, SKIN_SIZE_L), dragged,
                   "the size L window where it was left")
    desktop.screenshot("skin-kept-across-starts")
    quit_from_skin(desktop, app, skin)


def journey(desktop):
    app = desktop.start()
    main, normal = check_at_top(desktop, "the main window at the top of the screen")
    desktop.click(main[0], *PIE_VIEW_BUTTON)
    desktop.screenshot("normal")

    skin = enter(desktop, main)
    skin = settled(desktop, lambda: skin_window(desktop), normal,
                   "the first skin window where the main window was")
    desktop.screenshot("skin-first")
    drag(desktop, skin, DRAG)
    dragged = (normal[0] + DRAG[0], normal[1] + DRAG[1])
    skin = settled(desktop, lambda: skin_window(desktop), dragged, "the dragged skin window")

    for trip in range(1, 4):
        leave(desktop, skin)
        main = settled(desktop, lambda: desktop.main_window(), normal,
                       "the main window after round trip %d" % trip)
        desktop.screenshot("normal-%d" % trip)
        skin = enter(desktop, main)
        skin = settled(desktop, lambda: skin_window(desktop), dragged,
                       "the skin window after round trip %d" % trip)
        desktop.screenshot("skin-%d" % trip)
    quit_from_skin(desktop, app, skin)

    # The last run ended in skin mode (the pie view remembered): it starts in skin mode at
    # the stored position, and leaving shows the main window at the top of the screen.
    desktop.write_env("--last-view", "1", "--skin", "400", "300")
    app = desktop.start()
    skin = settled(desktop, lambda: skin_window(desktop), (400, 300), "the skin window at start")
    leave(desktop, skin)
    main, normal = check_at_top(desktop, "the main window after starting in skin mode")
    desktop.screenshot("normal-after-skin-start")
    skin = enter(desktop, main)
    settled(desktop, lambda: skin_window(desktop), (400, 300), "the skin window again")
    leave(desktop, skin)
    main = settled(desktop, lambda: desktop.main_window(), normal, "the main window again")
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")
    size_and_place_kept(desktop)


if __name__ == "__main__":
    harness.run_journey("skin_mode", journey)
