// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QSize>
#include <QString>
#include <QtGlobal>

// Size of a label that fits its text: its advance and the font's line height.
QSize itemLabelSize(const QFontMetrics& metrics, const QString& text);

// The text colour readable on a frame colour (0x00BBGGRR); fontColor where the font's own
// colour reads well.
QColor itemTextColor(quint32 frameColor, const QColor& fontColor);
