#pragma once

#include "main_window_fixture.h"

#include <QString>

// A main window on test services, shown offscreen, with a full day open in one view, for
// measuring what the one-second tick costs.
class IdleWindow {
public:
    // The views as the idle measurements name them.
    enum View { List, Pie, Timeline, Skin };
    static bool parseView(const QString& name, View* view);
    static const char* viewName(View view);

    IdleWindow();
    // Shows `view`; false (with why()) when the window cannot show it.
    bool show(View view);
    QString why() const { return why_; }

    // One tick at the same second as the last: nothing on screen changes.
    void tickUnchanged();
    // One second later, the tick and the repaint it asked for, as the event loop runs them.
    void tickAndPaint();

    MainWindow& window() { return *fixture_.window; }

private:
    MainWindowFixture fixture_;
    QString why_;
};
