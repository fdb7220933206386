#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader and a keyboard user meet, on a real X server with the real
accessibility bus (at-spi-bus-launcher on a private session bus), read through AT-SPI as
Orca reads it: the view buttons named by their words, the pie's and the count's parts
named with the item and its times, the list left with Ctrl+Tab and its menu opened with
Shift+F10 and the Menu key, and skin mode worked from the keyboard (the skin menu on Shift+F10, arrow keys
moving the window, the focus back in the main window after leaving)."""

import os
import shutil
import subprocess
import sys

import harness
from harness import check
from ui_map import cell

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
DAY = [("00:00", "09:00", "Sleep"), ("09:00", "08:00", "Work"), ("17:00", "01:30", "Walk"),
       ("18:30", "05:30", "Sleep")]
PIE_PARTS = ["Sleep, 00:00 to 09:00, 9 hours", "Work, 09:00 to 17:00, 8 hours",
             "Walk, 17:00 to 18:30, 1 hour 30 minutes",
             "Sleep, 18:30 to 24:00, 5 hours 30 minutes"]
COUNT_PARTS = ["Sleep, 14 hours 30 minutes", "Work, 8 hours", "Walk, 1 hour 30 minutes"]
VIEW_BUTTON_NAMES = ["List", "Pie Graph", "Timeline(Vertical) Graph", "Count", "Week Schedule Count",
                     "Skin Mode"]


def accessibility_bus(desktop):
    """The accessibility bus of this desktop's session; pyatspi, imported once the session's
    address is in this process's environment."""
    if not os.access(AT_SPI_BUS_LAUNCHER, os.X_OK):
        raise harness.Skip("at-spi2-core is not installed (scripts/setup.sh installs it)")
    desktop.start_session_bus()
    desktop.start_service(AT_SPI_BUS_LAUNCHER, "--launch-immediately")
    desktop.wait_for(lambda: "unix:" in desktop.run(
        "gdbus", "call", "--address", desktop.bus_address, "--dest", "org.a11y.Bus",
        "--object-path", "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress",
        check_rc=False).stdout, "the accessibility bus")
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = desktop.bus_address
    os.environ["DISPLAY"] = desktop.display
    try:
        import pyatspi  # noqa: PLC0415 - needs the session bus address first
    except ImportError:
        raise harness.Skip("python3-pyatspi is not installed (scripts/setup.sh installs it)")
    return pyatspi


def walk(node):
    """node and everything under it, depth first."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def application(pyatspi, desktop):
    def found():
        root = pyatspi.Registry.getDesktop(0)
        for i in range(root.childCount):
            app = root.getChildAtIndex(i)
            if app is not None and app.name.lower().startswith("tidemark"):
                return app
        return None
    return desktop.wait_for(found, "Tidemark on the accessibility bus")


def named_by_role(app, role_name):
    return [node.name for node in walk(app) if node.getRoleName() == role_name]


def chart_parts(pyatspi, desktop, app, what):
    """Names of the children of the one shown chart."""
    def parts():
        for node in walk(app):
            if node.getRole() == pyatspi.ROLE_CHART and node.getState().contains(
                    pyatspi.STATE_SHOWING) and node.childCount:
                return [node.getChildAtIndex(i).name for i in range(node.childCount)]
        return None
    return desktop.wait_for(parts, what)


def focused(pyatspi, app):
    for node in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def journey(desktop):
    pyatspi = accessibility_bus(desktop)
    day = harness.make_day(desktop, "day", DAY)
    app = desktop.start([day], env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                                    "QT_ACCESSIBILITY": "1"})
    main = desktop.main_window()
    tree = application(pyatspi, desktop)

    # Every view and skin button is named by its words, not its symbol.
    def view_buttons_named():
        names = named_by_role(tree, "push button")
        return all(name in names for name in VIEW_BUTTON_NAMES)
    desktop.wait_for(view_buttons_named, "the view buttons named %r" % VIEW_BUTTON_NAMES)

    # The list: Ctrl+Tab leaves it from a middle cell, for a control with a name.
    list_roles = (pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL)
    desktop.click(main[0], *cell(2, "item"))
    desktop.wait_for(lambda: (focused(pyatspi, tree) or tree).getRole() in list_roles,
                     "the list to have the focus")
    desktop.key(main[0], "ctrl+Tab")
    left_for = desktop.wait_for(
        lambda: (lambda node: node if node is not None and node.getRole() not in list_roles
                 else None)(focused(pyatspi, tree)), "Ctrl+Tab to leave the list")
    check(left_for.name.strip() != "", "Ctrl+Tab went on to a control without a name")
    # Scheduling mode (Ctrl+G) gives the list its menu: Shift+F10 and the Menu key open it.
    desktop.key(main[0], "ctrl+g")
    for keys in ("shift+F10", "Menu"):
        desktop.click(main[0], *cell(2, "item"))
        menu = desktop.open_menu(main[0], keys)
        desktop.press("Escape")
        desktop.wait_gone(menu[0])
    desktop.key(main[0], "ctrl+g")

    # The pie and the count views: one named part per item, in time order.
    desktop.open_menu(main[0], "alt+v")
    desktop.press("p")
    pie = chart_parts(pyatspi, desktop, tree, "the pie's parts")
    check(pie == PIE_PARTS, "pie parts: %r" % pie)
    desktop.open_menu(main[0], "alt+v")
    desktop.press("c")
    desktop.wait_for(lambda: chart_parts(pyatspi, desktop, tree, "the count's parts")
                     == COUNT_PARTS, "the count's parts %r" % COUNT_PARTS)

    # Skin mode from the keyboard: the skin menu on Shift+F10, the window moved by the
    # arrow keys, and the focus back in the main window after leaving.
    desktop.open_menu(main[0], "alt+v")
    desktop.press("p")
    chart_parts(pyatspi, desktop, tree, "the pie again")
    desktop.open_menu(main[0], "alt+v")
    desktop.press("k")
    skin = desktop.wait_for(lambda: [w for w in desktop.windows(harness.MAIN_WINDOW_NAME)
                                     if w[4] < 900], "the skin window")[0]
    at = desktop.frame_position(skin)
    desktop.key(skin[0], "Right", "Right", "Down")
    desktop.wait_for(lambda: [w for w in desktop.windows(harness.MAIN_WINDOW_NAME)
                              if w[0] == skin[0] and desktop.frame_position(w) ==
                              (at[0] + 20, at[1] + 10)], "the arrow keys to move the skin window")
    desktop.open_menu(skin[0], "shift+F10")
    desktop.press("Escape")
    desktop.open_menu(skin[0], "Menu")
    # The menu's last but one item goes back to the normal window.
    desktop.press("Up", "Up", "Return")
    main = desktop.main_window()
    desktop.wait_for(lambda: desktop.xdo("getwindowfocus").strip() == main[0],
                     "the main window to have the focus after skin mode")
    check(harness.stop_app(desktop, app, main[0]) == 0, "Tidemark exit status")


def with_pyatspi():
    """pyatspi is Debian's, built for Debian's Python: another Python on PATH hands the
    journey over to it."""
    try:
        import pyatspi  # noqa: F401,PLC0415
    except ImportError:
        system = "/usr/bin/python3"
        if os.path.realpath(sys.executable) != os.path.realpath(system) and os.access(
                system, os.X_OK) and subprocess.run(
                    [system, "-c", "import pyatspi"], capture_output=True).returncode == 0:
            os.execv(system, [system, *sys.argv])


if __name__ == "__main__":
    if shutil.which("xdotool") is None:
        raise SystemExit(harness.SKIP)
    with_pyatspi()
    harness.run_journey("accessibility", journey, language="en")
