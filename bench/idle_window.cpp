#include "idle_window.h"

#include "bench_plan.h"
#include "schedule_file.h"

#include <QAction>
#include <QCoreApplication>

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

IdleWindow::IdleWindow() {
    ScheduleFile day;
    day.setPath(fixture_.path(QStringLiteral("day.dts")));
    day.setTitle(QStringLiteral("平日"));
    day.setSaveFlags(0);
    day.write(benchPlan(13));
    // 10:20:30 lies inside a frame, away from its ends and from a minute's turn.
    fixture_.clock.setTime(QTime(10, 20, 30));
    fixture_.start();
    seam(*fixture_.window).openScheduleFile(day.path(), false);
}

bool IdleWindow::show(View view) {
    MainWindow& window = *fixture_.window;
    seam(window).selectView(view == List       ? ViewType::List
                            : view == Timeline ? ViewType::Timeline
                                               : ViewType::Pie);
    if (view == Skin) {
        if (named<QAction>(window, "skinModeAction")->isEnabled())
            named<QAction>(window, "skinModeAction")->trigger();
        if (!seam(window).isSkinMode()) {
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
    fixture_.clock.advanceSeconds(1);
    seam(*fixture_.window).tick();
    QCoreApplication::processEvents();
}
