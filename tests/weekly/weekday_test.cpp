// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_language.h"
#include "weekday.h"

#include <gtest/gtest.h>

// Subtracting 13 turns the dates into the expected indices, from 13 - 13 = 0 for Sunday to 19 - 13
// = 6 for Saturday.
TEST(Weekday, IndexCountsFromSunday) {
    // 13 to 19 December 2026 run Sunday to Saturday.
    for (int day = 13; day <= 19; ++day)
        EXPECT_EQ(weekday::indexOf(QDate(2026, 12, day)), day - 13) << day;
}

// Captions follow the language set last, so it is chosen before each group; indices outside the
// week give an empty text.
TEST(Weekday, CaptionsByLanguage) {
    useLanguage(kLanguageJapanese);
    EXPECT_EQ(weekday::caption(0), QStringLiteral("日"));
    EXPECT_EQ(weekday::caption(6), QStringLiteral("土"));
    EXPECT_TRUE(weekday::caption(7).isEmpty());
    useLanguage(kLanguageEnglish);
    EXPECT_EQ(weekday::caption(3), QStringLiteral("WED"));
    EXPECT_TRUE(weekday::caption(-1).isEmpty());
}
