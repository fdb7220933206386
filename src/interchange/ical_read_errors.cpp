// SPDX-License-Identifier: GPL-3.0-or-later
#include "ical_read_errors.h"

#include <QRegularExpression>

namespace ical_read_errors {

namespace {

// Finds a time value that libical dropped from an event, and the line of the text a property
// stands on. firstUnreadTimeValue takes the property's name and value out of the error message
// libical left, and passes over errors about properties that do not affect the event's times. The
// caller can hand both to lineOf, which searches the raw text and works for other properties too.
bool isTimeProperty(const QString& name) {
    static const QStringList names = {QStringLiteral("DTSTART"),      QStringLiteral("DTEND"),
                                      QStringLiteral("DURATION"),     QStringLiteral("RRULE"),
                                      QStringLiteral("RDATE"),        QStringLiteral("EXDATE"),
                                      QStringLiteral("RECURRENCE-ID")};
    return names.contains(name, Qt::CaseInsensitive);
}

} // namespace

std::optional<UnreadValue> firstUnreadTimeValue(icalcomponent* event) {
    // libical's words: "Can't parse as DURATION value in DURATION property. Removing entire
    // property: P1Xq".
    static const QRegularExpression pattern(
        QStringLiteral("in (\\S+) property\\. Removing entire property: ?(.*)$"));
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY)) {
        const QRegularExpressionMatch m =
            pattern.match(QString::fromUtf8(icalproperty_get_xlicerror(p)));
        if (m.hasMatch() && isTimeProperty(m.captured(1)))
            return UnreadValue{m.captured(1).toUpper(), m.captured(2).trimmed()};
    }
    return std::nullopt;
}

int lineOf(QByteArrayView source, QByteArrayView name, QByteArrayView value) {
    int number = 0;
    qsizetype lineStart = 0;
    while (lineStart < source.size()) {
        ++number;
        qsizetype end = source.indexOf('\n', lineStart);
        if (end < 0)
            end = source.size();
        const QByteArrayView line = source.sliced(lineStart, end - lineStart);
        // Moved on before the tests below, so that their continue cannot repeat a line.
        lineStart = end + 1;
        // A line must be longer than the name, or reading the character after it would run past
        // the end.
        if (line.size() <= name.size() || qstrnicmp(line.data(), name.data(), name.size()) != 0)
            continue;
        // The separator keeps a longer name from matching: a search for DTEND accepts "DTEND;" but
        // not "DTENDX:".
        const char after = line[name.size()];
        if ((after == ':' || after == ';') && (value.isEmpty() || line.contains(value)))
            return number;
    }
    return 0;
}

} // namespace ical_read_errors
