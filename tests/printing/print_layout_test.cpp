// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_layout.h"

#include <gtest/gtest.h>

using namespace print_layout;

namespace {

// A4 at 600 dpi with the list's margins (1, 0.5, 0.5, 0.5 inches).
ListMeasures a4List(std::array<int, kColumnCount> widths, int pageWidth = 4960) {
    ListMeasures m;
    m.dpiX = 600;
    m.dpiY = 600;
    m.pageWidth = pageWidth;
    m.pageHeight = 7016;
    m.leftInch = 1.0;
    m.topInch = 0.5;
    m.rightInch = 0.5;
    m.bottomInch = 0.5;
    m.titleWidth = 1000;
    m.titleHeight = 100;
    m.rowHeight = 80;
    m.widths = widths;
    return m;
}

} // namespace

TEST(PrintListLayout, PlacesTitleColumnsRuleAndRows) {
    const ListLayout l = listLayout(a4List({80, 400, 900, 400, 300, 1500}));
    EXPECT_EQ(l.left, 600);
    EXPECT_EQ(l.top, 300);
    EXPECT_EQ(l.right, 300);
    EXPECT_EQ(l.bottom, 300);
    // Centred between the margins.
    EXPECT_EQ(l.title, QPoint(2130, 300));
    // The item column gave way: rest 2080, half 1040 < 900 + 200, so 1040 - 200.
    EXPECT_EQ(l.widths[2], 840);
    const std::array<int, kColumnCount> x{600, 880, 1480, 2520, 3120, 3620};
    EXPECT_EQ(l.columnX, x);
    EXPECT_EQ(l.headerY, 520);
    EXPECT_EQ(l.ruleY, 660);
    EXPECT_EQ(l.ruleRight, 4660);
    EXPECT_EQ(l.firstRowY, 720);
    // Rows follow each other with 4 pixels between them, whatever was skipped.
    EXPECT_EQ(l.rowY(0), 720);
    EXPECT_EQ(l.rowY(2), 888);
    EXPECT_EQ(l.colorSquare(888), QRect(600, 888, 70, 70));
}

TEST(PrintListLayout, ItemColumnShrinksOnlyWhenThePageIsTooNarrow) {
    struct Case {
        const char* what;
        std::array<int, kColumnCount> widths;
        int pageWidth;
        int itemWidth;
    };
    const Case cases[] = {
        {"everything fits", {80, 400, 900, 400, 300, 100}, 4960, 900},
        {"long memo, short item: half the rest is enough",
         {80, 400, 200, 400, 300, 3000},
         4960,
         200},
        {"long memo and long item", {80, 400, 900, 400, 300, 1500}, 4960, 840},
        {"page narrower than the fixed columns: never negative",
         {80, 400, 900, 400, 300, 1500},
         2000,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ListLayout l = listLayout(a4List(c.widths, c.pageWidth));
        EXPECT_EQ(l.widths[2], c.itemWidth);
        EXPECT_EQ(l.columnX[3], l.columnX[2] + c.itemWidth + kColumnGap);
        // The other columns keep their measured widths.
        EXPECT_EQ(l.widths[5], c.widths[5]);
    }
}

TEST(PrintListLayout, VerticalPositionsTruncateTheWholeSum) {
    ListMeasures m = a4List({80, 400, 900, 400, 300, 100});
    m.dpiX = 305;
    m.dpiY = 305;
    m.titleHeight = 50;
    m.rowHeight = 40;
    const ListLayout l = listLayout(m);
    EXPECT_EQ(l.top, 152); // 152.5
    EXPECT_EQ(l.left, 305);
    EXPECT_EQ(l.right, 152); // 152.5
    EXPECT_EQ(l.headerY, 263);
    EXPECT_EQ(l.ruleY, 333);     // 333.5
    EXPECT_EQ(l.firstRowY, 364); // 263 + 40 + 30.5 + 30.5, not 363
}

TEST(PrintImageLayout, FiveInchSquareCentredUnderItsTitle) {
    const ImageLayout l = imageLayout(600, 600, 4960, 7016, 1001, 101, 5.0, 5.0);
    EXPECT_EQ(l.picture, QRect(980, 2008, 3000, 3000));
    // Half an inch plus the title's height above the picture; centred on the page.
    EXPECT_EQ(l.title, QPoint(1979, 1607));
}

TEST(PrintImageLayout, UnevenResolutionsTruncateCorners) {
    const ImageLayout l = imageLayout(301, 299, 2481, 3508, 200, 40, 5.0, 5.0);
    // w = 1505, h = 1495; the top is 1006.5 and the bottom 2501.5.
    EXPECT_EQ(l.picture, QRect(488, 1006, 1505, 1495));
    EXPECT_EQ(l.title, QPoint(1140, 817));
}
