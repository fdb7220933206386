// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_insertion.h"

#include "day_plan.h"

namespace {

constexpr int kDaySeconds = 24 * 3600;

struct Span {
    int from; // seconds, may pass the end of the day
    int to;
};

ScheduleTime timeOf(int seconds) {
    seconds %= kDaySeconds;
    return ScheduleTime(quint8(seconds / 3600), quint8(seconds / 60 % 60), quint8(seconds % 60));
}

ScheduleTime durationOf(int seconds) {
    return ScheduleTime(quint8(seconds / 3600), quint8(seconds / 60 % 60), quint8(seconds % 60));
}

// What is left of `span` once `cut` (on the 24-hour circle) is taken out of it, in order.
QList<Span> outside(Span span, const Span& cut) {
    QList<Span> left{span};
    // The cut seen a day before, on the day and a day after meets every span of a day.
    for (int shift : {-kDaySeconds, 0, kDaySeconds, 2 * kDaySeconds}) {
        const Span c{cut.from + shift, cut.to + shift};
        QList<Span> next;
        for (const Span& s : std::as_const(left)) {
            if (c.to <= s.from || c.from >= s.to) {
                next.append(s);
                continue;
            }
            if (s.from < c.from)
                next.append({s.from, c.from});
            if (c.to < s.to)
                next.append({c.to, s.to});
        }
        left = next;
    }
    return left;
}

} // namespace

std::optional<QList<ScheduleFrame>> framesWithInserted(const DayPlan& plan,
                                                       const ScheduleFrame& added) {
    const int length = added.duration().totalSeconds();
    if (length <= 0 || length > kDaySeconds)
        return std::nullopt;
    const Span cut{added.start().clockForm().totalSeconds(),
                   added.start().clockForm().totalSeconds() + length};
    QList<ScheduleFrame> frames;
    int insertAt = -1;
    for (int i = 0; i < plan.count(); ++i) {
        const ScheduleFrame& frame = *plan.item(i);
        const int from = frame.start().clockForm().totalSeconds();
        const int duration = frame.duration().totalSeconds();
        // A frame that lasts no time stays unless the added one covers its moment.
        const QList<Span> pieces =
            duration == 0 ? (outside({from, from + 1}, cut).isEmpty() ? QList<Span>{}
                                                                      : QList<Span>{{from, from}})
                          : outside({from, from + duration}, cut);
        for (const Span& piece : pieces) {
            ScheduleFrame part = frame;
            part.setStart(timeOf(piece.from));
            part.setDuration(durationOf(piece.to - piece.from));
            frames.append(part);
            // The added frame follows the piece that ends where it starts.
            if (insertAt < 0 && duration > 0 && piece.to % kDaySeconds == cut.from)
                insertAt = int(frames.size());
        }
    }
    if (insertAt < 0) {
        // No frame ran at its start: before the first frame that starts after it.
        insertAt = int(frames.size());
        for (int i = 0; i < frames.size(); ++i) {
            if (frames[i].start().totalSeconds() >= cut.from % kDaySeconds) {
                insertAt = i;
                break;
            }
        }
    }
    ScheduleFrame inserted = added;
    inserted.setStart(added.start().clockForm());
    frames.insert(insertAt, inserted);
    if (frames.size() > plan.capacity())
        return std::nullopt;
    return frames;
}
