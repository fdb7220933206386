// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

#include <array>

// Where a printed schedule list or graph goes on the page. Everything is in the printer's
// device pixels; inch values become pixels with the device's resolution, truncated toward
// zero, so every printer back end lays out the same page.
namespace print_layout {

inline constexpr int kColumnCount = 6;
// Gap between printed columns, in device pixels whatever the resolution.
inline constexpr int kColumnGap = 200;

// inches × dpi, truncated toward zero.
int inchesToPixels(int dpi, double inches);

// What the list printing measured on the printer.
struct ListMeasures {
    int dpiX = 0;
    int dpiY = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    // Margins in inches.
    double leftInch = 0;
    double topInch = 0;
    double rightInch = 0;
    double bottomInch = 0;
    int titleWidth = 0;
    int titleHeight = 0;
    // The height of one line of the table's text.
    int rowHeight = 0;
    // The widest text of each column, header included.
    std::array<int, kColumnCount> widths{};
};

struct ListLayout {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // Column widths after the item column gave way to a narrow page.
    std::array<int, kColumnCount> widths{};
    QPoint title;
    // Left edge of each column.
    std::array<int, kColumnCount> columnX{};
    int headerY = 0;
    // The rule under the header, from (left, ruleY) to (pageWidth - right, ruleY).
    int ruleY = 0;
    int ruleRight = 0;
    int firstRowY = 0;
    int rowHeight = 0;

    // Top of the k-th printed row (rows without an item are not counted).
    int rowY(int k) const { return firstRowY + k * (rowHeight + 4); }
    // The colour square of a row whose top is y: its side is the row height less 10.
    QRect colorSquare(int y) const;
};

ListLayout listLayout(const ListMeasures& m);

struct ImageLayout {
    QPoint title;
    QRect picture;
};

// A picture of widthInch × heightInch centred on the page, its title centred above it with
// half an inch (plus the title's own height) between them.
ImageLayout imageLayout(int dpiX, int dpiY, int pageWidth, int pageHeight, int titleWidth,
                        int titleHeight, double widthInch, double heightInch);

} // namespace print_layout
