// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin_geometry.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QSize fullArea(750, 594); // width × height of the view panel

TEST(SkinGeometry, ProductsTruncateTheExactDoubleProduct) {
    EXPECT_EQ(truncatedProduct(0.3, 750), 224); // the double 0.3 is just below 3/10
    EXPECT_EQ(truncatedProduct(0.3, 600), 179);
    EXPECT_EQ(truncatedProduct(0.3, 594), 178);
    EXPECT_EQ(truncatedProduct(0.8, 750), 600); // the double 0.8 is just above
    EXPECT_EQ(truncatedProduct(0.4, 750), 300);
    EXPECT_EQ(truncatedProduct(0.5, 595), 297);
    EXPECT_EQ(truncatedProduct(1.0, 595), 595);
    EXPECT_EQ(truncatedProduct(0.3, 0), 0);
}

TEST(SkinGeometry, PanelSizesPerViewAndSize) {
    struct Case {
        int size;
        bool timeline;
        QSize expected;
    };
    const Case cases[] = {
        {SkinSizeM1, false, {375, 297}},
        {SkinSizeS, false, {224, 178}},
        {SkinSizeL, false, {600, 475}},
        {SkinSizeM2, false, {300, 237}},
        {SkinSizeOrg, false, {750, 594}},
        {7, false, {750, 594}},
        // The timeline keeps half the width at the two smallest sizes.
        {SkinSizeS, true, {375, 178}},
        {SkinSizeM2, true, {375, 237}},
        {SkinSizeM1, true, {375, 297}},
        {SkinSizeL, true, {600, 475}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(skinPanelSize(c.size, c.timeline, fullArea), c.expected)
            << "size " << c.size << " timeline " << c.timeline;
}

TEST(SkinGeometry, TimeMarksAndAlphas) {
    const int marks[] = {13, 15, 10, 8, 6};
    for (int size = 0; size < 5; ++size)
        EXPECT_EQ(skinTimeMarkSize(size), marks[size]);
    EXPECT_EQ(skinTimeMarkSize(9), 13);

    const int alphas[] = {255, 220, 180, 140, 100, 60};
    for (int level = 0; level < 6; ++level)
        EXPECT_EQ(skinAlpha(level), alphas[level]);
    EXPECT_EQ(skinAlpha(6), 220);
    EXPECT_EQ(skinAlpha(-1), 220);
}

TEST(SkinGeometry, KeptOnScreen) {
    const QRect screen(0, 0, 1366, 768);
    const QSize window(224, 178);
    struct Case {
        QPoint at;
        QPoint expected;
    };
    const Case cases[] = {
        {{100, 100}, {100, 100}},               // inside: unchanged
        {{-50, -20}, {0, 0}},                   // above and left of the screen
        {{1300, 700}, {1366 - 224, 768 - 178}}, // past the bottom-right corner
        {{5000, 5000}, {1142, 590}},
        {{1142, 590}, {1142, 590}}, // touching the edges is inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(keptOnScreen(QRect(c.at, window), screen), c.expected) << c.at.x();
    // A second screen to the right of the first.
    EXPECT_EQ(keptOnScreen(QRect(QPoint(1300, 10), window), QRect(1366, 0, 1920, 1080)),
              QPoint(1366, 10));
}

TEST(SkinGeometry, NormalWindowStartsAtTheTopCentred) {
    EXPECT_EQ(normalWindowStartPosition(1002, QRect(0, 0, 1366, 768)), QPoint(182, 2));
    // Wider than the screen: at its left edge, never past it.
    EXPECT_EQ(normalWindowStartPosition(1002, QRect(0, 0, 800, 600)), QPoint(0, 2));
    // A second screen to the right, below a top panel.
    EXPECT_EQ(normalWindowStartPosition(1000, QRect(1366, 30, 1920, 1050)), QPoint(1366 + 460, 32));
}

TEST(SkinGeometry, ControlPlaces) {
    const QSize button(24, 24);
    const QSize label(70, 16);
    const SkinControlPlaces medium = skinControlPlaces({375, 297}, button, label, false);
    EXPECT_EQ(medium.buttons, QPoint(375 - 24 - 2, 297 - 24 - 2));
    EXPECT_EQ(medium.label, QPoint(349 - 10 - 70, 297 - 4 - 16));
    const SkinControlPlaces small = skinControlPlaces({224, 178}, button, label, true);
    EXPECT_EQ(small.buttons, QPoint(198, 152));
    EXPECT_EQ(small.label, QPoint(10, 178 - 4 - 16));
}

} // namespace
