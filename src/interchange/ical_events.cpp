// SPDX-License-Identifier: GPL-3.0-or-later
#include "ical_events.h"

#include "css_color.h"
#include "ical_read_errors.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace ical_events {

namespace {

// Turns the VEVENTs of parsed calendars into checked events, and those into the starts that fall
// in a time window. readEvents comes first and gives up at the first event it cannot read.
// occurrences then works on that list: it notes which starts are overridden, expands the repeating
// events and leaves the noted starts out. Starts are compared as this computer's wall clock, so
// times written in different zones can be matched by plain equality. Each Occurrence points into
// the caller's event list, which must stay alive and unchanged while the occurrences are in use.
constexpr char colorProperty[] = "X-TIDEMARK-COLOR";
// A rule may take this many steps to reach the chosen day (a daily rule: over 27 years; a
// rule repeating every second is refused unless it starts near the day).
constexpr int maxRuleSteps = 10000;
// 255:59:59, or 921599 seconds: the longest time that parseTimeText accepts as well.
constexpr qint64 maxEventSeconds = 255 * 3600 + 59 * 60 + 59;

bool isCancelled(icalcomponent* c) {
    icalproperty* status = icalcomponent_get_first_property(c, ICAL_STATUS_PROPERTY);
    return status && icalproperty_get_status(status) == ICAL_STATUS_CANCELLED;
}

// The end of `event` (DTEND, or DTSTART + DURATION) as a length; false with `error`.
bool readLength(icalcomponent* c, Event& event, const QString& where, QString& error) {
    icalproperty* endProperty = icalcomponent_get_first_property(c, ICAL_DTEND_PROPERTY);
    icalproperty* durationProperty = icalcomponent_get_first_property(c, ICAL_DURATION_PROPERTY);
    qint64 seconds = 0;
    // DTEND wins when both properties are there. A timed event with neither keeps the length 0,
    // which is accepted.
    if (endProperty) {
        const icaltimetype end = icalproperty_get_dtend(endProperty);
        if (icaltime_is_null_time(end) || !ical_time::isValidDateTime(end)) {
            error = where + QStringLiteral("no valid DTEND");
            return false;
        }
        // No warning list is passed: an unknown zone is reported for the start, in readEvent.
        const ical_time::Zone zone =
            ical_time::zoneOf(event.calendar, endProperty, end, QString(), nullptr);
        // Both ends are wall-clock times, so local 23:00 to 07:00 gives 8 hours even on a night
        // when the clocks change.
        seconds = event.localStart.secsTo(ical_time::localWallClock(end, zone));
    } else if (durationProperty) {
        seconds = icaldurationtype_as_int(icalproperty_get_duration(durationProperty));
    } else if (event.allDay) {
        seconds = 24 * 3600; // a date without an end is that one day
    }
    // A negative DURATION ends up here too, not only a DTEND before the start.
    if (seconds < 0) {
        error = where + QStringLiteral("it ends before it starts");
        return false;
    }
    event.seconds = seconds;
    return true;
}

// Also sets fromTidemark, which hangs on the program's own colour property having a value. A bad
// value there is an error, while a colour name from elsewhere that is not known leaves the frame's
// default.
bool readColour(icalcomponent* c, Event& event, const QString& where, QString& error) {
    const QString color = xProperty(c, colorProperty);
    event.fromTidemark = !color.isEmpty();
    if (color.isEmpty()) {
        // Another program's colour, by its CSS name; a name CSS does not know is no colour.
        if (icalproperty* named = icalcomponent_get_first_property(c, ICAL_COLOR_PROPERTY))
            event.frame.color =
                css_color::colorOfName(QString::fromUtf8(icalproperty_get_color(named)))
                    .value_or(event.frame.color);
        return true;
    }
    const std::optional<quint32> value = interchange::parseColorText(color);
    if (!value) {
        error = where + QStringLiteral("bad %1 \"%2\"").arg(QLatin1String(colorProperty), color);
        return false;
    }
    event.frame.color = *value;
    return true;
}

// " (UID …, line N)": where the event with a problem stands in the text.
QString placeOf(const QString& uid, int line) {
    const QString id = uid.isEmpty() ? QStringLiteral("no UID") : QStringLiteral("UID ") + uid;
    return line > 0 ? QStringLiteral(" (%1, line %2)").arg(id).arg(line)
                    : QStringLiteral(" (%1)").arg(id);
}

// `line` is set when the problem is one property's line.
std::optional<Event> readEvent(icalcomponent* calendar, icalcomponent* c, QByteArrayView source,
                               QString& error, int& line, QStringList* warnings) {
    Event event;
    event.component = c;
    event.calendar = calendar;
    event.cancelled = isCancelled(c);
    event.uid = QString::fromUtf8(icalcomponent_get_uid(c));
    event.frame.item = QString::fromUtf8(icalcomponent_get_summary(c));
    event.frame.memo = QString::fromUtf8(icalcomponent_get_description(c));
    const QString where = QStringLiteral("event \"%1\": ").arg(event.frame.item);
    // This check comes before the properties are read: a dropped DTSTART would otherwise be
    // reported as merely missing, without the text that was wrong or its line.
    if (const auto unread = ical_read_errors::firstUnreadTimeValue(c)) {
        error = where + QStringLiteral("no valid %1 \"%2\"").arg(unread->property, unread->value);
        line = ical_read_errors::lineOf(source, unread->property.toUtf8(), unread->value.toUtf8());
        return std::nullopt;
    }
    icalproperty* startProperty = icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY);
    // A missing DTSTART becomes the null time, so the check below covers it too.
    event.start = startProperty ? icalproperty_get_dtstart(startProperty) : icaltime_null_time();
    if (icaltime_is_null_time(event.start) || !icaltime_is_valid_time(event.start) ||
        !ical_time::isValidDateTime(event.start)) {
        error = where + QStringLiteral("no valid DTSTART");
        return std::nullopt;
    }
    event.allDay = icaltime_is_date(event.start);
    event.zone =
        ical_time::zoneOf(calendar, startProperty, event.start, event.frame.item, warnings);
    event.localStart = ical_time::localWallClock(event.start, event.zone);
    // readLength needs calendar, localStart and allDay from above, and readColour sets the
    // fromTidemark that the next check reads, so this order must stay.
    if (!readLength(c, event, where, error) || !readColour(c, event, where, error))
        return std::nullopt;
    // Only events with the program's own colour property are held to this limit; a longer event
    // from elsewhere is passed on with its full length.
    if (event.fromTidemark && event.seconds > maxEventSeconds) {
        error = where + QStringLiteral("it lasts over 255 hours");
        return std::nullopt;
    }
    event.repeats = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY) ||
                    icalcomponent_get_first_property(c, ICAL_RDATE_PROPERTY);
    if (icalproperty* id = icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY)) {
        const icaltimetype replaced = icalproperty_get_recurrenceid(id);
        if (!ical_time::isValidDateTime(replaced)) {
            error = where + QStringLiteral("no valid RECURRENCE-ID");
            return std::nullopt;
        }
        event.isOverride = true;
        // Converted the same way as the starts that expand gives, because occurrences finds the
        // replaced start by equality.
        event.overrides = ical_time::localWallClock(
            replaced, ical_time::zoneOf(calendar, id, replaced, QString(), nullptr));
        // An override stands for one occurrence, so it is placed by its own localStart even if it
        // carries a rule.
        event.repeats = false;
    }
    return event;
}

// The local starts `event`'s rules and single dates give between `from` and `to`.
bool expand(const Event& event, const QDateTime& from, const QDateTime& to, QList<QDateTime>& out,
            QString& error) {
    // Rules run on the wall clock of the event's own zone, which is within a day of ours.
    const QDateTime wallFrom = from.addDays(-2);
    const QDateTime wallTo = to.addDays(2);
    // The two-day margins only bound the stepping; this is the exact test, after conversion to
    // local time, with both ends of the window included.
    auto take = [&](icaltimetype wall, const ical_time::Zone& zone) {
        const QDateTime local = ical_time::localWallClock(wall, zone);
        if (local >= from && local <= to)
            out.append(local);
    };
    // The event's own start counts even if no rule produces it. Where a rule does, the duplicate
    // goes further down.
    take(event.start, event.zone);
    icalcomponent* c = event.component;
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        if (rule.freq == ICAL_NO_RECURRENCE)
            continue;
        icaltimetype first = event.start;
        // Without a zone the rule steps in plain wall-clock time, and take converts each result by
        // itself. A daily 09:00 event so stays at 09:00 in its zone when the clocks change there.
        first.zone = nullptr;
        icalrecur_iterator* it = icalrecur_iterator_new(rule, first);
        if (it == nullptr)
            continue;
        // Without COUNT the iterator can jump to the window instead of stepping to it.
        if (rule.count == 0 && ical_time::asWritten(first) < wallFrom)
            icalrecur_iterator_set_start(it, ical_time::floatingTime(wallFrom, event.allDay));
        // A rule with COUNT has to be stepped from its first start, since the earlier dates use up
        // the count. With COUNT=12000 and a start 11000 days back, a daily rule is given up at
        // step 10001.
        int steps = 0;
        bool tooMany = false;
        for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t);
             t = icalrecur_iterator_next(it)) {
            // Dates come in ascending order, so the first one past the window ends the loop. This
            // is also what stops a rule without an end.
            if (!ical_time::isValidDateTime(t) || ical_time::asWritten(t) > wallTo)
                break;
            if (++steps > maxRuleSteps) {
                tooMany = true;
                break;
            }
            take(t, event.zone);
        }
        // Freed before the error return below, so that both ways out release the iterator.
        icalrecur_iterator_free(it);
        if (tooMany) {
            error = QStringLiteral("event \"%1\": its repetition rule takes over %2 steps to "
                                   "reach the day")
                        .arg(event.frame.item)
                        .arg(maxRuleSteps) +
                    placeOf(event.uid, 0);
            return false;
        }
    }
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
        // An RDATE may hold a period instead of a time; its start is then used.
        const icaltimetype t = icaltime_is_null_time(value.time) ? value.period.start : value.time;
        if (!icaltime_is_null_time(t) && ical_time::isValidDateTime(t))
            take(t, ical_time::zoneOf(event.calendar, p, t, QString(), nullptr));
    }
    // Exclusions are converted from their own zone, so an EXDATE of 08:00 UTC matches a start
    // written as 09:00 in a zone one hour ahead.
    QSet<QDateTime> excluded;
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype t = icalproperty_get_exdate(p);
        if (ical_time::isValidDateTime(t))
            excluded.insert(ical_time::localWallClock(
                t, ical_time::zoneOf(event.calendar, p, t, QString(), nullptr)));
    }
    // std::unique drops only neighbouring equals, so the list must be sorted first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    // In an all-day event, an excluded date also removes a start later on that date, which an
    // RDATE with a time can give.
    out.removeIf([&](const QDateTime& start) {
        return excluded.contains(start) ||
               (event.allDay &&
                excluded.contains(QDateTime(start.date(), QTime(0, 0), QTimeZone::utc())));
    });
    return true;
}

} // namespace

// libical keeps X- properties under one kind, so the name is compared here. A property without a
// value looks like a missing one to the caller.
QString xProperty(icalcomponent* component, const char* name) {
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
        const char* x = icalproperty_get_x_name(p);
        if (x && qstricmp(x, name) == 0)
            return QString::fromUtf8(icalproperty_get_x(p));
    }
    return QString();
}

std::optional<QList<Event>> readEvents(const QList<icalcomponent*>& calendars,
                                       QByteArrayView source, QString& error,
                                       QStringList* warnings) {
    QList<Event> events;
    for (icalcomponent* calendar : calendars)
        for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             c; c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            int line = 0;
            std::optional<Event> event = readEvent(calendar, c, source, error, line, warnings);
            if (!event) {
                const QString uid = QString::fromUtf8(icalcomponent_get_uid(c));
                // When no single property is to blame, the event's UID line is the place to show.
                // If that is not found either, line stays 0 and placeOf leaves it out.
                if (line == 0 && !uid.isEmpty())
                    line = ical_read_errors::lineOf(source, "UID", uid.toUtf8());
                error += placeOf(uid, line);
                return std::nullopt;
            }
            // Cancelled events are kept in the list, because a cancelled override still has to
            // remove the occurrence it replaces.
            events.append(*event);
        }
    return events;
}

std::optional<QList<Occurrence>> occurrences(const QList<Event>& events, const QDateTime& from,
                                             const QDateTime& to, QString& error) {
    // The occurrences that an override (cancelled or not) replaces, by UID.
    QHash<QString, QSet<QDateTime>> overridden;
    // Gathered over the whole list beforehand, since an override may stand before or after the
    // event it changes.
    for (const Event& event : events)
        if (event.isOverride)
            overridden[event.uid].insert(event.overrides);
    QList<Occurrence> out;
    for (const Event& event : events) {
        // A cancelled override has done its work above; it only adds no start of its own.
        if (event.cancelled)
            continue;
        if (!event.repeats) {
            if (event.localStart >= from && event.localStart <= to)
                out.append({event.localStart, &event});
            continue;
        }
        QList<QDateTime> starts;
        if (!expand(event, from, to, starts, error))
            return std::nullopt;
        const QSet<QDateTime> replaced = overridden.value(event.uid);
        // If a 09:00 occurrence was moved to 11:00, the 09:00 start is dropped here and the
        // override adds 11:00 through the branch for single events.
        for (const QDateTime& start : starts)
            if (!replaced.contains(start))
                out.append({start, &event});
    }
    return out;
}

} // namespace ical_events
