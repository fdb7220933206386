// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_part_names.h"

#include "schedule_frame.h"

#include <QCoreApplication>

namespace graph_part_names {

namespace {

// Composes the wording for a slice or bar from translated patterns with numbered placeholders, so
// a translation may reorder the parts. Both frameName and totalName take their length wording from
// durationText, and clock times go through clockText.
QString clockText(const ScheduleTime& time) {
    return time.formatTime(QLatin1Char(':'), true, true);
}

} // namespace

QString durationText(const ScheduleTime& duration) {
    // Seconds are not shown anywhere in the graphs either.
    const int minutes = duration.totalSeconds() / 60;
    // Not wrapped at 24: 2160 minutes give 36 hours and a rest of 0.
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    QString hourText = hours == 1
                           ? QCoreApplication::translate("GraphPartNames", "1 hour")
                           : QCoreApplication::translate("GraphPartNames", "%1 hours").arg(hours);
    QString minuteText =
        rest == 1 ? QCoreApplication::translate("GraphPartNames", "1 minute")
                  : QCoreApplication::translate("GraphPartNames", "%1 minutes").arg(rest);
    // Tested before the rest, so a zero duration reads "0 minutes" and not "0 hours".
    if (hours == 0)
        return minuteText;
    if (rest == 0)
        return hourText;
    return QCoreApplication::translate("GraphPartNames", "%1 %2", "hours and minutes")
        .arg(hourText, minuteText);
}

QString frameName(const ScheduleFrame& frame) {
    // One arg call fills all four places in a single pass, so a "%2" inside a frame's name stays
    // as it is.
    return QCoreApplication::translate("GraphPartNames", "%1, %2 to %3, %4")
        .arg(frame.name(), clockText(frame.start()), clockText(frame.end()),
             durationText(frame.duration()));
}

QString totalName(const QString& name, const ScheduleTime& total) {
    return QCoreApplication::translate("GraphPartNames", "%1, %2", "name, total time")
        .arg(name, durationText(total));
}

} // namespace graph_part_names
