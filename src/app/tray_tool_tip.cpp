// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray_tool_tip.h"

#include "clock_texts.h"
#include "schedule_frame.h"

#include <QCoreApplication>

namespace {

// Texts of this file, translated under one context.
struct TrayToolTip {
    Q_DECLARE_TR_FUNCTIONS(TrayToolTip)
};

} // namespace

QString trayToolTip(const ScheduleFrame* runningItem, const ScheduleTime& now) {
    QString program = QStringLiteral("Tidemark");
    if (runningItem == nullptr)
        return program;
    // Whole minutes, as the side panel counts them: "3 min left" rather than a clock time.
    const ScheduleTime left = clock_texts::remainingTime(runningItem->end(), now);
    const QString line =
        left.hour() == 0
            ? TrayToolTip::tr("%1: %2 min left").arg(runningItem->name()).arg(left.minute())
            : TrayToolTip::tr("%1: %2 h %3 min left")
                  .arg(runningItem->name())
                  .arg(left.hour())
                  .arg(left.minute());
    return program + QLatin1Char('\n') + line;
}
