#!/usr/bin/env python3
"""Skin mode round trip: the pie view enters skin mode (a small borderless window), the
window is dragged, leaves and enters again at the dragged position."""

import glob
import os
import time

import harness
from harness import check
from ui_map import PIE_VIEW_BUTTON

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "app")


def skin_mode_built():
    return any("MainWindow::enterSkinMode" in open(f, encoding="utf-8").read()
               for f in glob.glob(os.path.join(SOURCE, "main_window_*.cpp")))


def journey(desktop):
    if not skin_mode_built():
        raise harness.Skip("skin mode (entering and leaving it) is not in this build yet")
    app = desktop.start()
    main = desktop.main_window()
    desktop.click(main[0], *PIE_VIEW_BUTTON)
    time.sleep(0.5)
    full = main[4], main[5]
    desktop.key(main[0], "alt+v")
    desktop.key(main[0], "k")
    skin = desktop.wait_for(
        lambda: [w for w in desktop.windows("^Tidemark$") if w[4] < full[0] // 2 + 10],
        "the skin window", 10)[0]
    # Drag the graph by 120, 80 pixels.
    desktop.xdo("mousemove", "--window", skin[0], skin[4] // 2, skin[5] // 2)
    desktop.xdo("mousedown", "1")
    desktop.xdo("mousemove_relative", "--", "60", "40")
    desktop.xdo("mousemove_relative", "--", "60", "40")
    desktop.xdo("mouseup", "1")
    moved = desktop.wait_window("^Tidemark$", size=(skin[4], skin[5]))
    check((moved[2], moved[3]) == (skin[2] + 120, skin[3] + 80), "dragged to %r" % (moved,))
    # Leave with the exit button in the bottom-right corner, then enter again.
    desktop.click(skin[0], skin[4] - 14, skin[5] - 14)
    back = desktop.wait_window("^Tidemark$", size=full)
    desktop.key(back[0], "alt+v")
    desktop.key(back[0], "k")
    again = desktop.wait_window("^Tidemark$", size=(skin[4], skin[5]))
    check((again[2], again[3]) == (moved[2], moved[3]), "skin position kept: %r" % (again,))
    harness.terminate(app)


if __name__ == "__main__":
    harness.run_journey("skin_mode", journey)
