// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_ical.h"

#include "css_color.h"
#include "event_uid.h"
#include "ical_events.h"
#include "ical_time.h"

#include <QStringDecoder>
#include <QTimeZone>

#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace day_ical {

namespace {

constexpr char colorProperty[] = "X-TIDEMARK-COLOR";
constexpr char titleProperty[] = "X-WR-CALNAME";

// Freeing a component frees the properties and components added to it as well. Only the root of a
// tree may therefore be held by a Component; whatever is added to a parent stays a plain pointer.
struct ComponentDeleter {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// libical copies the UTF-8 text, so the temporary may go at the end of the statement. After the
// last call the component owns the property.
void addXProperty(icalcomponent* component, const char* name, const QString& value) {
    icalproperty* property = icalproperty_new_x(value.toUtf8().constData());
    icalproperty_set_x_name(property, name);
    icalcomponent_add_property(component, property);
}

// Bounds that keep a hostile calendar from taking the parser's stack or hours of time:
// components nested deeper than any real calendar, and more of them than 16 MiB of events
// would need.
constexpr int maxNesting = 16;
constexpr int maxComponents = 100000;
constexpr int maxRdatesPerObservance = 1000;

// Checks the BEGIN/END structure before libical builds (and later frees, recursively)
// the tree.
bool checkStructure(QByteArrayView text, QString& error) {
    // `depth` follows the open components and falls again at each END, while `count` is the
    // running total and never falls. A hundred events side by side in one calendar reach depth 2
    // but count 101.
    int depth = 0;
    int count = 0;
    qsizetype lineStart = 0;
    while (lineStart < text.size()) {
        qsizetype end = text.indexOf('\n', lineStart);
        // The last line may lack its line break; it then runs to the end of the text.
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(lineStart, end - lineStart);
        lineStart = end + 1;
        // Only the start of the line is compared, in any case, so the carriage return that a CRLF
        // file leaves at the end of `line` does not matter.
        if (line.size() >= 6 && qstrnicmp(line.data(), "BEGIN:", 6) == 0) {
            if (++depth > maxNesting) {
                error = QStringLiteral("components are nested deeper than %1").arg(maxNesting);
                return false;
            }
            if (++count > maxComponents) {
                error = QStringLiteral("the calendar holds over %1 components").arg(maxComponents);
                return false;
            }
        } else if (line.size() >= 4 && qstrnicmp(line.data(), "END:", 4) == 0 && depth > 0) {
            // An END without an open BEGIN is passed over. Were `depth` to fall below zero, later
            // components could nest deeper than the limit before being noticed.
            --depth;
        }
    }
    return true;
}

// libical ends its by-lists with ICAL_RECURRENCE_ARRAY_MAX. In the first place it means an empty
// list, in the second a list of one value: {2, MAX} passes and {2, 3, MAX} does not.
bool singleOrNone(const short* values) {
    return values[0] == ICAL_RECURRENCE_ARRAY_MAX || values[1] == ICAL_RECURRENCE_ARRAY_MAX;
}

// libical expands a time zone's rules from their first year to the year of the time it
// converts: only yearly rules of the usual form (one change a year, at one time of day)
// and a bounded number of single dates keep that work small.
bool checkTimeZones(icalcomponent* calendar, QString& error) {
    for (icalcomponent* zone =
             icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT);
         zone; zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        // A zone without a TZID is still checked; the message then shows an empty name.
        icalproperty* id = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
        const QString where = QStringLiteral("time zone \"%1\": ")
                                  .arg(QString::fromUtf8(id ? icalproperty_get_tzid(id) : ""));
        // The parts are the zone's STANDARD and DAYLIGHT observances, each with its own rules and
        // dates. The first offence ends the check for the whole calendar.
        for (icalcomponent* part = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT);
             part; part = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
            for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); p;
                 p = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
                const icalrecurrencetype rule = icalproperty_get_rrule(p);
                if (rule.freq != ICAL_YEARLY_RECURRENCE || rule.interval < 1 ||
                    !singleOrNone(rule.by_hour) || !singleOrNone(rule.by_minute) ||
                    !singleOrNone(rule.by_second)) {
                    error =
                        where + QStringLiteral("a rule that is not a yearly change (%1)")
                                    .arg(QString::fromUtf8(icalproperty_get_value_as_string(p)));
                    return false;
                }
            }
            if (icalcomponent_count_properties(part, ICAL_RDATE_PROPERTY) >
                maxRdatesPerObservance) {
                error = where + QStringLiteral("over %1 single dates").arg(maxRdatesPerObservance);
                return false;
            }
        }
    }
    return true;
}

// Without --date: the day the single events start on; with none, the first day a repeating
// event starts.
std::optional<QDate> dayOfEvents(const QList<ical_events::Event>& events, QString& error) {
    // Single events decide the day and must agree on it, while repeating ones only offer their
    // earliest start as a fallback. Cancelled events count for neither.
    std::optional<QDate> single;
    std::optional<QDate> repeating;
    bool any = false;
    for (const ical_events::Event& event : events) {
        if (event.cancelled)
            continue;
        any = true;
        const QDate date = event.localStart.date();
        if (event.repeats) {
            if (!repeating || date < *repeating)
                repeating = date;
        } else if (!event.isOverride) {
            // Two single events on the same date pass; one on 3 May and one on 4 May leave the
            // choice to the caller.
            if (single && *single != date) {
                error = QStringLiteral(
                    "the calendar holds events on several days; choose one with --date");
                return std::nullopt;
            }
            single = date;
        }
    }
    if (!any) {
        error = QStringLiteral("the calendar holds no events");
        return std::nullopt;
    }
    // A single event on 5 May wins over a weekly one that began on 1 January, even though the
    // weekly one starts earlier.
    return single ? single : repeating;
}

} // namespace

namespace {

// `withTitle`: the title belongs to a calendar file; a calendar object on a server is one
// event of a calendar that has its own name.
Component newCalendar(const DaySchedule& day, bool withTitle) {
    // The caller owns the returned calendar, and with it everything that is added later.
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Orbelin//Tidemark tdmk//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    if (withTitle && !day.title.isEmpty())
        addXProperty(calendar.get(), titleProperty, day.title);
    return calendar;
}

QByteArray textOf(icalcomponent* calendar) {
    char* text = icalcomponent_as_ical_string_r(calendar);
    // The _r form of the libical call hands its buffer to the caller. The bytes are copied into
    // the QByteArray first, since the buffer is gone after the free.
    QByteArray bytes(text);
    std::free(text);
    return bytes;
}

// A display alarm `minutes` before the end of the event, as the program rings them.
icalcomponent* newAlarm(const DayFrame& frame, int minutes) {
    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(alarm,
                               icalproperty_new_description(frame.item.toUtf8().constData()));
    // A negative trigger lies before its reference point: 5 minutes become -300 seconds. Without
    // RELATED=END it would be counted from the start of the event, which is the default in
    // iCalendar.
    icalproperty* trigger = icalproperty_new_trigger(icaltriggertype_from_int(-minutes * 60));
    icalproperty_add_parameter(trigger, icalparameter_new_related(ICAL_RELATED_END));
    icalcomponent_add_property(alarm, trigger);
    return alarm;
}

icalcomponent* newEvent(const DaySchedule& day, QDate date, qsizetype i, icaltimetype dtstamp,
                        const QList<int>& alarmMinutes, const QString& userPart) {
    const DayFrame& frame = day.frames[i];
    // UTC serves here only as a clock without daylight saving changes, so that adding seconds
    // gives plain clock time. A frame at 23:00 lasting 1:30 ends at 00:30 on the next date. No
    // zone is meant for the output: the times are written as floating.
    const QDateTime start =
        QDateTime(date, QTime(0, 0), QTimeZone::utc()).addSecs(frame.start.totalSeconds());
    const QDateTime end = start.addSecs(frame.duration.totalSeconds());
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(
        event, icalproperty_new_uid(event_uid::uidOf(day, date, i, userPart).toUtf8().constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(dtstamp));
    icalcomponent_add_property(event, icalproperty_new_dtstart(ical_time::floatingTime(start)));
    icalcomponent_add_property(event, icalproperty_new_dtend(ical_time::floatingTime(end)));
    icalcomponent_add_property(event, icalproperty_new_summary(frame.item.toUtf8().constData()));
    if (!frame.memo.isEmpty())
        icalcomponent_add_property(event,
                                   icalproperty_new_description(frame.memo.toUtf8().constData()));
    addXProperty(event, colorProperty, interchange::colorText(frame.color));
    // For other programs, which know colours by their CSS names only.
    icalcomponent_add_property(
        event, icalproperty_new_color(css_color::nearestName(frame.color).toUtf8().constData()));
    // Each alarm is a new component that the event owns from here on, as the event is owned by the
    // calendar it is added to.
    for (const int minutes : alarmMinutes)
        icalcomponent_add_component(event, newAlarm(frame, minutes));
    return event;
}

// The seconds since the epoch do not depend on the zone `stamp` is expressed in, so DTSTAMP names
// the same instant in UTC. Fractions of a second are dropped.
icaltimetype stampOf(const QDateTime& stamp) {
    return icaltime_from_timet_with_zone(time_t(stamp.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

} // namespace

QByteArray encode(const DaySchedule& day, QDate date, const QDateTime& stamp) {
    Component calendar = newCalendar(day, true);
    // All frames share one calendar here, without alarms and with an empty user part in their
    // UIDs.
    for (qsizetype i = 0; i < day.frames.size(); ++i)
        icalcomponent_add_component(calendar.get(),
                                    newEvent(day, date, i, stampOf(stamp), {}, QString()));
    return textOf(calendar.get());
}

QList<EventObject> encodeEach(const DaySchedule& day, QDate date, const QDateTime& stamp,
                              const QList<int>& alarmMinutes, const QString& userPart) {
    QList<EventObject> objects;
    for (qsizetype i = 0; i < day.frames.size(); ++i) {
        // The calendar lives for one round of the loop; its text is copied out before it is freed
        // with its event.
        Component calendar = newCalendar(day, false);
        icalcomponent_add_component(calendar.get(),
                                    newEvent(day, date, i, stampOf(stamp), alarmMinutes, userPart));
        // The UID is computed from the same arguments newEvent gets, so that `uid` names the event
        // inside `data`. Change one call and the other must follow.
        objects.append({event_uid::uidOf(day, date, i, userPart), textOf(calendar.get())});
    }
    return objects;
}

std::optional<DaySchedule> decode(QByteArrayView bytes, std::optional<QDate> date, QString& error,
                                  QStringList* warnings, const DecodeOptions& options) {
    // Stateless makes a multi-byte sequence broken off at the end of the input an error, instead
    // of a rest kept for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works only when its result is turned into a string, so this conversion must stay
    // before hasError() although the string itself is not used further.
    const QString checked = decoder.decode(bytes);
    // A NUL is valid UTF-8, but it would end the zero-terminated text early and the parser would
    // miss whatever follows.
    if (decoder.hasError() || bytes.contains('\0')) {
        error = QStringLiteral("the text is not UTF-8");
        return std::nullopt;
    }
    // This has to come before the parser runs, which builds the tree that the nesting and count
    // limits are there to bound.
    if (!checkStructure(bytes, error))
        return std::nullopt;
    const QByteArray text = bytes.toByteArray(); // zero-terminated for the parser
    Component root(icalparser_parse_string(text.constData()));
    // For a text with several calendars one after the other libical returns an XROOT component
    // holding them; both forms are taken.
    if (!root || (icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT &&
                  icalcomponent_isa(root.get()) != ICAL_XROOT_COMPONENT)) {
        error = QStringLiteral("it is not an iCalendar calendar (no BEGIN:VCALENDAR)");
        return std::nullopt;
    }
    // These pointers are borrowed from `root`, which must outlive the list.
    QList<icalcomponent*> calendars;
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT)
        calendars.append(root.get());
    else
        for (icalcomponent* c =
                 icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
             c; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.append(c);

    DaySchedule day;
    for (icalcomponent* calendar : calendars) {
        // The zones are checked before any event is read, because reading events may convert times
        // and so expand the zones' rules.
        if (!checkTimeZones(calendar, error))
            return std::nullopt;
        // With several calendars the first title that is not empty is kept.
        if (day.title.isEmpty())
            day.title = ical_events::xProperty(calendar, titleProperty);
    }
    const std::optional<QList<ical_events::Event>> events =
        ical_events::readEvents(calendars, bytes, error, warnings);
    if (!events)
        return std::nullopt;
    // A date given by the caller is used as it is, even when the events lie on several days.
    if (!date)
        date = dayOfEvents(*events, error);
    if (!date)
        return std::nullopt;

    // The day runs from its midnight up to, but not including, the next one. UTC again stands for
    // plain clock time, so a day always has 24 hours.
    const QDateTime dayStart(*date, QTime(0, 0), QTimeZone::utc());
    const QDateTime dayEnd = dayStart.addDays(1);
    // An event that began before the day may still reach into it, so the search starts earlier by
    // the longest duration. If that is 3 hours, it starts at 21:00 the evening before and finds an
    // event from 22:00 to 01:00.
    qint64 longest = 0;
    for (const ical_events::Event& event : *events)
        longest = std::max(longest, event.seconds);
    const std::optional<QList<ical_events::Occurrence>> occurrences =
        ical_events::occurrences(*events, dayStart.addSecs(-longest), dayEnd, error);
    if (!occurrences)
        return std::nullopt;

    struct Placed {
        QDateTime start;
        DayFrame frame;
        QString origin;
    };
    QList<Placed> frames;
    for (const ical_events::Occurrence& occurrence : *occurrences) {
        const ical_events::Event& event = *occurrence.event;
        // Length counts as well as the all-day mark: a timed event from 08:00 to 08:00 the next
        // day is also treated as whole days. Tidemark's own frames are exempt from the filter, so
        // a 24-hour frame stays.
        const bool wholeDays = event.allDay || event.seconds >= 24 * 3600;
        if (options.timedOnly && !event.fromTidemark && wholeDays)
            continue;
        QDateTime start = occurrence.start;
        QDateTime end = start.addSecs(event.seconds);
        if (event.fromTidemark) {
            // A frame of a day written by tdmk: that day's plan, which may wrap past midnight.
            if (start.date() != *date)
                continue;
        } else {
            // The comparisons are strict, so an event that ends at 00:00 of the day or starts at
            // the next midnight does not touch it. An event without length at 00:00 would fail the
            // first test, as its end is not after the start of the day; the second test admits it.
            const bool touches = (start < dayEnd && end > dayStart) ||
                                 (start == end && start >= dayStart && start < dayEnd);
            if (!touches)
                continue;
            // Another calendar's event is cut to the chosen day: an all-day or multi-day
            // event covers it whole, one that crosses midnight keeps its part of the day.
            start = std::max(start, dayStart);
            // For an event from 23:00 to 01:00, the first day gets 23:00 with one hour and the
            // second day 00:00 with one hour.
            end = std::min(end, dayEnd);
        }
        // Item, colour and memo come from the event; start and duration are set anew for this
        // occurrence.
        DayFrame frame = event.frame;
        const QTime time = start.time();
        // The length is taken after the cut: 5400 seconds become 1:30:00, and an event that covers
        // the day gives 86400 seconds, kept as 24:00:00 rather than wrapping to zero.
        const qint64 seconds = start.secsTo(end);
        frame.start =
            ScheduleTime(quint8(time.hour()), quint8(time.minute()), quint8(time.second()));
        frame.duration =
            ScheduleTime(quint8(seconds / 3600), quint8(seconds / 60 % 60), quint8(seconds % 60));
        frames.append({start, frame,
                       QStringLiteral("event \"%1\" (UID %2)").arg(event.frame.item, event.uid)});
    }
    // The sort is stable, so events with the same start keep the order in which the occurrences
    // were listed.
    std::stable_sort(frames.begin(), frames.end(),
                     [](const Placed& a, const Placed& b) { return a.start < b.start; });
    // Frame and origin are appended in pairs after sorting, because frameLabel finds the origin by
    // the index of the frame.
    for (const Placed& entry : frames) {
        day.frames.append(entry.frame);
        day.origins.append(entry.origin);
    }
    // This is also reached when events exist but `timedOnly` or the day's bounds left none of them
    // over.
    if (day.frames.isEmpty() && !options.emptyDayAllowed) {
        error =
            QStringLiteral("the calendar holds no events on %1").arg(date->toString(Qt::ISODate));
        return std::nullopt;
    }
    return day;
}

} // namespace day_ical
