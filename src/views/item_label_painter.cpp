// SPDX-License-Identifier: GPL-3.0-or-later
#include "item_label_painter.h"

#include "hls_color.h"
#include "label_text_color.h"

// Measures an item name for layout and picks its text colour from the hue and luminance of the
// frame's colour, falling back to the caller's font colour where labelTextColor asks for it.
QSize itemLabelSize(const QFontMetrics& metrics, const QString& text) {
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

QColor itemTextColor(quint32 frameColor, const QColor& fontColor) {
    const HlsColor rgb(frameColor);
    switch (labelTextColor(rgb.hue(), rgb.luminance())) {
    case LabelTextColor::Black:
        return Qt::black;
    case LabelTextColor::White:
        return Qt::white;
    case LabelTextColor::FontColor:
        break;
    }
    return fontColor;
}
