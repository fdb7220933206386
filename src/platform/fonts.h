// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// The Windows font names used by the forms, mapped onto families installed here.
namespace fonts {

// "Tahoma", "MS UI Gothic", "メイリオ", "Century Gothic", "Verdana", "Calibri" → an
// installed family; unknown names are returned unchanged. The Japanese names give the
// Japanese family in the Japanese interface and the Latin one in the others.
QString family(const QString& windowsName);

// A font of the mapped family; a negative height is a pixel height (the forms' way),
// a positive one a point size.
QFont font(const QString& windowsName, int height, bool bold = false);

} // namespace fonts
