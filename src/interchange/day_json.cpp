// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_json.h"

#include "json_document.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace day_json {

// Times and colours are written by the same text functions whose counterparts decode uses, so both
// directions must change together.
QByteArray encode(const DaySchedule& day) {
    QJsonArray frames;
    for (const DayFrame& frame : day.frames) {
        // QJsonObject keeps its keys sorted, so the order of these inserts does not show in the
        // output.
        QJsonObject object;
        object.insert(QStringLiteral("start"), interchange::timeText(frame.start));
        object.insert(QStringLiteral("duration"), interchange::timeText(frame.duration));
        object.insert(QStringLiteral("item"), frame.item);
        object.insert(QStringLiteral("color"), interchange::colorText(frame.color));
        // An empty memo is written too; decode would read a missing one the same way.
        object.insert(QStringLiteral("memo"), frame.memo);
        frames.append(object);
    }
    QJsonObject root;
    root.insert(QStringLiteral("title"), day.title);
    root.insert(QStringLiteral("frames"), frames);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

namespace {

// A string member; a missing one is an error only when it is required.
bool stringMember(const QJsonObject& object, const char* key, const QString& where, QString& out,
                  QString& error, bool required) {
    const QJsonValue value = object.value(QLatin1String(key));
    // A JSON null counts as missing. For an optional member `out` is then left untouched, so the
    // caller's default stands.
    if (value.isUndefined() || value.isNull()) {
        if (!required)
            return true;
        error = QStringLiteral("%1\"%2\" is missing").arg(where, QLatin1String(key));
        return false;
    }
    // Nothing is converted: a number such as 7 for "start" is refused, not read as a text.
    if (!value.isString()) {
        error = QStringLiteral("%1\"%2\" is not a text").arg(where, QLatin1String(key));
        return false;
    }
    out = value.toString();
    // The schedule file ends a text at its first NUL: refused rather than cut.
    if (out.contains(QChar(0))) {
        error = QStringLiteral("%1\"%2\" holds a NUL character").arg(where, QLatin1String(key));
        return false;
    }
    return true;
}

bool timeMember(const QJsonObject& object, const char* key, const QString& where, ScheduleTime& out,
                QString& error) {
    QString text;
    // Times are always required. The text goes to a local variable, so `out` changes only once it
    // has been parsed.
    if (!stringMember(object, key, where, text, error, true))
        return false;
    // Only the form is tested here: "30:00:00" parses, and the range checks in decode refuse it
    // both as a start and as a duration.
    const std::optional<ScheduleTime> time = interchange::parseTimeText(text);
    if (!time) {
        error = QStringLiteral("%1\"%2\" is not a time (H:MM:SS): \"%3\"")
                    .arg(where, QLatin1String(key), text);
        return false;
    }
    out = *time;
    return true;
}

} // namespace

std::optional<DaySchedule> decode(QByteArrayView json, QString& error) {
    const std::optional<QJsonDocument> parsed = interchange::parseJson(json, error);
    if (!parsed)
        return std::nullopt;
    const QJsonDocument& document = *parsed;
    if (!document.isObject()) {
        error = QStringLiteral("the JSON is not an object with \"title\" and \"frames\"");
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    DaySchedule day;
    // The title may be missing and is then empty. It stands outside the frames, so its message has
    // no prefix.
    if (!stringMember(root, "title", QString(), day.title, error, false))
        return std::nullopt;
    const QJsonValue frames = root.value(QLatin1String("frames"));
    // An empty list passes here; dayToPlan is where a day without frames is refused.
    if (!frames.isArray()) {
        error = QStringLiteral("\"frames\" is missing or not a list");
        return std::nullopt;
    }
    const QJsonArray list = frames.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Messages count from 1, as frameLabel does: index 0 is "frame 1".
        const QString where = QStringLiteral("frame %1: ").arg(i + 1);
        if (!list[i].isObject()) {
            error = where + QStringLiteral("not an object");
            return std::nullopt;
        }
        const QJsonObject object = list[i].toObject();
        DayFrame frame;
        QString color;
        // The chain stops at the first failure, whose message is the one in `error`. Each range
        // check must follow the read of its own time, since it looks at the value just stored. An
        // item that is present but empty passes here and is refused by dayToPlan.
        if (!timeMember(object, "start", where, frame.start, error) ||
            !interchange::checkStartOfDay(frame.start, where, error) ||
            !timeMember(object, "duration", where, frame.duration, error) ||
            !interchange::checkDuration(frame.duration, where, error) ||
            !stringMember(object, "item", where, frame.item, error, true) ||
            !stringMember(object, "color", where, color, error, false) ||
            !stringMember(object, "memo", where, frame.memo, error, false))
            return std::nullopt;
        // A missing, null or empty colour leaves the default colour of DayFrame in place.
        if (!color.isEmpty()) {
            const std::optional<quint32> value = interchange::parseColorText(color);
            if (!value) {
                error = where + QStringLiteral("\"color\" is not #RRGGBB: \"%1\"").arg(color);
                return std::nullopt;
            }
            frame.color = *value;
        }
        day.frames.append(frame);
    }
    return day;
}

} // namespace day_json
