/*
 * Turns a day's frames into iCalendar text and back, with libical building and parsing the
 * component tree. encode puts one event per frame into a calendar and returns its text. decode
 * first checks the raw bytes, then parses them, checks the time zones, and only then turns events
 * into frames, sorts them and keeps those of one date. That order matters, because each check
 * bounds the work of the step after it. Both directions calculate in wall-clock time labelled as
 * UTC, and a Component owns the tree that the raw libical pointers point into.
 */
#include "day_ical.h"

#include <QStringDecoder>
#include <QTimeZone>
#include <QUuid>

#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace day_ical {

namespace {

// encode writes these two names and decode looks them up, so a changed name would lose the colours
// or titles of calendars written before.
constexpr char colorProperty[] = "X-TIDEMARK-COLOR";
constexpr char titleProperty[] = "X-WR-CALNAME";

// icalcomponent_free also frees the children and properties, so only the root of a tree may be
// held in a Component. A child held in one as well would be freed twice.
struct ComponentDeleter {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// Wall-clock date-times are carried as UTC QDateTimes so that adding seconds never meets a
// daylight-saving jump.
icaltimetype floatingTime(const QDateTime& wall) {
    // The null time has no zone, and none is set here. libical then writes the time without a Z or
    // a TZID, which makes it a floating time.
    icaltimetype t = icaltime_null_time();
    t.year = wall.date().year();
    t.month = wall.date().month();
    t.day = wall.date().day();
    t.hour = wall.time().hour();
    t.minute = wall.time().minute();
    t.second = wall.time().second();
    t.is_date = 0;
    return t;
}

// The reverse of floatingTime, for three kinds of value. A date becomes midnight, a floating time
// keeps its digits, and a time in UTC or in a zone is converted to this computer's local time.
QDateTime wallClockOf(icaltimetype t) {
    if (icaltime_is_date(t))
        return QDateTime(QDate(t.year, t.month, t.day), QTime(0, 0), QTimeZone::utc());
    if (t.zone == nullptr && !icaltime_is_utc(t))
        return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second),
                         QTimeZone::utc());
    const icaltimezone* zone = t.zone ? t.zone : icaltimezone_get_utc_timezone();
    // Goes through the absolute time and then relabels the local digits as UTC. On a computer two
    // hours ahead of UTC, 12:00 UTC becomes 14:00 local time and is returned as 14:00 labelled
    // UTC.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(
        qint64(icaltime_as_timet_with_zone(t, zone)), QTimeZone::systemTimeZone());
    return QDateTime(local.date(), local.time(), QTimeZone::utc());
}

// libical copies the text, so the temporary UTF-8 bytes may go at the end of the statement. The
// component takes ownership of the property.
void addXProperty(icalcomponent* component, const char* name, const QString& value) {
    icalproperty* property = icalproperty_new_x(value.toUtf8().constData());
    icalproperty_set_x_name(property, name);
    icalcomponent_add_property(component, property);
}

// Returns the first match, compared without regard to case, or a null string when there is none.
// The search moves the component's own property cursor, so it must not run inside another loop
// over the same component's properties.
QString xProperty(icalcomponent* component, const char* name) {
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
        const char* x = icalproperty_get_x_name(p);
        if (x && qstricmp(x, name) == 0)
            return QString::fromUtf8(icalproperty_get_x(p));
    }
    return QString();
}

// Same frame on the same day, same UID: a calendar that imports the file twice updates
// the events instead of doubling them.
QString uidOf(const DaySchedule& day, QDate date, qsizetype index) {
    // The key holds date, index, start and item. A new memo, colour or duration keeps the UID,
    // while a frame that moves to another index gets a new one. The index also keeps two equal
    // frames apart. A version 5 UUID depends on its input alone, so any change to how the key is
    // built changes every UID.
    const DayFrame& frame = day.frames[index];
    const QString key = date.toString(Qt::ISODate) + QLatin1Char('/') + QString::number(index) +
                        QLatin1Char('/') + interchange::timeText(frame.start) + frame.item;
    const QUuid uuid = QUuid::createUuidV5(QUuid(), key);
    return uuid.toString(QUuid::WithoutBraces) + QStringLiteral("@tidemark");
}

// The frame holds only a time of day, so the full start is kept beside it for choosing the date
// and for sorting.
struct Event {
    QDateTime start;
    DayFrame frame;
};

// Bounds that keep a hostile calendar from taking the parser's stack or hours of time:
// components nested deeper than any real calendar, and more of them than 16 MiB of events
// would need.
constexpr int maxNesting = 16;
// Counted over the whole text, closed components included, whereas maxNesting limits only those
// open at the same time.
constexpr int maxComponents = 100000;
// Applies to each part of a time zone on its own, not to the zone as a whole.
constexpr int maxRdatesPerObservance = 1000;

// Checks the BEGIN/END structure before libical builds (and later frees, recursively)
// the tree.
bool checkStructure(QByteArrayView text, QString& error) {
    // Looks only at how lines begin, without regard to case. Sixteen open components pass and a
    // seventeenth BEGIN is refused. Missing END lines are no error here.
    int depth = 0;
    int count = 0;
    qsizetype lineStart = 0;
    while (lineStart < text.size()) {
        qsizetype end = text.indexOf('\n', lineStart);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(lineStart, end - lineStart);
        lineStart = end + 1;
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
            // The test for depth > 0 keeps stray END lines from pushing the depth below zero,
            // which would let later components nest deeper than the limit.
            --depth;
        }
    }
    return true;
}

// libical ends its rule arrays with ICAL_RECURRENCE_ARRAY_MAX. In the first place it means no
// value, in the second exactly one: BYHOUR=2 passes and BYHOUR=2,3 does not.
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
        icalproperty* id = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
        const QString where = QStringLiteral("time zone \"%1\": ")
                                  .arg(QString::fromUtf8(id ? icalproperty_get_tzid(id) : ""));
        // The three nested loops each use the cursor of a different component (calendar, zone,
        // part), so they do not disturb one another.
        for (icalcomponent* part = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT);
             part; part = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
            for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); p;
                 p = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
                const icalrecurrencetype rule = icalproperty_get_rrule(p);
                // An interval below one is refused as well, since such a rule could not step
                // forward from year to year.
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

// A real calendar date (no month 13, no year 0) and, for a date-time, a real time.
bool isValidDateTime(icaltimetype t) {
    // Refuses days such as 30 February too. A value that is only a date has no time to test.
    if (!QDate::isValid(t.year, t.month, t.day))
        return false;
    return icaltime_is_date(t) || QTime::isValid(t.hour, t.minute, qMin(t.second, 59));
}

} // namespace

QByteArray encode(const DaySchedule& day, QDate date, const QDateTime& stamp) {
    // Owns the whole tree: properties and events added to it are freed with it when the function
    // returns.
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Orbelin//Tidemark tdmk//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    if (!day.title.isEmpty())
        addXProperty(calendar.get(), titleProperty, day.title);

    const icaltimetype dtstamp = icaltime_from_timet_with_zone(time_t(stamp.toSecsSinceEpoch()), 0,
                                                               icaltimezone_get_utc_timezone());
    // Adding seconds to midnight carries over into the next day. A frame from 23:30 that lasts one
    // hour gets a DTEND of 00:30 on the following date.
    const QDateTime midnight(date, QTime(0, 0), QTimeZone::utc());
    for (qsizetype i = 0; i < day.frames.size(); ++i) {
        const DayFrame& frame = day.frames[i];
        const QDateTime start = midnight.addSecs(frame.start.totalSeconds());
        const QDateTime end = start.addSecs(frame.duration.totalSeconds());
        icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(event,
                                   icalproperty_new_uid(uidOf(day, date, i).toUtf8().constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(dtstamp));
        icalcomponent_add_property(event, icalproperty_new_dtstart(floatingTime(start)));
        icalcomponent_add_property(event, icalproperty_new_dtend(floatingTime(end)));
        icalcomponent_add_property(event,
                                   icalproperty_new_summary(frame.item.toUtf8().constData()));
        if (!frame.memo.isEmpty())
            icalcomponent_add_property(
                event, icalproperty_new_description(frame.memo.toUtf8().constData()));
        addXProperty(event, colorProperty, interchange::colorText(frame.color));
        // From here on the calendar owns the event, which is why a plain pointer is enough for it.
        icalcomponent_add_component(calendar.get(), event);
    }
    // The _r form returns a buffer that belongs to the caller. It is copied into the QByteArray
    // before it is freed.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray bytes(text);
    std::free(text);
    return bytes;
}

std::optional<DaySchedule> decode(QByteArrayView bytes, std::optional<QDate> date, QString& error) {
    // Stateless makes a sequence cut off at the end of the text an error, instead of keeping it
    // for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The text itself is not used. Converting the result to a QString is what runs the decoder, so
    // hasError() means something only after this line.
    const QString checked = decoder.decode(bytes);
    // A zero byte is valid UTF-8, but it would end the C string given to libical and silently drop
    // the rest of the calendar.
    if (decoder.hasError() || bytes.contains('\0')) {
        error = QStringLiteral("the text is not UTF-8");
        return std::nullopt;
    }
    if (!checkStructure(bytes, error))
        return std::nullopt;
    const QByteArray text = bytes.toByteArray(); // zero-terminated for the parser
    // With several components at the top level libical returns an XROOT that holds them, so both
    // kinds of root are accepted and the calendars are gathered from either.
    Component root(icalparser_parse_string(text.constData()));
    if (!root || (icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT &&
                  icalcomponent_isa(root.get()) != ICAL_XROOT_COMPONENT)) {
        error = QStringLiteral("it is not an iCalendar calendar (no BEGIN:VCALENDAR)");
        return std::nullopt;
    }
    // These pointers are borrowed from the tree that `root` owns.
    QList<icalcomponent*> calendars;
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT)
        calendars.append(root.get());
    else
        for (icalcomponent* c =
                 icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
             c; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.append(c);

    // Every calendar's zones are checked before the first event is read, because wallClockOf makes
    // libical expand the rules of a zone.
    for (icalcomponent* calendar : calendars)
        if (!checkTimeZones(calendar, error))
            return std::nullopt;

    DaySchedule day;
    QList<Event> events;
    for (icalcomponent* calendar : calendars) {
        // With several calendars the first title that is not empty wins.
        if (day.title.isEmpty())
            day.title = xProperty(calendar, titleProperty);
        // Each VEVENT gives one frame, at its own DTSTART. A bad event rejects the whole text even
        // if it lies on another day than `date`, because the date is applied only after this loop.
        for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             c; c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            const QString summary = QString::fromUtf8(icalcomponent_get_summary(c));
            const QString where = QStringLiteral("event \"%1\": ").arg(summary);
            const icaltimetype dtstart = icalcomponent_get_dtstart(c);
            if (icaltime_is_null_time(dtstart) || !icaltime_is_valid_time(dtstart) ||
                !isValidDateTime(dtstart)) {
                error = where + QStringLiteral("no valid DTSTART");
                return std::nullopt;
            }
            const QDateTime start = wallClockOf(dtstart);
            // libical works the end out from DTSTART and DURATION when there is no DTEND, so a
            // null time here means that both are missing.
            const icaltimetype dtend = icalcomponent_get_dtend(c);
            if (!icaltime_is_null_time(dtend) && !isValidDateTime(dtend)) {
                error = where + QStringLiteral("no valid DTEND");
                return std::nullopt;
            }
            // Without DTEND or DURATION an event lasts no time, or one day for a date.
            QDateTime end = icaltime_is_null_time(dtend)
                                ? (icaltime_is_date(dtstart) ? start.addDays(1) : start)
                                : wallClockOf(dtend);
            const qint64 seconds = start.secsTo(end);
            // The hours must fit into a quint8, so the longest duration is 255:59:59, or 921599
            // seconds. The casts below rely on this limit.
            if (seconds < 0 || seconds > 255 * 3600 + 59 * 60 + 59) {
                error = where + QStringLiteral("it ends before it starts or lasts over 255 hours");
                return std::nullopt;
            }
            Event event;
            event.start = start;
            const QTime startTime = start.time();
            event.frame.start = ScheduleTime(quint8(startTime.hour()), quint8(startTime.minute()),
                                             quint8(startTime.second()));
            // For 5400 seconds this gives 5400 / 3600 = 1 hour, 90 % 60 = 30 minutes and 0
            // seconds.
            event.frame.duration = ScheduleTime(quint8(seconds / 3600), quint8(seconds / 60 % 60),
                                                quint8(seconds % 60));
            event.frame.item = summary;
            event.frame.memo = QString::fromUtf8(icalcomponent_get_description(c));
            const QString color = xProperty(c, colorProperty);
            // An event without the property keeps the default colour of a frame; a value that
            // cannot be parsed is an error.
            if (!color.isEmpty()) {
                const std::optional<quint32> value = interchange::parseColorText(color);
                if (!value) {
                    error =
                        where +
                        QStringLiteral("bad %1 \"%2\"").arg(QLatin1String(colorProperty), color);
                    return std::nullopt;
                }
                event.frame.color = *value;
            }
            events.append(event);
        }
    }
    if (events.isEmpty()) {
        error = QStringLiteral("the calendar holds no events");
        return std::nullopt;
    }
    // The list is not empty here, so first() is valid. Its date becomes the chosen one if all the
    // other events agree with it.
    if (!date) {
        date = events.first().start.date();
        for (const Event& event : events)
            if (event.start.date() != *date) {
                error = QStringLiteral("the calendar holds events on several days; choose one "
                                       "with --date");
                return std::nullopt;
            }
    }
    // The stable sort leaves events that start at the same moment in the order of the text.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.start < b.start; });
    // Only the start decides: an event that began the evening before and runs past midnight into
    // `date` is left out.
    for (const Event& event : events)
        if (event.start.date() == *date)
            day.frames.append(event.frame);
    if (day.frames.isEmpty()) {
        error =
            QStringLiteral("the calendar holds no events on %1").arg(date->toString(Qt::ISODate));
        return std::nullopt;
    }
    return day;
}

} // namespace day_ical
