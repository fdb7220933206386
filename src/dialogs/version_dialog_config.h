// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// What the About box shows. Resource numbers ≤ 0 mean "no image"; an empty text means
// the field is absent and its control is not created.
struct VersionInfo {
    qint32 style = 0; // kept with the record, not used
    qint32 formIconId = -1;
    qint32 iconId = -1;
    qint32 bitmapId = -1;
    quint8 versionMajor = 0;
    quint8 versionMinor = 0;
    qint16 firstYear = -1; // negative: no rights line
    qint16 lastYear = -1;  // shown only when above 0
    QString title;
    QString productName;
    QString extraLine;
    QString holderName;
    QString notes;
};

// The only resource number of the program: its icon.
inline constexpr qint32 programIconResource = 1;

// The record the main window's About command passes.
VersionInfo tidemarkVersionConfig();

// "Version 1.0"
QString versionText(quint8 major, quint8 minor);

// "Copyright © 2026", or "Copyright © 2026-2028" when the last year is above 0 (and not
// before the first); empty when the first year is negative.
QString rightsText(qint16 firstYear, qint16 lastYear);
