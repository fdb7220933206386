// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_layout.h"

#include <gtest/gtest.h>

// Checks mainLayoutFor with a fixed table: each row gives a screen size, and the client area and
// list area expected for it are compared exactly.
struct LayoutCase {
    QSize screen;
    int clientWidth, clientHeight, listWidth, listHeight;
};

class MainLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MainLayoutTest, ScreenGivesClientAndViewPanel) {
    const LayoutCase c = GetParam();
    const MainLayout layout = mainLayoutFor(c.screen);
    EXPECT_EQ(layout.clientWidth, c.clientWidth);
    EXPECT_EQ(layout.clientHeight, c.clientHeight);
    EXPECT_EQ(layout.listAreaWidth, c.listWidth);
    EXPECT_EQ(layout.listAreaHeight, c.listHeight);
}

// In each row the list area is 250 narrower and 96 lower than the client: 1000 - 250 = 750 and 691
// - 96 = 595.
INSTANTIATE_TEST_SUITE_P(Screens, MainLayoutTest,
                         ::testing::Values(LayoutCase{{1366, 768}, 1000, 691, 750, 595},
                                           LayoutCase{{1920, 1080}, 1000, 800, 750, 704},
                                           LayoutCase{{800, 600}, 900, 600, 650, 504}));
