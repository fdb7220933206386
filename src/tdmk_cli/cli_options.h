// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The options export and import share.
namespace cli {

// --format when given, else the extension of `named`; empty after reporting a failure
// (which names `file`, the file the command works on).
QString chooseFormat(const QString& option, const QString& named, const QString& file);

// --date as a day; none after reporting a bad date. Without the option: `fallback`.
std::optional<std::optional<QDate>> chooseDate(const QString& option, const QString& file,
                                               std::optional<QDate> fallback);

} // namespace cli
