// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_entry_text.h"

#include <QString>
#include <gtest/gtest.h>

using namespace time_entry_text;

// Table tests, without any widgets, for the two text helpers behind typing a time into an hour
// field: splitHourText, which parses a whole entry, and digitStartsMinutes, which decides on each
// new digit.
TEST(TimeEntryText, SplitsAWholeTimeTypedAsTheHour) {
    struct Case {
        const char* text;
        int hour;
        int minute;
    };
    // A minute of -1 means none was typed, as in "06" or "6:". The last two of three or four
    // digits are the minutes, and 75 comes back unchecked.
    const Case cases[] = {{"6", 6, -1},    {"06", 6, -1},   {"630", 6, 30},  {"0630", 6, 30},
                          {"6:30", 6, 30}, {"6.30", 6, 30}, {"06:05", 6, 5}, {"6:", 6, -1},
                          {"2400", 24, 0}, {"1275", 12, 75}};
    for (const Case& c : cases) {
        const std::optional<HourMinute> split = splitHourText(QString::fromLatin1(c.text));
        ASSERT_TRUE(split.has_value()) << c.text;
        EXPECT_EQ(split->hour, c.hour) << c.text;
        EXPECT_EQ(split->minute, c.minute) << c.text;
    }
    for (const char* text : {"", "x", "6:3x", "123:4", "12345", ":30", "6:30:00"})
        EXPECT_FALSE(splitHourText(QString::fromLatin1(text)).has_value()) << text;
}

TEST(TimeEntryText, ADigitTheHourCannotTakeStartsTheMinutes) {
    EXPECT_FALSE(digitStartsMinutes(u"2", 24));
    EXPECT_FALSE(digitStartsMinutes(u"24", 24));
    EXPECT_TRUE(digitStartsMinutes(u"25", 24));
    EXPECT_TRUE(digitStartsMinutes(u"63", 24));
    // "06" already fills the hour, so the 3 goes to the minutes although 6 is below 24.
    EXPECT_TRUE(digitStartsMinutes(u"063", 24));
    EXPECT_FALSE(digitStartsMinutes(u"6:", 24));
}
