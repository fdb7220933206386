// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_fitting.h"

namespace interchange {

namespace {

// Cuts `text` to `limit` characters; a note names `what` and how much went.
void cutText(QString& text, qsizetype limit, const QString& what, QStringList& notes) {
    if (text.size() <= limit)
        return;
    notes.append(QStringLiteral("%1 cut to %2 characters (%3 left out: \"%4\")")
                     .arg(what)
                     .arg(limit)
                     .arg(text.size() - limit)
                     .arg(text.mid(limit)));
    text.truncate(limit);
}

} // namespace

void fitDay(DaySchedule& day, const DayFitting& fitting, QStringList& notes) {
    for (qsizetype i = 0; i < day.frames.size(); ++i) {
        DayFrame& frame = day.frames[i];
        const QString label = frameLabel(day, i);
        if (!fitting.untitledName.isEmpty() && frame.item.trimmed().isEmpty()) {
            frame.item = fitting.untitledName;
            notes.append(QStringLiteral("%1: has no name; named \"%2\"").arg(label, frame.item));
        }
        if (fitting.cutTexts) {
            cutText(frame.item, ScheduleFrame::kMaxNameLength,
                    label + QStringLiteral(": the item name"), notes);
            cutText(frame.memo, ScheduleFrame::kMaxMemoLength, label + QStringLiteral(": the memo"),
                    notes);
        }
    }
    if (fitting.cutTexts)
        cutText(day.title, maxTitleLength, QStringLiteral("the title"), notes);
    if (fitting.keepFirstFrames && day.frames.size() > maxFrameCount) {
        for (qsizetype i = maxFrameCount; i < day.frames.size(); ++i)
            notes.append(QStringLiteral("%1 at %2 left out: a day holds %3 frames")
                             .arg(frameLabel(day, i), timeText(day.frames[i].start))
                             .arg(maxFrameCount));
        day.frames.resize(maxFrameCount);
        if (day.origins.size() > maxFrameCount)
            day.origins.resize(maxFrameCount);
    }
}

} // namespace interchange
