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

constexpr char colorProperty[] = "X-TIDEMARK-COLOR";
constexpr char titleProperty[] = "X-WR-CALNAME";

struct ComponentDeleter {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// Wall-clock date-times are carried as UTC QDateTimes so that adding seconds never meets a
// daylight-saving jump.
icaltimetype floatingTime(const QDateTime& wall) {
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

QDateTime wallClockOf(icaltimetype t) {
    if (icaltime_is_date(t))
        return QDateTime(QDate(t.year, t.month, t.day), QTime(0, 0), QTimeZone::utc());
    if (t.zone == nullptr && !icaltime_is_utc(t))
        return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second),
                         QTimeZone::utc());
    const icaltimezone* zone = t.zone ? t.zone : icaltimezone_get_utc_timezone();
    const QDateTime local = QDateTime::fromSecsSinceEpoch(
        qint64(icaltime_as_timet_with_zone(t, zone)), QTimeZone::systemTimeZone());
    return QDateTime(local.date(), local.time(), QTimeZone::utc());
}

void addXProperty(icalcomponent* component, const char* name, const QString& value) {
    icalproperty* property = icalproperty_new_x(value.toUtf8().constData());
    icalproperty_set_x_name(property, name);
    icalcomponent_add_property(component, property);
}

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
    const DayFrame& frame = day.frames[index];
    const QString key = date.toString(Qt::ISODate) + QLatin1Char('/') + QString::number(index) +
                        QLatin1Char('/') + interchange::timeText(frame.start) + frame.item;
    const QUuid uuid = QUuid::createUuidV5(QUuid(), key);
    return uuid.toString(QUuid::WithoutBraces) + QStringLiteral("@tidemark");
}

struct Event {
    QDateTime start;
    DayFrame frame;
};

} // namespace

QByteArray encode(const DaySchedule& day, QDate date, const QDateTime& stamp) {
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Orbelin//Tidemark tdmk//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    if (!day.title.isEmpty())
        addXProperty(calendar.get(), titleProperty, day.title);

    const icaltimetype dtstamp = icaltime_from_timet_with_zone(time_t(stamp.toSecsSinceEpoch()), 0,
                                                               icaltimezone_get_utc_timezone());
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
        icalcomponent_add_component(calendar.get(), event);
    }
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray bytes(text);
    std::free(text);
    return bytes;
}

std::optional<DaySchedule> decode(QByteArrayView bytes, std::optional<QDate> date, QString& error) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString checked = decoder.decode(bytes);
    if (decoder.hasError() || bytes.contains('\0')) {
        error = QStringLiteral("the text is not UTF-8");
        return std::nullopt;
    }
    const QByteArray text = bytes.toByteArray(); // zero-terminated for the parser
    Component root(icalparser_parse_string(text.constData()));
    if (!root || (icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT &&
                  icalcomponent_isa(root.get()) != ICAL_XROOT_COMPONENT)) {
        error = QStringLiteral("it is not an iCalendar calendar (no BEGIN:VCALENDAR)");
        return std::nullopt;
    }
    QList<icalcomponent*> calendars;
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT)
        calendars.append(root.get());
    else
        for (icalcomponent* c =
                 icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
             c; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.append(c);

    DaySchedule day;
    QList<Event> events;
    for (icalcomponent* calendar : calendars) {
        if (day.title.isEmpty())
            day.title = xProperty(calendar, titleProperty);
        for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             c; c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            const QString summary = QString::fromUtf8(icalcomponent_get_summary(c));
            const QString where = QStringLiteral("event \"%1\": ").arg(summary);
            const icaltimetype dtstart = icalcomponent_get_dtstart(c);
            if (icaltime_is_null_time(dtstart) || !icaltime_is_valid_time(dtstart)) {
                error = where + QStringLiteral("no valid DTSTART");
                return std::nullopt;
            }
            const QDateTime start = wallClockOf(dtstart);
            const icaltimetype dtend = icalcomponent_get_dtend(c);
            // Without DTEND or DURATION an event lasts no time, or one day for a date.
            QDateTime end = icaltime_is_null_time(dtend)
                                ? (icaltime_is_date(dtstart) ? start.addDays(1) : start)
                                : wallClockOf(dtend);
            const qint64 seconds = start.secsTo(end);
            if (seconds < 0 || seconds > 255 * 3600 + 59 * 60 + 59) {
                error = where + QStringLiteral("it ends before it starts or lasts over 255 hours");
                return std::nullopt;
            }
            Event event;
            event.start = start;
            const QTime startTime = start.time();
            event.frame.start = ScheduleTime(quint8(startTime.hour()), quint8(startTime.minute()),
                                             quint8(startTime.second()));
            event.frame.duration = ScheduleTime(quint8(seconds / 3600), quint8(seconds / 60 % 60),
                                                quint8(seconds % 60));
            event.frame.item = summary;
            event.frame.memo = QString::fromUtf8(icalcomponent_get_description(c));
            const QString color = xProperty(c, colorProperty);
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
    if (!date) {
        date = events.first().start.date();
        for (const Event& event : events)
            if (event.start.date() != *date) {
                error = QStringLiteral("the calendar holds events on several days; choose one "
                                       "with --date");
                return std::nullopt;
            }
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.start < b.start; });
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
