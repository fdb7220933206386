// SPDX-License-Identifier: GPL-3.0-or-later
#include "idle_window.h"

#include "bench_files.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolButton>

// Compares against viewName(), so each name is spelled in one place. An unknown name leaves
// `*view` untouched, and the caller's default stands.
bool IdleWindow::parseView(const QString& name, View* view) {
    for (View candidate : {List, Pie, Timeline, Skin}) {
        if (name == QLatin1String(viewName(candidate))) {
            *view = candidate;
            return true;
        }
    }
    return false;
}

const char* IdleWindow::viewName(View view) {
    switch (view) {
    case List:
        return "list";
    case Pie:
        return "pie";
    case Timeline:
        return "timeline";
    case Skin:
        return "skin";
    }
    return "";
}

IdleWindow::IdleWindow(int frames, bool week) {
    // 10:20:30 lies inside a frame, away from its ends and from a minute's turn.
    fixture_.clock.setTime(QTime(10, 20, 30));
    // The clock is set before the start, so the window comes up at that time. In a 13-item day
    // 10:20 is minute 620, within the item from 553 to 664.
    fixture_.start();
    if (week) {
        const QString path = fixture_.path(QStringLiteral("week.dtw"));
        // A failed write skips the opening; either failure is kept in why_, which makes show()
        // return false.
        if (!writeBenchWeek(path, frames) || !seam(*fixture_.window).openWeekFile(path, false))
            why_ = QStringLiteral("the week schedule did not open");
    } else {
        const QString path = fixture_.path(QStringLiteral("day.dts"));
        if (!writeBenchDay(path, frames) || !seam(*fixture_.window).openScheduleFile(path, false))
            why_ = QStringLiteral("the day did not open");
    }
}

bool IdleWindow::show(View view) {
    if (!why_.isEmpty())
        return false;
    MainWindow& window = *fixture_.window;
    // Skin falls through to the pie here, and skin mode is entered on top of it below.
    seam(window).views().selectView(view == List       ? ViewType::List
                                    : view == Timeline ? ViewType::Timeline
                                                       : ViewType::Pie);
    if (view == Skin) {
        if (named<QAction>(window, "skinModeAction")->isEnabled())
            named<QAction>(window, "skinModeAction")->trigger();
        // Checked whether or not the action was triggered, so a disabled action also ends here
        // unless the mode is already active.
        if (!seam(window).skinMode().isActive()) {
            why_ = QStringLiteral("the window has no skin mode to enter");
            return false;
        }
    }
    window.show();
    QCoreApplication::processEvents();
    return true;
}

void IdleWindow::tickUnchanged() {
    seam(*fixture_.window).tick();
}

void IdleWindow::tickAndPaint() {
    // The clock moves before the tick, so the tick sees a new second; the event loop then delivers
    // the repaint.
    fixture_.clock.advanceSeconds(1);
    seam(*fixture_.window).tick();
    QCoreApplication::processEvents();
}

void IdleWindow::redrawAndPaint() {
    seam(*fixture_.window).views().showPlanInView();
    QCoreApplication::processEvents();
}

void IdleWindow::clickWeekCount() {
    // click() runs directly connected slots before it returns; processEvents() then handles the
    // painting they queued.
    named<QToolButton>(*fixture_.window, "weekCountViewButton")->click();
    QCoreApplication::processEvents();
}
