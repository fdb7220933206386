// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_window_fixture.h"

#include <QString>

// A main window on test services, shown, with a full day open in one view, for measuring
// what the one-second tick, a redraw of the view and the week count cost through the
// window itself.
class IdleWindow {
public:
    // The views as the idle measurements name them.
    enum View { List, Pie, Timeline, Skin };
    static bool parseView(const QString& name, View* view);
    static const char* viewName(View view);

    // A day of `frames` items; with `week`, a week schedule of seven such days (today's
    // day is opened from it).
    explicit IdleWindow(int frames = 13, bool week = false);
    // Shows `view`; false (with why()) when the window cannot show it.
    bool show(View view);
    QString why() const { return why_; }

    // One tick at the same second as the last: nothing on screen changes.
    void tickUnchanged();
    // One second later, the tick and the repaint it asked for, as the event loop runs them.
    void tickAndPaint();
    // The shown view drawn again from the day (as opening or editing it does) and painted.
    void redrawAndPaint();
    // A click on the week count button: the seven files read, totalled and painted.
    void clickWeekCount();

    MainWindow& window() { return *fixture_.window; }

private:
    MainWindowFixture fixture_;
    QString why_;
};
