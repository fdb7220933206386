// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_layout.h"

#include <algorithm>

namespace print_layout {

int inchesToPixels(int dpi, double inches) {
    return int(dpi * inches); // the conversion truncates toward zero
}

QRect ListLayout::colorSquare(int y) const {
    const int side = std::max(0, rowHeight - 10);
    return QRect(columnX[0], y, side, side);
}

ListLayout listLayout(const ListMeasures& m) {
    ListLayout l;
    l.top = inchesToPixels(m.dpiY, m.topInch);
    l.left = inchesToPixels(m.dpiX, m.leftInch);
    l.bottom = inchesToPixels(m.dpiY, m.bottomInch);
    l.right = inchesToPixels(m.dpiX, m.rightInch);
    l.rowHeight = m.rowHeight;
    l.widths = m.widths;

    // On a page too narrow for everything the item column shrinks (the memo runs on past
    // the margin instead); it never gets a negative width.
    const auto& w = m.widths;
    const int rest = m.pageWidth - l.left - l.right - (w[0] + w[1] + w[3] + w[4] + 4 * kColumnGap);
    if (rest < w[2] + w[5] + kColumnGap) {
        const int half = rest / 2;
        if (half < w[2] + kColumnGap)
            l.widths[2] = std::max(0, half - kColumnGap);
    }

    l.title = QPoint(l.left + (m.pageWidth - l.left - l.right - m.titleWidth) / 2, l.top);

    l.columnX[0] = l.left;
    for (int col = 1; col < kColumnCount; ++col)
        l.columnX[col] = l.columnX[col - 1] + l.widths[col - 1] + kColumnGap;

    const double headerTop = l.top + m.titleHeight + 0.2 * m.dpiY;
    l.headerY = int(headerTop);
    l.ruleY = int(headerTop + m.rowHeight + 0.1 * m.dpiY);
    l.ruleRight = m.pageWidth - l.right;
    l.firstRowY = int(headerTop + m.rowHeight + 0.1 * m.dpiY + 0.1 * m.dpiY);
    return l;
}

ImageLayout imageLayout(int dpiX, int dpiY, int pageWidth, int pageHeight, int titleWidth,
                        int titleHeight, double widthInch, double heightInch) {
    const double h = dpiY * heightInch;
    const double w = dpiX * widthInch;
    const double left = (pageWidth - w) / 2;
    const double top = (pageHeight - h) / 2;
    ImageLayout l;
    l.title = QPoint((pageWidth - titleWidth) / 2, int(top - (titleHeight + dpiY / 2.0)));
    // From (left, top) up to, not including, (left + w, top + h).
    const int x = int(left);
    const int y = int(top);
    l.picture = QRect(x, y, int(left + w) - x, int(top + h) - y);
    return l;
}

} // namespace print_layout
