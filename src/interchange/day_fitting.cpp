// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_fitting.h"

#include <QCoreApplication>

namespace interchange {

namespace {

// The notes are tdmk's lines and the window's message: in the interface language where one
// is loaded (tdmk loads none).
QString translated(const char* source) {
    return QCoreApplication::translate("DayFitting", source);
}

// Cuts `text` to `limit` characters; a note names `what` and how much went.
void cutText(QString& text, qsizetype limit, const QString& what, QStringList& notes) {
    // A text of exactly `limit` characters is left alone and gets no note.
    if (text.size() <= limit)
        return;
    // The note is built before the cut because it quotes the part that goes: 12 characters with a
    // limit of 10 are told as 2 left out, followed by those two.
    notes.append(translated("%1 cut to %2 characters (%3 left out: \"%4\")")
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
        // The label comes from the frame's origin or position, not from its item, so it still fits
        // after the item is renamed below.
        const QString label = frameLabel(day, i);
        // A name of blanks only counts as none. Naming comes before cutting, so that the given
        // name is held to the limit too.
        if (!fitting.untitledName.isEmpty() && frame.item.trimmed().isEmpty()) {
            frame.item = fitting.untitledName;
            notes.append(translated("%1: has no name; named \"%2\"").arg(label, frame.item));
        }
        if (fitting.cutTexts) {
            cutText(frame.item, ScheduleFrame::kMaxNameLength,
                    translated("%1: the item name").arg(label), notes);
            cutText(frame.memo, ScheduleFrame::kMaxMemoLength,
                    translated("%1: the memo").arg(label), notes);
        }
    }
    if (fitting.cutTexts)
        cutText(day.title, maxTitleLength, translated("the title"), notes);
    if (fitting.keepFirstFrames && day.frames.size() > maxFrameCount) {
        // The notes read the label and start of the frames to be dropped, so they must be written
        // before the resize. With 52 frames, indexes 50 and 51 are told.
        for (qsizetype i = maxFrameCount; i < day.frames.size(); ++i)
            notes.append(translated("%1 at %2 left out: a day holds %3 frames")
                             .arg(frameLabel(day, i), timeText(day.frames[i].start))
                             .arg(maxFrameCount));
        day.frames.resize(maxFrameCount);
        // `origins` may be shorter than `frames` or empty, and an unconditional resize would then
        // pad it with empty entries.
        if (day.origins.size() > maxFrameCount)
            day.origins.resize(maxFrameCount);
    }
}

} // namespace interchange
