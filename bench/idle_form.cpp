/*
 * Opens a 13-frame day in a TTidemarkForm whose clock moves only by hand, then shows it in a
 * chosen view and ticks it. Call show() before the ticks, so that they act on a visible form.
 */
#include "idle_form.h"

#include "bench_plan.h"
#include "j_schedule_file.h"

#include <QAction>
#include <QCoreApplication>

// Compares with viewName(), so both directions share one spelling; for an unknown name `*view`
// keeps its value.
bool IdleForm::parseView(const QString& name, View* view) {
    for (View candidate : {List, Pie, Timeline, Skin}) {
        if (name == QLatin1String(viewName(candidate))) {
            *view = candidate;
            return true;
        }
    }
    return false;
}

const char* IdleForm::viewName(View view) {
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

IdleForm::IdleForm() {
    JScheduleFile day;
    day.setPath(fixture_.path(QStringLiteral("day.dts")));
    day.setTitle(QStringLiteral("平日"));
    day.setSaveFlags(0);
    day.write(benchPlan(13));
    // 10:20:30 lies inside a frame, away from its ends and from a minute's turn.
    fixture_.clock.setTime(QTime(10, 20, 30));
    fixture_.start();
    fixture_.form->openScheduleFile(day.path(), false);
}

bool IdleForm::show(View view) {
    TTidemarkForm& window = *fixture_.form;
    // Skin has no index of its own: it takes 1, the pie's, and skin mode is entered below.
    window.selectView(view == List ? 0 : view == Timeline ? 2 : 1);
    if (view == Skin) {
        if (window.ViewSkinMode->isEnabled())
            window.ViewSkinMode->trigger();
        // The action may have been disabled, so the form's own state decides.
        if (!window.skinMode) {
            why_ = QStringLiteral("the window has no skin mode to enter");
            return false;
        }
    }
    window.show();
    QCoreApplication::processEvents();
    return true;
}

void IdleForm::tickUnchanged() {
    fixture_.form->clockTick();
}

void IdleForm::tickAndPaint() {
    fixture_.clock.advanceSeconds(1);
    fixture_.form->clockTick();
    QCoreApplication::processEvents();
}
