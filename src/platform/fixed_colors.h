// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

// A widget painted on a background colour of its own gets the text colour that goes with
// it: under a dark or high-contrast palette the palette's light text would be unreadable on
// the light fixed colour. Window and Base take the background, WindowText and Text the text.
void setFixedColors(QWidget* widget, const QColor& background, const QColor& text = Qt::black);
