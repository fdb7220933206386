/*
 * Converts a week's day-file paths to and from a JSON object with one array under "days". A path's
 * position in the array is its day index, so both directions walk the same range in the same
 * order. Decoding checks the array's shape before reading entries; a failure returns an empty
 * optional and puts the reason in the error argument, which success leaves untouched.
 */
#include "week_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace week_json {

QByteArray encode(const JWeekSchConfig& config) {
    QJsonArray days;
    for (int i = 0; i < JWeekSchConfig::DayCount; ++i)
        days.append(config.dayFile(i));
    QJsonObject root;
    root.insert(QStringLiteral("days"), days);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<JWeekSchConfig> decode(QByteArrayView json, QString& error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("malformed JSON at offset %1: %2")
                    .arg(parseError.offset)
                    .arg(parseError.errorString());
        return std::nullopt;
    }
    const QJsonValue days = document.object().value(QLatin1String("days"));
    if (!document.isObject() || !days.isArray() ||
        days.toArray().size() != JWeekSchConfig::DayCount) {
        error = QStringLiteral("\"days\" must be a list of seven paths, Sunday first");
        return std::nullopt;
    }
    JWeekSchConfig config;
    const QJsonArray list = days.toArray();
    for (int i = 0; i < JWeekSchConfig::DayCount; ++i) {
        // A null entry is accepted and becomes an empty path, because toString() yields an empty
        // string for it.
        if (!list[i].isString() && !list[i].isNull()) {
            error = QStringLiteral("day %1 of \"days\" is not a text").arg(i + 1);
            return std::nullopt;
        }
        config.setDayFile(i, list[i].toString());
    }
    return config;
}

} // namespace week_json
