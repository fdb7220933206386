#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The tray icon in a real XEmbed system tray (trayer): the icon is embedded in the tray,
its menu (opened with a right click) hides and shows the main window, and with "keep
running in the tray" on, closing the main window leaves Tidemark running: an alarm pop-up
still shows (and closing it does not end the program), a second start brings the window
back, and the tray menu's Exit ends the program with its settings written."""

import re
import shutil
import subprocess

import harness
from harness import check

POPUP_SIZE = (300, 180)
# xwininfo -tree: a child named "Tidemark" with its size and its place on the screen.
TREE_LINE = re.compile(r'0x[0-9a-f]+ "Tidemark":.*?(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)')


def embedded_icon(desktop):
    """The centre of Tidemark's icon inside trayer's panel, once it is embedded."""
    for panel in desktop.xdo("search", "--name", "^panel$").split():
        tree = desktop.run("xwininfo", "-tree", "-id", panel, check_rc=False).stdout
        match = TREE_LINE.search(tree)
        if match:
            width, height, x, y = map(int, match.groups())
            return x + width // 2, y + height // 2
    return None


def is_tooltip(desktop, wid):
    return "TOOLTIP" in desktop.run("xprop", "-id", wid, "_NET_WM_WINDOW_TYPE",
                                    check_rc=False).stdout


def open_tray_menu(desktop, icon):
    """Right-clicks the icon and waits for its menu (a new small window that is not the
    icon's tooltip). Without a window manager, the first right click after the window was
    hidden from the menu opens no menu (seen on bare Xvfb only; under openbox the first
    click always opens it): a click that opened nothing is repeated, as a user would."""
    before = {w[0] for w in desktop.windows()}

    def menu():
        return [w for w in desktop.windows() if w[0] not in before and w[1] and w[4] < 900
                and (w[4], w[5]) != POPUP_SIZE and not is_tooltip(desktop, w[0])]
    for _ in range(3):
        # Clicked at once: a tooltip shown at the screen's corner can cover the icon.
        desktop.xdo("mousemove", icon[0], icon[1], "click", 3)
        try:
            return desktop.wait_for(menu, "the tray menu", 10)[0]
        except harness.JourneyFailure:
            print("the tray menu did not open; clicking again")
            desktop.xdo("mousemove", 0, 0)
    raise harness.JourneyFailure("the tray menu did not open")


def pick(desktop, menu, key):
    """Down picks the menu's first item (show/hide), Up its last (Exit)."""
    desktop.press(key, "Return")
    desktop.wait_gone(menu[0])
    # Off the icon, so that its tooltip does not come up where the next click goes.
    desktop.xdo("mousemove", 0, 0)


def popups(desktop):
    # Named: a window manager's frame parts around the pop-up have its size but no name.
    return [w for w in desktop.windows(".*") if (w[4], w[5]) == POPUP_SIZE and w[1]]


def start_tray(desktop):
    tray = desktop.start_service("trayer", "--edge", "bottom", "--align", "right",
                                 "--widthtype", "request", "--height", "24", "--transparent",
                                 "false")
    desktop.wait_for(lambda: desktop.selection_owner("_NET_SYSTEM_TRAY_S0"),
                     "trayer to hold the system tray")
    return tray


def journey(desktop):
    check(shutil.which("trayer") is not None, "trayer is not installed (scripts/setup.sh)")
    tray = start_tray(desktop)

    day = harness.make_day(desktop, "tray-day", [("00:00", "9:00", "Sleep"),
                                                 ("09:00", "1:30", "Work"),
                                                 ("10:30", "13:30", "Free")])
    desktop.write_env("--english", "--keep-in-tray", "--popup", "--alarm", "5", "--recent", day)
    # Twice as fast from 10:23: the 5-minute alarm of Work comes after a real minute, when
    # the window is hidden in the tray (the menu steps below also bear an early pop-up).
    app = desktop.start(faketime="@2026-12-16 10:23:00 x2")
    main = desktop.main_window()
    icon = desktop.wait_for(lambda: embedded_icon(desktop), "the icon in the tray")

    menu = open_tray_menu(desktop, icon)
    desktop.screenshot("tray-menu")
    pick(desktop, menu, "Down")
    desktop.wait_gone(main[0])
    check(app.poll() is None, "Tidemark runs on with its window hidden")

    pick(desktop, open_tray_menu(desktop, icon), "Down")
    main = desktop.main_window()

    # The close button, with the option on: hidden, not ended.
    desktop.request_close(main[0])
    desktop.wait_gone(main[0])
    check(app.poll() is None, "closing the window left Tidemark running")

    # The alarms go on without the window; closing their pop-up (now the only window)
    # does not end the program.
    popup = desktop.wait_for(lambda: popups(desktop), "the alarm pop-up", 90)[0]
    check(not desktop.windows(harness.MAIN_WINDOW_NAME), "the main window stays hidden")
    desktop.request_close(popup[0])
    desktop.wait_gone(popup[0])

    # A second start hands over to the running one, which shows its window again.
    second = desktop.start()
    try:
        check(second.wait(30) == 0, "the second start exits 0 after handing over")
    except subprocess.TimeoutExpired:
        raise harness.JourneyFailure("the second start did not end")
    main = desktop.main_window()
    check(app.poll() is None, "the first Tidemark still runs")

    # A tray that goes away while the window is hidden in it gives the window back at once:
    # its going is an event the program follows, not something a poll finds later.
    pick(desktop, open_tray_menu(desktop, icon), "Down")
    desktop.wait_gone(main[0])
    tray.terminate()
    tray.wait(10)
    main = desktop.main_window(timeout=2.0)
    # A new tray takes the icon in again.
    tray = start_tray(desktop)
    icon = desktop.wait_for(lambda: embedded_icon(desktop), "the icon in the new tray")

    # Exit from the tray ends the program and writes its settings, the option still on.
    with open(desktop.env_file, "r+b") as env:
        env.truncate(0)
    pick(desktop, open_tray_menu(desktop, icon), "Up")
    try:
        app.wait(30)
    except subprocess.TimeoutExpired:
        raise harness.JourneyFailure("Tidemark did not end on the tray's Exit")
    check(app.returncode == 0, "exit status %r" % app.returncode)
    with open(desktop.env_file, "rb") as env:
        settings = env.read()
    check(len(settings) > 80 and settings[80] & 2, "the written settings keep the option")


if __name__ == "__main__":
    harness.run_journey("tray_icon", journey, language="en")
