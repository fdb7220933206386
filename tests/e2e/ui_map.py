# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the main window's controls are, in the window's client coordinates (the window
sits at the screen's top-left corner: there is no window manager to place it)."""

# Tool buttons of the top strip (centres).
ADD_BUTTON = (381, 33)
PIE_VIEW_BUTTON = (157, 33)
LIST_VIEW_BUTTON = (125, 33)
TIMELINE_VIEW_BUTTON = (189, 33)

# The schedule list: row 1 is the first frame; columns by their centres.
FIRST_ROW_Y = 149
ROW_HEIGHT = 24
COLUMN_X = {"color": 11, "start": 58, "item": 153, "end": 248, "duration": 313, "memo": 545}


def cell(row, column):
    return COLUMN_X[column], FIRST_ROW_Y + (row - 1) * ROW_HEIGHT
