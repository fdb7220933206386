// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_time.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

// Checks ScheduleTime, an hour, minute and second value used both for times of day and for
// lengths. Minutes and seconds are kept below 60 by carrying upwards, while hours may pass 24
// until clockForm() reduces them. Sums keep the extra hours, but differences are taken round a
// 24-hour clock. Formatting and parsing share the same separators, and text() gives the tests one
// full form to compare.
QString text(const ScheduleTime& t) {
    return t.formatTime(u':', true, false);
}

// Carries run from seconds to minutes and then to hours. For 250:59:60, the 60 seconds make minute
// 60, which makes hour 251. 250 minutes alone become 4:10.
TEST(ScheduleTime, SetCarriesSecondsAndMinutesButKeepsHours) {
    struct Case {
        int h, m, s;
        const char* expected;
    };
    const Case cases[] = {
        {1, 59, 75, "02:00:15"}, {23, 60, 0, "24:00:00"},    {0, 0, 0, "00:00:00"},
        {0, 250, 0, "04:10:00"}, {250, 59, 60, "251:00:00"}, {7, 5, 9, "07:05:09"},
    };
    for (const Case& c : cases) {
        // The fields are bytes, so the inputs in the table stay below 256 before any carry.
        const ScheduleTime t(quint8(c.h), quint8(c.m), quint8(c.s));
        EXPECT_EQ(text(t), QString::fromLatin1(c.expected)) << c.h << ":" << c.m << ":" << c.s;
        EXPECT_LT(t.minute(), 60);
        EXPECT_LT(t.second(), 60);
    }
}

TEST(ScheduleTime, SingleFieldSettersRenormalise) {
    ScheduleTime t(1, 30, 0);
    // 90 seconds leave 30 and add one minute to the 30 already there.
    t.setSecond(90);
    EXPECT_EQ(text(t), QStringLiteral("01:31:30"));
    // 75 minutes replace the 31 and carry one hour, giving 2:15. The seconds stay at 30.
    t.setMinute(75);
    EXPECT_EQ(text(t), QStringLiteral("02:15:30"));
    t.setHour(2); // its current value: nothing changes
    EXPECT_EQ(text(t), QStringLiteral("02:15:30"));
}

TEST(ScheduleTime, ClockFormReducesHoursOnly) {
    // Hours are taken modulo 24, so a full day becomes midnight.
    EXPECT_EQ(ScheduleTime(24, 0, 0).clockForm(), ScheduleTime(0, 0, 0));
    EXPECT_EQ(ScheduleTime(25, 30, 0).clockForm(), ScheduleTime(1, 30, 0));
    EXPECT_EQ(ScheduleTime(23, 59, 59).clockForm(), ScheduleTime(23, 59, 59));
}

TEST(ScheduleTime, ComparesHourThenMinuteThenSecond) {
    EXPECT_LT(ScheduleTime(1, 59, 59), ScheduleTime(2, 0, 0));
    EXPECT_LT(ScheduleTime(2, 0, 59), ScheduleTime(2, 1, 0));
    // 24:00:00 stays distinct from 00:00:00 and sorts after the last second of the day, which lets
    // a whole-day length be told from an empty one.
    EXPECT_GT(ScheduleTime(24, 0, 0), ScheduleTime(23, 59, 59));
    EXPECT_EQ(ScheduleTime(0, 60, 0), ScheduleTime(1, 0, 0));
    EXPECT_NE(ScheduleTime(0, 0, 1), ScheduleTime(0, 0, 0));
    EXPECT_LE(ScheduleTime(3, 0, 0), ScheduleTime(3, 0, 0));
    EXPECT_GE(ScheduleTime(3, 0, 0), ScheduleTime(3, 0, 0));
}

TEST(ScheduleTime, SumCarriesAndDoesNotWrapHours) {
    // A sum stays a length: 25:30 is kept until the caller asks for the clock form.
    EXPECT_EQ(ScheduleTime(23, 30, 0) + ScheduleTime(2, 0, 0), ScheduleTime(25, 30, 0));
    EXPECT_EQ((ScheduleTime(23, 30, 0) + ScheduleTime(2, 0, 0)).clockForm(),
              ScheduleTime(1, 30, 0));
    EXPECT_EQ(ScheduleTime(0, 59, 59) + ScheduleTime(0, 0, 1), ScheduleTime(1, 0, 0));
    EXPECT_EQ(ScheduleTime(0, 30, 40) + ScheduleTime(0, 29, 30), ScheduleTime(1, 0, 10));
}

// A result below zero has a day added. From 23:30 to 1:00 is 1:30, and midnight minus one second
// is 23:59:59. Equal times give 0, so a whole day can't be told from no time at all.
TEST(ScheduleTime, DifferenceRunsOnATwentyFourHourClock) {
    struct Case {
        ScheduleTime a, b, expected;
    };
    const Case cases[] = {
        {{1, 0, 0}, {23, 30, 0}, {1, 30, 0}},     {{10, 0, 0}, {9, 59, 59}, {0, 0, 1}},
        {{9, 0, 0}, {9, 0, 0}, {0, 0, 0}},        {{0, 0, 0}, {0, 0, 1}, {23, 59, 59}},
        {{12, 15, 10}, {8, 20, 30}, {3, 54, 40}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.a - c.b), text(c.expected))
            << text(c.a).toStdString() << " - " << text(c.b).toStdString();
}

// A colon or dot stands between the fields, whereas the letter h marks units and puts h, m and s
// after them. A capital H gives capital units. Hours aren't cut to two digits, so 105:45 prints in
// full.
TEST(ScheduleTime, FormatTime) {
    struct Case {
        ScheduleTime t;
        char16_t separator;
        bool leadingZeros, withoutSeconds;
        const char* expected;
    };
    const Case cases[] = {
        {{7, 5, 9}, u':', true, false, "07:05:09"},  {{7, 5, 9}, u':', true, true, "07:05"},
        {{7, 5, 9}, u'h', true, false, "07h05m09s"}, {{7, 5, 9}, u'h', true, true, "07h05m"},
        {{7, 5, 9}, u'H', false, false, "7H5M9S"},   {{24, 0, 0}, u':', true, false, "24:00:00"},
        {{5, 7, 0}, u':', false, true, "5:7"},       {{5, 7, 0}, u':', true, true, "05:07"},
        {{105, 45, 0}, u':', true, true, "105:45"},  {{12, 0, 30}, u'.', false, false, "12.0.30"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.t.formatTime(c.separator, c.leadingZeros, c.withoutSeconds),
                  QString::fromLatin1(c.expected));
}

// Missing minutes or seconds count as 0, even after a trailing separator as in "12:". Minutes
// above 59 are carried, so 1:75:00 becomes 2:15, and 25:30 turns into 1:30 when the clock form is
// requested.
TEST(ScheduleTime, ParseTimeAccepts) {
    struct Case {
        const char16_t* text;
        char16_t separator;
        bool clockForm, withoutSeconds;
        ScheduleTime expected;
    };
    const Case cases[] = {
        {u"7:5:3", u':', false, false, {7, 5, 3}},   {u"12", u':', false, false, {12, 0, 0}},
        {u"12:30", u':', false, false, {12, 30, 0}}, {u"07h05m09s", u'h', false, false, {7, 5, 9}},
        {u"07H05M", u'H', false, true, {7, 5, 0}},   {u"1:75:00", u':', false, false, {2, 15, 0}},
        {u"25:30", u':', true, false, {1, 30, 0}},   {u"25:30", u':', false, false, {25, 30, 0}},
        {u"12:", u':', false, false, {12, 0, 0}},
    };
    for (const Case& c : cases) {
        ScheduleTime t;
        EXPECT_TRUE(t.parseTime(QStringView(c.text), c.separator, c.clockForm, c.withoutSeconds))
            << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(text(t), text(c.expected)) << QString::fromUtf16(c.text).toStdString();
    }
}

// Refused are a missing hour, an empty field in the middle, stray characters, an hour of 300 that
// doesn't fit a byte, and seconds where the caller asked for none.
TEST(ScheduleTime, ParseTimeFailureLeavesTheTimeUnchanged) {
    struct Case {
        const char16_t* text;
        char16_t separator;
        bool withoutSeconds;
    };
    const Case cases[] = {
        {u"7-30", u':', false},    {u":30", u':', false},        {u"", u':', false},
        {u"7::3", u':', false},    {u"7:30:00x", u':', false},   {u"7:30:00", u':', true},
        {u"07h05m09", u'h', true}, {u"07h05m09sx", u'h', false}, {u"300:00", u':', false},
        {u"12:3a", u':', false},   {u"h05m", u'h', false},
    };
    for (const Case& c : cases) {
        // Three different non-zero fields, so a partly stored result would show.
        ScheduleTime t(9, 8, 7);
        EXPECT_FALSE(t.parseTime(QStringView(c.text), c.separator, false, c.withoutSeconds))
            << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(t, ScheduleTime(9, 8, 7));
    }
}

TEST(ScheduleTime, FormattedTextParsesBack) {
    // Covers the plain separator and both unit styles. Leading zeros and seconds are kept when
    // formatting, so nothing is lost on the way back.
    for (char16_t separator : {u':', u'h', u'H'}) {
        const ScheduleTime original(23, 4, 5);
        ScheduleTime parsed;
        ASSERT_TRUE(
            parsed.parseTime(original.formatTime(separator, true, false), separator, false, false));
        EXPECT_EQ(parsed, original);
    }
}

} // namespace
