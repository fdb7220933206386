// SPDX-License-Identifier: GPL-3.0-or-later
#include "week_json.h"

#include "json_document.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace week_json {

// Turns a week schedule into indented JSON and back. Both directions walk the day indexes from 0
// to DayCount - 1, so a path's place in the list is its day. decode fills a fresh schedule and
// returns it only once the whole list has passed, so a bad entry leaves no partial result.
QByteArray encode(const WeekSchedule& config) {
    QJsonArray days;
    for (int i = 0; i < WeekSchedule::DayCount; ++i)
        days.append(config.dayFile(i));
    QJsonObject root;
    root.insert(QStringLiteral("days"), days);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<WeekSchedule> decode(QByteArrayView json, QString& error) {
    const std::optional<QJsonDocument> parsed = interchange::parseJson(json, error);
    if (!parsed)
        return std::nullopt;
    const QJsonDocument& document = *parsed;
    const QJsonValue days = document.object().value(QLatin1String("days"));
    if (!document.isObject() || !days.isArray() ||
        days.toArray().size() != WeekSchedule::DayCount) {
        error = QStringLiteral("\"days\" must be a list of seven paths, Sunday first");
        return std::nullopt;
    }
    WeekSchedule config;
    const QJsonArray list = days.toArray();
    for (int i = 0; i < WeekSchedule::DayCount; ++i) {
        if (!list[i].isString() && !list[i].isNull()) {
            // Days count from 1 in the message: a number at index 2 is reported as day 3.
            error = QStringLiteral("day %1 of \"days\" is not a text").arg(i + 1);
            return std::nullopt;
        }
        config.setDayFile(i, list[i].toString());
    }
    return config;
}

} // namespace week_json
