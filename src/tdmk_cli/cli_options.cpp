// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_options.h"

#include "cli_support.h"

#include <QFileInfo>
#include <QStringList>

namespace cli {

namespace {

// Turns the text of --format and --date into values the commands can use. Both choosers report a
// bad value through fail() themselves, so the caller has only to stop. chooseFormat answers one of
// the names listed here or an empty string.
const QStringList& formats() {
    static const QStringList names = {QStringLiteral("json"), QStringLiteral("csv"),
                                      QStringLiteral("ics")};
    return names;
}

} // namespace

QString chooseFormat(const QString& option, const QString& named, const QString& file) {
    // Lower case comes first because the replacement is case-sensitive: "ICAL" becomes "ical",
    // then "ics".
    QString format = (option.isEmpty() ? QFileInfo(named).suffix() : option)
                         .toLower()
                         .replace(QLatin1String("ical"), QLatin1String("ics"));
    if (formats().contains(format))
        return format;
    if (option.isEmpty())
        fail(file, QStringLiteral("cannot tell the format from the name \"%1\"; give --format "
                                  "json, csv or ics")
                       .arg(QFileInfo(named).fileName()));
    else
        fail(file, QStringLiteral("unknown format \"%1\"; use json, csv or ics").arg(option));
    return QString();
}

std::optional<std::optional<QDate>> chooseDate(const QString& option, const QString& file,
                                               std::optional<QDate> fallback) {
    if (option.isEmpty())
        return fallback;
    const QDate date = QDate::fromString(option, Qt::ISODate);
    // The length check holds the text to ten characters, as in 2024-05-01; 2024-05-01T10:00 has
    // sixteen and is refused.
    if (!date.isValid() || option.size() != 10) {
        fail(file, QStringLiteral("--date %1 is not a date; use YYYY-MM-DD").arg(option));
        return std::nullopt;
    }
    return std::optional<QDate>(date);
}

} // namespace cli
