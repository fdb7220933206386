// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_table.h"

#include <QStringDecoder>

namespace csv_table {

namespace {

// Writes records of text fields as CSV bytes and reads such bytes back. Decoding checks the whole
// input as UTF-8 first, then walks it once, character by character, remembering whether it stands
// inside quotes or just past a closing one. The separator guess works on the raw bytes, so a
// caller can make it first and pass the result to the decoding.
QString quoted(const QString& field) {
    const bool needsQuotes = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                             field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n'));
    if (!needsQuotes)
        return field;
    QString out = field;
    // The inner quotes are doubled before the outer pair goes on, or that pair would be doubled
    // too: a"b becomes "a""b".
    out.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace

QByteArray encode(const QList<QStringList>& records) {
    QString text;
    for (const QStringList& record : records) {
        QStringList fields;
        for (const QString& field : record)
            fields.append(quoted(field));
        text += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    return text.toUtf8();
}

QChar guessSeparator(QByteArrayView bytes) {
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool inQuotes = false;
    // Comparing single bytes works in UTF-8, where the bytes of a longer character never equal an
    // ASCII one. A doubled quote flips the state twice and so changes nothing.
    for (const char c : bytes) {
        if (c == '"')
            inQuotes = !inQuotes;
        else if (!inQuotes && (c == '\n' || c == '\r'))
            break;
        else if (!inQuotes && c == ',')
            ++commas;
        else if (!inQuotes && c == ';')
            ++semicolons;
        else if (!inQuotes && c == '\t')
            ++tabs;
    }
    // A tie goes to the comma first, then to the semicolon: two semicolons and two tabs without a
    // comma give the semicolon.
    if (semicolons > commas && semicolons >= tabs)
        return QLatin1Char(';');
    if (tabs > commas && tabs > semicolons)
        return QLatin1Char('\t');
    return QLatin1Char(',');
}

std::optional<QList<QStringList>> decode(QByteArrayView bytes, QString& error, QChar separator) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        error = QStringLiteral("the text is not UTF-8");
        return std::nullopt;
    }
    // Left in, the mark would become part of the first field, and a quote right after it would be
    // refused.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QList<QStringList> records;
    QStringList record;
    QString field;
    bool inQuotes = false;
    bool wasQuoted = false; // the field's closing quote has been read
    int line = 1;
    auto endRecord = [&] {
        record.append(field);
        // A blank line is dropped, but a line holding only "" is a record with one empty field;
        // wasQuoted tells them apart.
        if (!(record.size() == 1 && record.first().isEmpty() && !wasQuoted))
            records.append(record);
        record.clear();
        field.clear();
        wasQuoted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    inQuotes = false;
                    wasQuoted = true;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == separator) {
            record.append(field);
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CRLF is taken as one line end, or the line number in later errors would run ahead.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            endRecord();
            ++line;
        } else if (wasQuoted) {
            error = QStringLiteral("line %1: text after a closing quote").arg(line);
            return std::nullopt;
        } else if (c == QLatin1Char('"')) {
            if (!field.isEmpty()) {
                error = QStringLiteral("line %1: a quote inside an unquoted field").arg(line);
                return std::nullopt;
            }
            inQuotes = true;
        } else {
            field += c;
        }
    }
    if (inQuotes) {
        error = QStringLiteral("line %1: a quoted field is not closed").arg(line);
        return std::nullopt;
    }
    // Takes in a last record without a line end. After a final line end all three are clear, so no
    // extra record appears.
    if (!field.isEmpty() || !record.isEmpty() || wasQuoted)
        endRecord();
    return records;
}

} // namespace csv_table
