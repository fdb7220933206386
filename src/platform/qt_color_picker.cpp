// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_color_picker.h"

#include "color_value.h"

#include <QColorDialog>

// Runs Qt's modal colour dialog from the initial colour; cancelling yields an invalid QColor,
// returned as nullopt.
std::optional<quint32> QtColorPicker::pickColor(quint32 initial) {
    const QColor chosen = QColorDialog::getColor(toQColor(initial), owner_);
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}
