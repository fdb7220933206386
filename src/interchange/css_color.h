// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The colour names of CSS3 (as RFC 7986's COLOR property carries a colour), for the colours
// of the program (0x00BBGGRR).
namespace css_color {

// The name of the CSS colour nearest to `color` (by the distance of red, green and blue).
QString nearestName(quint32 color);

// The colour of a CSS colour name (any case); none for a name CSS does not know.
std::optional<quint32> colorOfName(QStringView name);

} // namespace css_color
