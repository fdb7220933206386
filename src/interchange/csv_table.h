// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Comma-separated values as RFC 4180 writes them: CRLF after every record, a field in double
// quotes when it holds a comma, a quote, CR or LF, and quotes inside doubled. Text is UTF-8.
namespace csv_table {

QByteArray encode(const QList<QStringList>& records);

// Reads records separated by `separator` (CRLF or LF line ends, a UTF-8 byte order mark
// allowed); a blank line holds
// no record. None with a one-line `error` for bytes that are not UTF-8 or broken quoting.
std::optional<QList<QStringList>> decode(QByteArrayView bytes, QString& error,
                                         QChar separator = QLatin1Char(','));

// The separator of a table exported with another locale's list separator: the one of
// ',', ';' and tab that the first line holds most often outside quotes (',' when none).
QChar guessSeparator(QByteArrayView bytes);

} // namespace csv_table
