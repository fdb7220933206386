// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include "interface_language.h"

#include <QStringList>

namespace fonts {

QString family(const QString& windowsName) {
    static const QString latinSans = QStringLiteral("DejaVu Sans");
    static const QString japaneseGothic = QStringLiteral("IPAexGothic");
    // The Japanese forms' font serves the Japanese interface; the English one draws in the
    // Latin family, and the gothic face is loaded only for a text that needs its glyphs.
    if (windowsName == QLatin1String("MS UI Gothic") || windowsName == QStringLiteral("メイリオ"))
        return uiLanguage() == kLanguageJapanese ? japaneseGothic : latinSans;
    if (windowsName == QLatin1String("Tahoma") || windowsName == QLatin1String("Verdana") ||
        windowsName == QLatin1String("Calibri") || windowsName == QLatin1String("Century Gothic"))
        return latinSans;
    return windowsName;
}

QFont font(const QString& windowsName, int height, bool bold) {
    QFont result(family(windowsName));
    // Japanese texts fall back to the gothic family when the Latin one lacks a glyph.
    QStringList families;
    // Qt tries the families in order; a name already mapped to IPAexGothic just lists it twice.
    families << family(windowsName) << QStringLiteral("IPAexGothic");
    result.setFamilies(families);
    // Height -12 gives 12 pixels and 9 gives 9 points; 0 sets neither, leaving Qt's default size.
    if (height < 0)
        result.setPixelSize(-height);
    else if (height > 0)
        result.setPointSize(height);
    result.setBold(bold);
    return result;
}

} // namespace fonts
