// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_texts.h"
#include "count_bar_layout.h"
#include "interface_language.h"

#include <gtest/gtest.h>

using count_bar_layout::layoutBars;
using count_bar_layout::rowHeightFor;

// Pins down exact pixel results for a horizontal bar chart and exact strings for clock, item and
// remaining times. The chart tests pass plain sizes, measured text widths and values to the layout
// functions, then compare the returned columns and rows, so no widget has to be drawn. The time
// tests feed in ScheduleTime values, including hours of 24 and above for times past midnight, and
// compare the resulting text or difference. The tests share no state and can run in any order.
TEST(CountBarLayout, BarsProportionalToTheLargestValue) {
    // Work 08:00 and Lunch 01:00: Work fills the bar area, Lunch one eighth of it.
    const auto layout = layoutBars(400, 200, {40, 50}, {30, 30}, {8 * 3600.0, 3600.0});
    EXPECT_EQ(layout.nameColumnWidth, 50);
    EXPECT_EQ(layout.valueColumnWidth, 30);
    // The 24 is the total spacing: 4 before the name, 4 before the bar, 8 before the value and 8
    // left at the right edge. Here 400 - 104 leaves 296.
    EXPECT_EQ(layout.barArea, 400 - (50 + 30 + 24));
    // Fatal on purpose, since the checks below index rows 0 and 1.
    ASSERT_EQ(layout.rows.size(), 2u);
    EXPECT_EQ(layout.rows[0].length, layout.barArea);
    // Lengths scale against the largest value and are cut to whole pixels: 296 / 8 gives 37.
    EXPECT_EQ(layout.rows[1].length, int(layout.barArea / 8.0));
    EXPECT_EQ(layout.rows[0].barLeft, 58);
    EXPECT_EQ(layout.rows[0].valueLeft, 58 + layout.barArea + 8);
    EXPECT_EQ(layout.rows[0].top, 4);
    // Rows start 4 pixels from the top and are separated by a 4 pixel gap.
    EXPECT_EQ(layout.rows[1].top, 4 + layout.rowHeight + 4);
}

TEST(CountBarLayout, LongNamesAreCutAtHalfTheWidth) {
    const auto layout = layoutBars(300, 200, {900}, {30}, {60.0});
    EXPECT_EQ(layout.nameColumnWidth, 150);
    // The bar starts 4 pixels after the name's cut (the name starts at 4).
    EXPECT_EQ(layout.rows[0].barLeft, 4 + 150 + 4);
}

TEST(CountBarLayout, RowHeightsAreClamped) {
    struct Case {
        int height;
        int rows;
        int expected;
    };
    // One row in 500 pixels stops at the upper limit of 100. Forty rows in 100 pixels cannot fit,
    // as their 4 pixel gaps alone need 160, yet each still gets the minimum of 2. Two rows in 200
    // pixels fall between the limits and get 92.
    for (const Case& c :
         {Case{200, 30, 2}, Case{500, 1, 100}, Case{100, 40, 2}, Case{200, 2, (200 - 8 - 8) / 2}})
        EXPECT_EQ(rowHeightFor(c.height, c.rows), c.expected) << c.height << " " << c.rows;
}

TEST(CountBarLayout, ZeroTotalsAndNarrowGraphsGiveNoBars) {
    // The largest value is 0 here, so scaling by it would divide by zero; the length must come out
    // as 0.
    const auto zero = layoutBars(300, 200, {20}, {30}, {0.0});
    EXPECT_EQ(zero.rows[0].length, 0);
    // The columns and spacing need 20 + 30 + 24 = 74 pixels of the 40 available, so the bar area
    // stops at 0 instead of going negative.
    const auto narrow = layoutBars(40, 200, {20}, {30}, {60.0});
    EXPECT_EQ(narrow.barArea, 0);
    EXPECT_EQ(narrow.rows[0].length, 0);
}

TEST(CountBarLayout, ValueTextsAndWhiteBars) {
    // Totals are durations, so hours do not wrap at 24, and seconds are dropped without rounding:
    // 7:30:59 stays 07:30.
    EXPECT_EQ(count_bar_layout::valueText(ScheduleTime(105, 30, 0)), QStringLiteral("105:30"));
    EXPECT_EQ(count_bar_layout::valueText(ScheduleTime(7, 30, 59)), QStringLiteral("07:30"));
    EXPECT_EQ(count_bar_layout::valueOf(ScheduleTime(1, 2, 3)), 3723.0);
    // Only pure white is shifted, by one step of blue; its nearest neighbour and other colours
    // pass through unchanged.
    EXPECT_EQ(count_bar_layout::barFillColor(0xFFFFFF), 0xFFFFFEu);
    EXPECT_EQ(count_bar_layout::barFillColor(0xFFFFFE), 0xFFFFFEu);
    EXPECT_EQ(count_bar_layout::barFillColor(0x0000FF), 0x0000FFu);
}

TEST(ClockTexts, TwelveAndTwentyFourHourFaces) {
    struct Case {
        ScheduleTime time;
        bool use24H;
        bool seconds;
        bool showAmPm;
        const char* amPm;
        const char* text;
    };
    // Without a style argument, the 12-hour face keeps two-digit hours and shows midnight's hour
    // as 00 but noon's as 12. Hour 25 wraps to 01.
    const Case cases[] = {
        {ScheduleTime(0, 30, 0), false, false, true, "AM", "00:30"},
        {ScheduleTime(12, 5, 0), false, false, true, "PM", "12:05"},
        {ScheduleTime(23, 59, 59), false, true, true, "PM", "11:59:59"},
        {ScheduleTime(11, 59, 0), false, false, true, "AM", "11:59"},
        {ScheduleTime(13, 0, 7), true, true, false, "", "13:00:07"},
        {ScheduleTime(25, 15, 0), true, false, false, "", "01:15"},
    };
    for (const Case& c : cases) {
        const auto face = clock_texts::clockFace(c.time, c.use24H, c.seconds);
        EXPECT_EQ(face.showAmPm, c.showAmPm) << c.text;
        // The 24-hour rows leave amPm empty as a filler, so the mark is compared only where it is
        // shown.
        if (c.showAmPm) {
            EXPECT_EQ(face.amPm, QLatin1String(c.amPm)) << c.text;
        }
        EXPECT_EQ(face.text, QLatin1String(c.text));
    }
}

// English puts the mark after the digits and names midnight's hour 12, without a leading
// zero; Japanese keeps the mark first and 00.
TEST(ClockTexts, EnglishTwelveHourForm) {
    const auto english = clock_texts::TwelveHourStyle::MarkAfter;
    struct Case {
        ScheduleTime time;
        bool seconds;
        const char* itemText;
    };
    // The hour wraps at 24 before the mark is chosen, so 25:00 is 1:00 AM, not PM.
    const Case cases[] = {
        {ScheduleTime(0, 0, 0), false, "12:00 AM"},  {ScheduleTime(0, 30, 5), true, "12:30:05 AM"},
        {ScheduleTime(9, 30, 0), false, "9:30 AM"},  {ScheduleTime(12, 0, 0), false, "12:00 PM"},
        {ScheduleTime(16, 45, 0), false, "4:45 PM"}, {ScheduleTime(22, 5, 0), false, "10:05 PM"},
        {ScheduleTime(25, 0, 0), false, "1:00 AM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clock_texts::itemTimeText(c.time, false, c.seconds, english),
                  QLatin1String(c.itemText));
    // The face returns mark and digits separately, with amPmAfter carrying their order, whereas
    // itemTimeText joins them into one string.
    const auto face = clock_texts::clockFace(ScheduleTime(16, 45, 0), false, false, english);
    EXPECT_TRUE(face.amPmAfter);
    EXPECT_EQ(face.amPm, QStringLiteral("PM"));
    EXPECT_EQ(face.text, QStringLiteral("4:45"));
    // The 24-hour clock is the same in both.
    EXPECT_EQ(clock_texts::itemTimeText(ScheduleTime(16, 45, 0), true, false, english),
              QStringLiteral("16:45"));
    EXPECT_EQ(clock_texts::twelveHourStyle(kLanguageJapanese),
              clock_texts::TwelveHourStyle::MarkFirst);
    EXPECT_EQ(clock_texts::twelveHourStyle(kLanguageEnglish),
              clock_texts::TwelveHourStyle::MarkAfter);
}

TEST(ClockTexts, ItemTimesAndTheRemainingTimeAcrossMidnight) {
    EXPECT_EQ(clock_texts::itemTimeText(ScheduleTime(9, 30, 0), false, false),
              QStringLiteral("AM 09:30"));
    EXPECT_EQ(clock_texts::itemTimeText(ScheduleTime(13, 15, 0), false, false),
              QStringLiteral("PM 01:15"));
    EXPECT_EQ(clock_texts::itemTimeText(ScheduleTime(25, 0, 0), false, false),
              QStringLiteral("AM 01:00"));
    EXPECT_EQ(clock_texts::itemTimeText(ScheduleTime(25, 0, 0), true, true),
              QStringLiteral("01:00:00"));

    // The item 23:00-01:00 arrives with its end as 25:00.
    const ScheduleTime end(25, 0, 0);
    EXPECT_EQ(clock_texts::remainingTime(end, ScheduleTime(23, 30, 0)), ScheduleTime(1, 30, 0));
    // The current time has already passed midnight, so plain subtraction would give 24:45; a whole
    // day has to come off to leave 0:45.
    EXPECT_EQ(clock_texts::remainingTime(end, ScheduleTime(0, 15, 0)), ScheduleTime(0, 45, 0));
    EXPECT_EQ(clock_texts::remainingTime(ScheduleTime(10, 30, 0), ScheduleTime(10, 25, 0)),
              ScheduleTime(0, 5, 0));
    // An end of 24:00 means the coming midnight, one second away.
    EXPECT_EQ(clock_texts::remainingTime(ScheduleTime(24, 0, 0), ScheduleTime(23, 59, 59)),
              ScheduleTime(0, 0, 1));
}
