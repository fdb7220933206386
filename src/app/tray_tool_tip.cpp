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
    const QString left = clock_texts::remainingTime(runningItem->end(), now)
                             .formatTime(QLatin1Char(':'), true, true);
    return program + QLatin1Char('\n') +
           TrayToolTip::tr("%1: %2 left").arg(runningItem->name(), left);
}
