// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QStringList>

// What the user chose about a day that does not check out: adjust the day, start it again
// from the saved day, or drop the changes and quit scheduling. NoDialog when no dialog
// could be shown. FillGaps and EndOverlaps apply the fixes the program knows.
enum class ConflictChoice { Adjust, Reschedule, CancelAndQuit, NoDialog, FillGaps, EndOverlaps };

// Where the problem lies and which fixes fit it.
struct ConflictOffer {
    // The items and times of the problem, one line each.
    QStringList details;
    bool canFillGaps = false;
    bool canEndOverlaps = false;
};

// Asks the user what to do about a day that does not check out: the conflict dialog in the
// program, a script in tests.
class ConflictChooser {
public:
    virtual ~ConflictChooser() = default;
    // Shows the problem `code` (a check code 1-8, or 9 for a day over 24 hours) with the
    // window's top-left corner at `topLeft` (screen coordinates), with what `offer` tells.
    virtual ConflictChoice chooseConflict(int code, const QPoint& topLeft,
                                          const ConflictOffer& offer = {}) = 0;
};
