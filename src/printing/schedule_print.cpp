// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_print.h"

#include "color_value.h"
#include "fonts.h"
#include "print_layout.h"
#include "schedule_list.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPicture>

namespace {

// Paints a schedule list or a graph onto one page through a QPainter that is already active. A
// list is first copied into a PrintTable, so painting no longer depends on the widget. Both
// painters measure their text with the device's own metrics, let print_layout work out the
// positions, and then draw at those pixels. Row 0 of the table holds the column titles and is
// treated apart from the data rows.
constexpr int kItemColumn = 2;
constexpr int kMemoColumn = 5;

QFont printFont(int pointSize) {
    return fonts::font(QStringLiteral("MS UI Gothic"), pointSize);
}

// Text is placed by the top-left of its line, as the layout measures it.
void textOut(QPainter& painter, int x, int y, const QString& text) {
    painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

} // namespace

PrintTable printTableOf(const ScheduleList& list) {
    PrintTable table;
    for (int row = 0; row < list.gridRowCount(); ++row) {
        PrintTable::Row printed;
        for (int col = 0; col < print_layout::kColumnCount; ++col)
            printed.cells[size_t(col)] = list.cellText(row, col);
        // A row without a frame keeps the default white.
        if (const ScheduleFrame* frame = list.frameAtRow(row))
            printed.color = frame->color();
        table.rows.append(printed);
    }
    return table;
}

void paintList(QPainter& painter, const PrintTable& table, const QString& title, double leftInch,
               double topInch, double rightInch, double bottomInch) {
    const QPaintDevice* device = painter.device();
    print_layout::ListMeasures m;
    m.dpiX = device->logicalDpiX();
    m.dpiY = device->logicalDpiY();
    m.pageWidth = device->width();
    m.pageHeight = device->height();
    m.leftInch = leftInch;
    m.topInch = topInch;
    m.rightInch = rightInch;
    m.bottomInch = bottomInch;

    const QFont titleFont = printFont(12);
    // Passing the device gives sizes at the printer's resolution; metrics for the screen would
    // make every width and height far too small for the page.
    const QFontMetrics titleMetrics(titleFont, device);
    m.titleWidth = titleMetrics.horizontalAdvance(title);
    m.titleHeight = titleMetrics.height();

    const QFont tableFont = printFont(10);
    const QFontMetrics tableMetrics(tableFont, device);
    m.rowHeight = tableMetrics.height();
    // Row 0 is included, so a column is never narrower than its title.
    for (const PrintTable::Row& row : table.rows) {
        for (int col = 0; col < print_layout::kColumnCount; ++col) {
            int& widest = m.widths[size_t(col)];
            widest = std::max(widest, tableMetrics.horizontalAdvance(row.cells[size_t(col)]));
        }
    }
    const print_layout::ListLayout l = print_layout::listLayout(m);

    // Width 0 is a cosmetic pen: one device pixel wide whatever the scaling.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    painter.setFont(titleFont);
    textOut(painter, l.title.x(), l.title.y(), title);

    painter.setFont(tableFont);
    if (!table.rows.isEmpty()) {
        for (int col = 0; col < print_layout::kColumnCount; ++col)
            textOut(painter, l.columnX[size_t(col)], l.headerY, table.rows[0].cells[size_t(col)]);
    }
    painter.drawLine(l.left, l.ruleY, l.ruleRight, l.ruleY);

    // Counts printed rows, while r counts table rows. If row 2 has no item, rows 1 and 3 get k 0
    // and 1 and no gap is left; with a row height of 60 they lie 64 pixels apart.
    int k = 0;
    for (qsizetype r = 1; r < table.rows.size(); ++r) {
        const PrintTable::Row& row = table.rows[r];
        if (row.cells[kItemColumn].isEmpty())
            continue;
        const int y = l.rowY(k);
        const QRect square = l.colorSquare(y);
        painter.fillRect(square, toQColor(row.color));
        // drawRect fills with the current brush, so a white one would paint over the colour just
        // laid down.
        painter.setBrush(Qt::NoBrush);
        // An outline reaches one pixel beyond its rectangle's width and height. A side of 50 fills
        // pixels 0 to 49, and the reduced rectangle puts the outline on 0 and 49.
        painter.drawRect(square.adjusted(0, 0, -1, -1));
        painter.setBrush(Qt::white);
        // Column 0 is represented by the colour square, so its text is not printed. The item
        // column uses the width from the layout, which may be smaller than the one measured.
        for (int col = 1; col < print_layout::kColumnCount; ++col) {
            // A long item name keeps to its column and a long memo to the right margin:
            // what does not fit ends in "…".
            const int room = col == kMemoColumn   ? l.ruleRight - l.columnX[size_t(col)]
                             : col == kItemColumn ? l.widths[size_t(col)]
                                                  : -1;
            const QString& text = row.cells[size_t(col)];
            textOut(painter, l.columnX[size_t(col)], y,
                    room < 0 ? text : tableMetrics.elidedText(text, Qt::ElideRight, room));
        }
        ++k;
    }
}

void paintImage(QPainter& painter, const QPicture& picture, const QString& title, double widthInch,
                double heightInch) {
    const QPaintDevice* device = painter.device();
    const QFont titleFont = printFont(12);
    const QFontMetrics titleMetrics(titleFont, device);
    const print_layout::ImageLayout l = print_layout::imageLayout(
        device->logicalDpiX(), device->logicalDpiY(), device->width(), device->height(),
        titleMetrics.horizontalAdvance(title), titleMetrics.height(), widthInch, heightInch);

    painter.setPen(QPen(Qt::black, 0));
    painter.setFont(titleFont);
    textOut(painter, l.title.x(), l.title.y(), title);
    const QRect drawn = picture.boundingRect();
    // An empty picture leaves just the title on the page, and the scale below would divide by
    // zero.
    if (drawn.isEmpty())
        return;
    // The clip is given in page pixels, so it has to be set before the origin moves. For a drawing
    // 400 wide at 96 dpi and a square of 6000 pixels at 1200 dpi, the scale is 6000 / 400 * 96 /
    // 1200 = 1.2; playing the picture adds 1200 / 96 = 12.5, which makes 15, and 400 * 15 = 6000.
    painter.save();
    painter.setClipRect(l.picture);
    painter.translate(l.picture.topLeft());
    // Playing a picture scales it from its own resolution to the device's; the stretch to
    // the square comes on top of that.
    painter.scale(double(l.picture.width()) / drawn.width() * picture.logicalDpiX() /
                      device->logicalDpiX(),
                  double(l.picture.height()) / drawn.height() * picture.logicalDpiY() /
                      device->logicalDpiY());
    painter.drawPicture(-drawn.topLeft(), picture);
    painter.restore();
}
