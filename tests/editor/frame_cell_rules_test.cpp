// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_cell_rules.h"

#include <gtest/gtest.h>

using namespace frame_cells;

namespace {

// Checks how a frame's times are shown in cells and how typed text changes them. A frame holds a
// start and a duration, and its end follows from the two. An edit passes through parseCellTime,
// which may reject the text, and then setFrameTime, which applies it by the column's rule.
ScheduleFrame frameAt(int startHour, int durationHours) {
    ScheduleFrame frame;
    frame.setName(QStringLiteral("仕事"));
    frame.setStart(ScheduleTime(quint8(startHour), 0, 0));
    frame.setDuration(ScheduleTime(quint8(durationHours), 0, 0));
    return frame;
}

} // namespace

TEST(FrameCells, ShowStartEndModulo24AndDurationUnreduced) {
    const ScheduleFrame night = frameAt(23, 2);
    EXPECT_EQ(cellText(night, StartTime), QStringLiteral("23:00"));
    // 23:00 plus two hours is 25:00, shown as 01:00. A duration is not wrapped, so a full day
    // stays 24:00.
    EXPECT_EQ(cellText(night, EndTime), QStringLiteral("01:00"));
    EXPECT_EQ(cellText(night, Time), QStringLiteral("02:00"));
    EXPECT_EQ(cellText(frameAt(0, 24), Time), QStringLiteral("24:00"));
    EXPECT_EQ(cellText(night, Item), QStringLiteral("仕事"));
    EXPECT_EQ(cellText(night, Color), QString());
}

TEST(FrameCells, TimeEditsFollowTheColumnRules) {
    struct Case {
        int col;
        QString text;
        QString start;
        QString duration;
    };
    // Each case edits a fresh frame from 23:00 lasting 2:00. A new start keeps the duration, and
    // 25:10 wraps to 01:10. A new end keeps the start: 22:00 falls on the next day and gives 23
    // hours, while an end equal to the start gives 0. Durations stop at 24:00.
    const Case cases[] = {
        {StartTime, QStringLiteral("7:05"), QStringLiteral("07:05"), QStringLiteral("02:00")},
        {StartTime, QStringLiteral("25:10"), QStringLiteral("01:10"), QStringLiteral("02:00")},
        {EndTime, QStringLiteral("1:00"), QStringLiteral("23:00"), QStringLiteral("02:00")},
        {EndTime, QStringLiteral("23:00"), QStringLiteral("23:00"), QStringLiteral("00:00")},
        {EndTime, QStringLiteral("22:00"), QStringLiteral("23:00"), QStringLiteral("23:00")},
        {Time, QStringLiteral("24:00"), QStringLiteral("23:00"), QStringLiteral("24:00")},
        {Time, QStringLiteral("24:30"), QStringLiteral("23:00"), QStringLiteral("24:00")},
        {Time, QStringLiteral("30:00"), QStringLiteral("23:00"), QStringLiteral("24:00")},
    };
    for (const Case& c : cases) {
        ScheduleFrame frame = frameAt(23, 2);
        const std::optional<ScheduleTime> value = parseCellTime(c.text, c.col);
        ASSERT_TRUE(value.has_value()) << c.text.toStdString();
        setFrameTime(frame, c.col, *value);
        EXPECT_EQ(hhmm(frame.start()), c.start) << c.text.toStdString();
        EXPECT_EQ(hhmm(frame.duration()), c.duration) << c.text.toStdString();
    }
    EXPECT_FALSE(parseCellTime(QStringLiteral("abc"), StartTime).has_value());
    EXPECT_FALSE(parseCellTime(QStringLiteral("7-30"), Time).has_value());
}
