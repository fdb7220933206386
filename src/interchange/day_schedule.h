// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_frame.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class DayPlan;

// One frame as the interchange formats carry it. The texts are kept whole (ScheduleFrame
// would cut them), so that a text over the program's limits can be reported.
struct DayFrame {
    ScheduleTime start;
    ScheduleTime duration;
    QString item;
    quint32 color = ScheduleFrame::kDefaultColor; // 0x00BBGGRR
    QString memo;

    friend bool operator==(const DayFrame&, const DayFrame&) = default;
};

// One day as the interchange formats carry it: a title and the frames in list order. Unlike
// DayPlan it has no capacity, so a file with too many frames can be reported instead of
// being cut.
struct DaySchedule {
    QString title;
    QList<DayFrame> frames;
    // How messages name each frame when it came from something with a name of its own (an
    // event of a calendar: its SUMMARY and UID); empty or shorter: "frame N".
    QStringList origins;
};

namespace interchange {

inline constexpr int maxTitleLength = 64; // UTF-16 units, as the schedule file keeps them
inline constexpr int maxFrameCount = 50;  // the slots of a day plan

// How messages name frame `i` of `day`: its origin, else "frame N".
QString frameLabel(const DaySchedule& day, qsizetype i);

// The frames in use of `plan`, with `title`.
DaySchedule dayFromPlan(const DayPlan& plan, const QString& title);

// Checks the limits of the program (a named item of at most 72 characters per frame, a memo
// of at most 256, a title of at most 64, a duration of at most 24 hours, 1 to 50 frames) and fills
// `plan`. Anything over a limit is an error with a one-line text, never a silent cut; `plan` is
// untouched then.
bool dayToPlan(const DaySchedule& day, DayPlan& plan, QString& error);

// "HH:MM:SS" with leading zeros; hours may pass 24 (a duration, or an end after midnight).
QString timeText(const ScheduleTime& time);
// "H:MM" or "H:MM:SS", hours 0..255, minutes and seconds 0..59; none for anything else.
std::optional<ScheduleTime> parseTimeText(QStringView text);

// A frame starts at a time of day, 00:00:00 to 23:59:59; false with `error` (prefixed by
// `where`) for anything later.
bool checkStartOfDay(const ScheduleTime& start, const QString& where, QString& error);

// A frame lasts at most a whole day, 24:00:00, as the program's editor allows; false with
// `error` (prefixed by `where`) for anything longer.
bool checkDuration(const ScheduleTime& duration, const QString& where, QString& error);

// 0x00BBGGRR as "#RRGGBB". A value with a non-zero top byte (never produced by the program,
// but a file may hold one) is written "#TTRRGGBB" so that nothing is lost.
QString colorText(quint32 color);
// Reads "#RRGGBB" or "#TTRRGGBB" (hex digits of either case); none for anything else.
std::optional<quint32> parseColorText(QStringView text);

} // namespace interchange
