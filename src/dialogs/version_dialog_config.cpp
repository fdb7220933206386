// SPDX-License-Identifier: GPL-3.0-or-later
#include "version_dialog_config.h"

#include <QCoreApplication>

// Fills in the About box's record and turns its version and year numbers into text; fields not set
// here, such as extraLine and notes, stay empty and so produce no control.
VersionInfo tidemarkVersionConfig() {
    VersionInfo config;
    config.style = 0;
    config.formIconId = -1;
    config.iconId = programIconResource;
    config.bitmapId = -1;
    config.versionMajor = 1;
    config.versionMinor = 0;
    config.firstYear = 2026;
    config.lastYear = -1;
    config.title = QCoreApplication::translate("VersionDialog", "About Tidemark");
    config.productName = QStringLiteral("Tidemark");
    config.holderName = QStringLiteral("Orbelin");
    return config;
}

QString versionText(quint8 major, quint8 minor) {
    return QStringLiteral("Version %1.%2").arg(major).arg(minor);
}

QString rightsText(qint16 firstYear, qint16 lastYear) {
    if (firstYear < 0)
        return {};
    // A last year that is not after the first would print a backwards range.
    if (lastYear > 0 && lastYear > firstYear)
        return QStringLiteral("Copyright © %1-%2").arg(firstYear).arg(lastYear);
    // Equal or reversed years also end here: 2026 with 2026, or with -1, prints the first year
    // alone.
    return QStringLiteral("Copyright © %1").arg(firstYear);
}
