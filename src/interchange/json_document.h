// SPDX-License-Identifier: GPL-3.0-or-later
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
        // Line and column (in characters) are what an editor shows.
        const QByteArrayView before = json.first(qBound(0, parseError.offset, json.size()));
        const qsizetype lineStart = before.lastIndexOf('\n') + 1;
        const qsizetype column = QString::fromUtf8(before.sliced(lineStart)).toUcs4().size() + 1;
        error = QStringLiteral("malformed JSON at line %1, column %2: %3")
                    .arg(before.count('\n') + 1)
                    .arg(column)
                    .arg(parseError.errorString());
        return std::nullopt;
    }
    return document;
}

} // namespace interchange
