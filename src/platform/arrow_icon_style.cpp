// SPDX-License-Identifier: GPL-3.0-or-later
#include "arrow_icon_style.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

// Draws the two arrow icons through drawPrimitive onto a transparent 16 by 16 pixmap and leaves
// every other icon to the proxy style.
QIcon ArrowIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                   const QWidget* widget) const {
    if (standardIcon != SP_ArrowLeft && standardIcon != SP_ArrowRight)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    constexpr int side = 16;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QStyleOption arrow;
    arrow.rect = pixmap.rect();
    arrow.palette = widget ? widget->palette() : QPalette();
    arrow.state = State_Enabled;
    drawPrimitive(standardIcon == SP_ArrowLeft ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight,
                  &arrow, &painter, widget);
    // The painter has to let go of the pixmap before the icon takes a copy of it.
    painter.end();
    return QIcon(pixmap);
}
