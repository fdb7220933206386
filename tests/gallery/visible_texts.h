// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QMenu;
class QWidget;

// One text a window shows, with the control that shows it.
struct VisibleText {
    QString where; // "class objectName: kind"
    QString text;
};

// Every text a user can read in the window and its visible children: the title, labels,
// buttons, group boxes, tooltips, line edits, combo items, column headers, plain text
// boxes, and the items of its menu bar and of the menus it holds.
QList<VisibleText> visibleTexts(QWidget* window);

// The title and the visible items of a menu and of its submenus.
QList<VisibleText> menuTexts(QMenu* menu);
