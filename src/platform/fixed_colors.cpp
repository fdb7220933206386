// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixed_colors.h"

#include <QPalette>
#include <QWidget>

// Changes four roles on a copy of the widget's palette and sets that back, so the other roles,
// such as Button, keep their colours.
void setFixedColors(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}
