// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The application's style with the left and right arrow icons drawn by the style itself.
// The calendar's month buttons ask for them while the window is built, and the default
// looks them up in the desktop's icon theme, which costs a large part of the start-up for
// two small arrows.
class ArrowIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
