// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_csv.h"

#include "csv_table.h"

#include <QHash>

namespace day_csv {

namespace {

// Turns a day's frames into a CSV table with a header row, and reads such a table back. Reading
// guesses the separator, splits the text, maps the header names to column indexes and then checks
// and builds one frame per row. Cells are found by header name, so the columns may stand in any
// order and in any letter case. The first problem ends the reading with an error text, and no
// partly read day is returned.
const QStringList& headerNames() {
    static const QStringList names = {QStringLiteral("Start"),    QStringLiteral("End"),
                                      QStringLiteral("Duration"), QStringLiteral("Item"),
                                      QStringLiteral("Color"),    QStringLiteral("Memo")};
    return names;
}

} // namespace

QByteArray encode(const DaySchedule& day) {
    QList<QStringList> records{headerNames()};
    // The values must keep the order of headerNames(), as position alone ties them to their
    // columns.
    for (const DayFrame& frame : day.frames)
        records.append({interchange::timeText(frame.start),
                        interchange::timeText((frame.start + frame.duration).clockForm()),
                        interchange::timeText(frame.duration), frame.item,
                        interchange::colorText(frame.color), frame.memo});
    return csv_table::encode(records);
}

std::optional<DaySchedule> decode(QByteArrayView bytes, QString& error) {
    const QChar separator = csv_table::guessSeparator(bytes);
    const std::optional<QList<QStringList>> records = csv_table::decode(bytes, error, separator);
    if (!records)
        return std::nullopt;
    if (records->isEmpty()) {
        error = QStringLiteral("the table is empty; it needs a header row");
        return std::nullopt;
    }
    QHash<QString, int> column; // lower-case header name -> column index
    const QStringList& header = records->first();
    for (int i = 0; i < header.size(); ++i) {
        const QString name = header[i].trimmed().toLower();
        // A wrongly guessed separator shows up here too, as the whole header then arrives as one
        // unknown name; that is why the message tells which separator was read.
        if (!headerNames().contains(name, Qt::CaseInsensitive)) {
            error =
                QStringLiteral("unknown column \"%1\" in the header row (expected %2; "
                               "the separator read is %3)")
                    .arg(header[i], headerNames().join(QLatin1String(", ")),
                         separator == QLatin1Char('\t') ? QStringLiteral("a tab")
                                                        : QStringLiteral("\"%1\"").arg(separator));
            return std::nullopt;
        }
        // When a name is repeated, the later column replaces the earlier one.
        column.insert(name, i);
    }
    const bool hasDuration = column.contains(QStringLiteral("duration"));
    const bool hasEnd = column.contains(QStringLiteral("end"));
    // Either Duration or End is enough, since the other follows from Start. Color and Memo may be
    // left out.
    if (!column.contains(QStringLiteral("start")) || !column.contains(QStringLiteral("item")) ||
        (!hasDuration && !hasEnd)) {
        error = QStringLiteral("the header row needs the columns Start, Item and Duration or End");
        return std::nullopt;
    }

    DaySchedule day;
    for (qsizetype r = 1; r < records->size(); ++r) {
        const QStringList& record = records->at(r);
        // The header is row 1, so the first frame is row 2. Rows are counted as records, so blank
        // lines and line breaks inside quotes make this differ from the line in the file.
        const QString where = QStringLiteral("row %1: ").arg(r + 1);
        if (record.size() != header.size()) {
            error = where + QStringLiteral("%1 fields where the header has %2")
                                .arg(record.size())
                                .arg(header.size());
            return std::nullopt;
        }
        auto cell = [&](const char* name) {
            // A column that is not in the header reads as an empty cell. The width check above
            // keeps the index within the record.
            const int i = column.value(QLatin1String(name), -1);
            return i < 0 ? QString() : record[i];
        };
        auto time = [&](const char* name, ScheduleTime& out) {
            const std::optional<ScheduleTime> value = interchange::parseTimeText(cell(name));
            if (!value) {
                error = where + QStringLiteral("bad %1 time \"%2\" (expected H:MM or H:MM:SS)")
                                    .arg(QLatin1String(name), cell(name));
                return false;
            }
            out = *value;
            return true;
        };

        // The schedule file ends a text at its first NUL: refused rather than cut.
        for (qsizetype i = 0; i < record.size(); ++i)
            if (record[i].contains(QChar(0))) {
                error = where + QStringLiteral("the %1 field holds a NUL character").arg(header[i]);
                return std::nullopt;
            }
        DayFrame frame;
        if (!time("start", frame.start) || !interchange::checkStartOfDay(frame.start, where, error))
            return std::nullopt;
        // A blank cell counts as not given, so in a table with both columns each row may fill in
        // just one of them.
        const bool endGiven = hasEnd && !cell("end").trimmed().isEmpty();
        ScheduleTime end;
        if (endGiven && !time("end", end))
            return std::nullopt;
        if (hasDuration && !cell("duration").trimmed().isEmpty()) {
            if (!time("duration", frame.duration) ||
                !interchange::checkDuration(frame.duration, where, error))
                return std::nullopt;
            // When both are given they must agree: with Start 9:00 and Duration 1:30, an End of
            // 10:00 is refused.
            if (endGiven && (frame.start + frame.duration).clockForm() != end.clockForm()) {
                error = where + QStringLiteral("End %1 is not Start + Duration").arg(cell("end"));
                return std::nullopt;
            }
        } else if (endGiven) {
            frame.duration = end.clockForm() - frame.start.clockForm();
            // Equal Start and End, such as 6:00 and 6:00, leave a difference of zero, which is
            // read as a full 24 hours.
            if (frame.duration.isZero())
                frame.duration = ScheduleTime(24, 0, 0);
        } else {
            error = where + QStringLiteral("neither Duration nor End is given");
            return std::nullopt;
        }
        // Both texts are kept as they stand, with any spaces around them.
        frame.item = cell("item");
        frame.memo = cell("memo");
        const QString color = cell("color").trimmed();
        // Without a colour the frame keeps the one it was constructed with.
        if (!color.isEmpty()) {
            const std::optional<quint32> value = interchange::parseColorText(color);
            if (!value) {
                error = where + QStringLiteral("bad colour \"%1\" (expected #RRGGBB)").arg(color);
                return std::nullopt;
            }
            frame.color = *value;
        }
        day.frames.append(frame);
    }
    return day;
}

} // namespace day_csv
