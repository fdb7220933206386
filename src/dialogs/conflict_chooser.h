#pragma once

#include <QPoint>

// Asks the user what to do about a day that does not check out: the conflict dialog in the
// program, a script in tests.
class ConflictChooser {
public:
    // What the user chose (ConflictChoice): adjust the day, start it again from the saved
    // day, or drop the changes and quit scheduling.
    enum Choice : int { Adjust = 0, Reschedule = 1, CancelAndQuit = 2, NoDialog = -1 };

    virtual ~ConflictChooser() = default;
    // Shows the problem `code` (a check code 1-8, or 9 for a day over 24 hours) with the
    // window's top-left corner at `topLeft` (screen coordinates). NoDialog when no dialog
    // could be shown.
    virtual int chooseConflict(int code, const QPoint& topLeft) = 0;
};
