// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Geometry of the About box, from the measured sizes of its texts.
struct VersionDialogLayout {
    QRect icon;         // the program icon
    QList<QRect> lines; // the text lines, top to bottom
    QRect okButton;
    QSize client;
};

inline constexpr int versionDialogWidth = 300;
inline constexpr int versionDialogInitialHeight = 180;

// `productFontHeight` is the negative pixel height of the product name's font; `lines`
// are the natural sizes of the text labels, the product name first when there is one
// (the first line sits where the product name goes either way).
VersionDialogLayout layoutVersionDialog(int productFontHeight, bool hasProductName,
                                        const QList<QSize>& lines, int okButtonHeight);
