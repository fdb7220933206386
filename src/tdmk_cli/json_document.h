#pragma once

#include <QByteArrayView>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>
#include <optional>

namespace interchange {

// The parsed document, or nothing with a one-line error that says where the text broke.
inline std::optional<QJsonDocument> parseJson(QByteArrayView json, QString& error) {
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("malformed JSON at offset %1: %2")
                    .arg(parseError.offset)
                    .arg(parseError.errorString());
        return std::nullopt;
    }
    return document;
}

} // namespace interchange
