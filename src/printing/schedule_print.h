// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <array>

class ScheduleList;
class QPicture;
class QPainter;

// What a printed schedule list shows: the grid's texts as the list shows them, row 0 being
// the column titles, and each row's frame colour.
struct PrintTable {
    struct Row {
        std::array<QString, 6> cells;
        quint32 color = 0xFFFFFF;
    };
    QList<Row> rows;
};

// The grid of `list` as it is shown: the working copy in scheduling mode, else the day.
PrintTable printTableOf(const ScheduleList& list);

// Paints the table under its title on the painter's device (a page): columns at their
// widest text plus a fixed gap, a colour square before each row that has an item; rows
// without an item are left out. Margins are in inches.
void paintList(QPainter& painter, const PrintTable& table, const QString& title, double leftInch,
               double topInch, double rightInch, double bottomInch);

// Paints `picture` stretched to widthInch × heightInch in the middle of the page with the
// title centred above it, as vectors at the device's resolution.
void paintImage(QPainter& painter, const QPicture& picture, const QString& title, double widthInch,
                double heightInch);
