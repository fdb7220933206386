// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin_geometry.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Works out the skin window's sizes and places from the arguments alone, with no stored state. A
// panel size goes from the factor table through truncatedProduct, once for each side. The placing
// functions work in whole pixels and return top-left corners, relative to the panel for the
// controls and in the screen's coordinates for windows.
struct SkinFactors {
    double height;
    double width;
};

SkinFactors skinFactors(int skinSize, bool timeline) {
    switch (skinSize) {
    case SkinSizeL:
        return {0.8, 0.8};
    case SkinSizeM1:
        return {0.5, 0.5};
    case SkinSizeM2:
        // A timeline in an area 500 wide gets 250 here, where another graph gets 200; the height
        // factor is the same for both.
        return {0.4, timeline ? 0.5 : 0.4};
    case SkinSizeS:
        return {0.3, timeline ? 0.5 : 0.3};
    default:
        return {1.0, 1.0};
    }
}

} // namespace

int truncatedProduct(double factor, int value) {
    const double rounded = factor * double(value);
    // The rounding error of the product, exactly; it matters only when the product was
    // rounded onto a whole number from the side nearer zero.
    const double error = std::fma(factor, double(value), -rounded);
    // For 0.3 × 750, rounded is 225.0 and error is below zero, so the result steps back to 224.
    // For 0.8 × 100 the double lies just above 0.8, so error is positive and 80 stands.
    const double whole = std::trunc(rounded);
    if (whole == rounded && error != 0.0 && (error < 0.0) == (rounded > 0.0))
        return int(whole) + (rounded > 0.0 ? -1 : 1);
    return int(whole);
}

QSize skinPanelSize(int skinSize, bool timeline, QSize listArea) {
    const SkinFactors factors = skinFactors(skinSize, timeline);
    return {truncatedProduct(factors.width, listArea.width()),
            truncatedProduct(factors.height, listArea.height())};
}

int skinTimeMarkSize(int skinSize) {
    switch (skinSize) {
    case SkinSizeL:
        return 15;
    case SkinSizeM1:
        return 10;
    case SkinSizeM2:
        return 8;
    case SkinSizeS:
        return 6;
    default:
        return 13;
    }
}

int skinAlpha(int level) {
    constexpr int alphas[] = {255, 220, 180, 140, 100, 60};
    // Level 2 gives 180. The range test keeps a bad level from reading outside the table.
    return level >= 0 && level < int(std::size(alphas)) ? alphas[level] : 220;
}

// The axes are handled separately. A window 300 high at top 500 on a screen of 768 from 0 would
// end at 800, so its top becomes 468. The sums use height and width because QRect's bottom() and
// right() lie one pixel short of the true edge.
QPoint keptOnScreen(const QRect& window, const QRect& screen) {
    int top = window.top();
    int left = window.left();
    if (top < screen.top())
        top = screen.top();
    else if (top + window.height() > screen.top() + screen.height())
        top = screen.top() + screen.height() - window.height();
    if (left < screen.left())
        left = screen.left();
    else if (left + window.width() > screen.left() + screen.width())
        left = screen.left() + screen.width() - window.width();
    return {left, top};
}

QPoint normalWindowStartPosition(int frameWidth, const QRect& screen) {
    constexpr int topGap = 2;
    const int left = screen.left() + std::max(0, (screen.width() - frameWidth) / 2);
    return {left, screen.top() + topGap};
}

SkinControlPlaces skinControlPlaces(QSize panel, QSize button, QSize label, bool smallest) {
    constexpr int buttonMargin = 2;
    constexpr int labelBottomMargin = 4;
    constexpr int labelGap = 10;
    SkinControlPlaces places;
    places.buttons = QPoint(panel.width() - button.width() - buttonMargin,
                            panel.height() - button.height() - buttonMargin);
    const int labelTop = panel.height() - labelBottomMargin - label.height();
    // With a panel 400 wide and a button 20 wide, the buttons start at 378; a label 60 wide then
    // starts at 308.
    const int labelLeft = smallest ? labelGap : places.buttons.x() - labelGap - label.width();
    places.label = QPoint(labelLeft, labelTop);
    return places;
}
