// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

// What the user chose about a day that does not check out: adjust the day, start it again
// from the saved day, or drop the changes and quit scheduling. NoDialog when no dialog
// could be shown.
enum class ConflictChoice { Adjust, Reschedule, CancelAndQuit, NoDialog };

// Asks the user what to do about a day that does not check out: the conflict dialog in the
// program, a script in tests.
class ConflictChooser {
public:
    virtual ~ConflictChooser() = default;
    // Shows the problem `code` (a check code 1-8, or 9 for a day over 24 hours) with the
    // window's top-left corner at `topLeft` (screen coordinates).
    virtual ConflictChoice chooseConflict(int code, const QPoint& topLeft) = 0;
};
