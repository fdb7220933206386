// SPDX-License-Identifier: GPL-3.0-or-later
// Importing real-style calendars: repetitions, cancellations, all-day and overnight events,
// time zones, and the UIDs tdmk writes.
#include "day_ical.h"
#include "day_schedule.h"
#include "event_uid.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// An ASSERT cannot be used in a function that returns a value, so a file that does not open is
// reported by EXPECT and the caller goes on with empty bytes.
QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(TIDEMARK_TEST_DATA_DIR "/calendars/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// "HH:MM-HH:MM item" per frame, the end in clock form, so a whole day reads at a glance.
QStringList framesOf(const DaySchedule& day) {
    QStringList out;
    // The figure after the plus sign is the duration: an event from 08:00 to 09:00 gives
    // "08:00:00+01:00:00 Breakfast".
    for (const DayFrame& f : day.frames)
        out.append(
            QStringLiteral("%1+%2 %3")
                .arg(interchange::timeText(f.start), interchange::timeText(f.duration), f.item));
    return out;
}

// The wall clock of this computer at `time` on `date` in `zone`.
QString localTime(QDate date, QTime time, const char* zone) {
    // Imported times are in the computer's own zone, so expected times are converted the same way
    // and the tests pass wherever they run. On a computer set to UTC, 09:00 in Berlin on 5 March
    // 2024 becomes 08:00:00. Only the time is returned, so a change of date would not show.
    return QDateTime(date, time, QTimeZone(zone))
        .toTimeZone(QTimeZone::systemTimeZone())
        .time()
        .toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

TEST(IcalImport, RepetitionsAreExpandedWithExceptionsAndOverrides) {
    const QByteArray ics = fixture("khal_standup.ics");
    struct Case {
        QDate date;
        QTime start; // in Berlin; invalid: no event that day
        const char* item;
    } cases[] = {
        {{2024, 3, 5}, {9, 0}, "Standup"},           // an ordinary weekday; the dentist is off
        {{2024, 3, 6}, {}, nullptr},                 // EXDATE
        {{2024, 3, 7}, {10, 30}, "Standup (moved)"}, // RECURRENCE-ID moves it
        {{2024, 3, 8}, {}, nullptr},                 // that one occurrence is cancelled
        {{2024, 3, 9}, {}, nullptr},                 // Saturday
        {{2025, 6, 2}, {9, 0}, "Standup"},           // far away, in summer time
    };
    for (const Case& c : cases) {
        QString error;
        const std::optional<DaySchedule> day = day_ical::decode(ics, c.date, error);
        // A default QTime is invalid, which marks the days without an event. decode() treats such
        // a day as a failure with its own message and does not return an empty schedule.
        if (!c.start.isValid()) {
            EXPECT_FALSE(day) << c.date.toString(Qt::ISODate).toStdString();
            EXPECT_TRUE(error.contains(QLatin1String("no events"))) << error.toStdString();
            continue;
        }
        ASSERT_TRUE(day) << error.toStdString();
        // Exactly one frame also proves that an override replaces its occurrence: on 7 March the
        // 09:00 one must not appear beside the 10:30 one.
        ASSERT_EQ(day->frames.size(), 1) << framesOf(*day).join(u';').toStdString();
        EXPECT_EQ(day->frames[0].item, QLatin1String(c.item));
        EXPECT_EQ(interchange::timeText(day->frames[0].start),
                  localTime(c.date, c.start, "Europe/Berlin"));
        EXPECT_EQ(day->frames[0].duration, ScheduleTime(0, 15, 0));
    }
    // Without a date: the day of the single events; the cancelled dentist does not count,
    // and the override is not a day of its own.
    QString error;
    const std::optional<DaySchedule> day = day_ical::decode(ics, std::nullopt, error);
    ASSERT_TRUE(day) << error.toStdString();
    EXPECT_EQ(day->frames.size(), 1);
}

// An event is clipped to the day asked for, and the same event can appear on several days. The
// night train runs from 22:00 to 02:00, so it gives two hours on 5 March and two more, from 00:00,
// on 6 March. An all-day event fills 24 hours on each of its days.
TEST(IcalImport, AllDayAndOvernightEventsAreCutToTheDay) {
    const QByteArray ics = fixture("calcurse_conference.ics");
    struct Case {
        QDate date;
        QStringList frames;
    } cases[] = {
        {{2024, 3, 5},
         {u"00:00:00+24:00:00 Conference"_s, u"08:00:00+01:00:00 Breakfast"_s,
          u"22:00:00+02:00:00 Night train"_s}},
        {{2024, 3, 6}, {u"00:00:00+24:00:00 Conference"_s, u"00:00:00+02:00:00 Night train"_s}},
        {{2024, 3, 4}, {u"00:00:00+24:00:00 Conference"_s}},
    };
    for (const Case& c : cases) {
        QString error;
        const std::optional<DaySchedule> day = day_ical::decode(ics, c.date, error);
        ASSERT_TRUE(day) << error.toStdString();
        // The lists are compared in order, so this also checks that the frames come sorted by
        // start.
        EXPECT_EQ(framesOf(*day), c.frames) << c.date.toString(Qt::ISODate).toStdString();
    }
    QString error;
    EXPECT_FALSE(day_ical::decode(ics, QDate(2024, 3, 7), error)) << "DTEND is exclusive";
}

TEST(IcalImport, WindowsZonesAreMappedAndUnknownZonesWarned) {
    QString error;
    // An unknown zone is no error: the day is still returned, and the doubt is told through this
    // separate list.
    QStringList warnings;
    const std::optional<DaySchedule> day =
        day_ical::decode(fixture("outlook_windows_zone.ics"), QDate(2024, 3, 5), error, &warnings);
    ASSERT_TRUE(day) << error.toStdString();
    ASSERT_EQ(day->frames.size(), 2);
    // The Review start depends on the computer's zone, so it may sort before or after the Call;
    // the checks therefore search the list and do not rely on positions.
    QStringList starts;
    for (const DayFrame& f : day->frames)
        starts.append(f.item + QLatin1Char('@') + interchange::timeText(f.start));
    EXPECT_TRUE(starts.contains(QStringLiteral("Review@") +
                                localTime({2024, 3, 5}, {9, 0}, "Europe/Berlin")))
        << starts.join(u' ').toStdString();
    EXPECT_TRUE(starts.contains(QStringLiteral("Call@11:00:00"))) << "taken as local time";
    // A single warning means that the Windows zone name which could be mapped did not cause one.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QLatin1String("event \"Call\"")));
    EXPECT_TRUE(warnings[0].contains(QLatin1String("Mars Standard Time")));
}

// Two billion seconds are about 63 years, so this rule ends in 1963, long before the day asked
// for. Finding that out by stepping through the occurrences would take far too long, so the import
// has to give up with an error that names the event, and not answer that the day is empty.
TEST(IcalImport, ARuleThatNeverReachesTheDayCheaplyIsRefused) {
    const QByteArray ics =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:x\r\nDTSTART:19000101T000000\r\n"
        "DURATION:PT1S\r\nRRULE:FREQ=SECONDLY;COUNT=2000000000\r\nSUMMARY:Tick\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n";
    QString error;
    EXPECT_FALSE(day_ical::decode(ics, QDate(2024, 3, 5), error));
    EXPECT_TRUE(error.contains(QLatin1String("event \"Tick\": its repetition rule")))
        << error.toStdString();
}

TEST(EventUid, FollowsDateNameAndOccurrenceNotTheTimes) {
    DaySchedule day;
    day.frames = {{{7, 0, 0}, {1, 0, 0}, QStringLiteral("Work"), 0, {}},
                  {{8, 0, 0}, {1, 0, 0}, QStringLiteral("Lunch"), 0, {}},
                  {{9, 0, 0}, {2, 0, 0}, QStringLiteral("Work"), 0, {}}};
    const QDate date(2024, 3, 5);
    // The first Work moves from 07:00 to 06:30 and grows from one hour to three, yet must keep its
    // UID; otherwise a new publish would not recognise an event whose times were edited.
    DaySchedule moved = day;
    moved.frames[0].start = {6, 30, 0};
    moved.frames[0].duration = {3, 0, 0};
    EXPECT_EQ(event_uid::uidOf(day, date, 0), event_uid::uidOf(moved, date, 0));
    // Frames 0 and 2 have the same name on the same date, so only the count of the occurrence
    // tells them apart.
    EXPECT_NE(event_uid::uidOf(day, date, 0), event_uid::uidOf(day, date, 2)) << "second Work";
    EXPECT_NE(event_uid::uidOf(day, date, 0), event_uid::uidOf(day, date.addDays(1), 0));
    EXPECT_TRUE(event_uid::isUidOfDay(event_uid::uidOf(day, date, 1), date));
    EXPECT_FALSE(event_uid::isUidOfDay(event_uid::uidOf(day, date, 1), date.addDays(1)));
    // A UID in a foreign form must not be taken for one of ours.
    EXPECT_FALSE(
        event_uid::isUidOfDay(QStringLiteral("5VRCJ2W1K0QXUJ1ZMQ3L0PQO5K0T8A1BPS0D"), date));
}

// Daylight-saving edges, for a zone the system knows and for one the calendar defines: a
// time in the spring-forward gap is read with the offset before the gap (02:30 is 03:30),
// a time the fall-back hour shows twice is its first occurrence.
TEST(IcalImport, DaylightSavingGapsAndOverlapsFollowTheCalendarRules) {
    // The same changes as Europe/Berlin, on the last Sundays of March and October, under a name
    // the system does not know, so they can only come from this definition.
    const QByteArray berlinZone =
        "BEGIN:VTIMEZONE\r\nTZID:Berlin-Own\r\nBEGIN:DAYLIGHT\r\nDTSTART:19700329T020000\r\n"
        "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
        "END:DAYLIGHT\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
        "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
        "END:STANDARD\r\nEND:VTIMEZONE\r\n";
    // On 31 March 02:30 does not exist; read with +01:00 it is 01:30 UTC, and the end, 04:00 at
    // +02:00, is 02:00 UTC, so 30 minutes pass. On 27 October the first 02:30 is at +02:00, so
    // 00:30 UTC, and 03:30 at +01:00 is 02:30 UTC, so 120 minutes pass.
    struct Case {
        const char* zone;
        const char* start; // the wall clock written
        const char* end;
        QDateTime utcStart;
        int minutes; // from start to end as time passes
    } cases[] = {
        {"Europe/Berlin", "20240331T023000", "20240331T040000",
         QDateTime({2024, 3, 31}, {1, 30}, QTimeZone::utc()), 30},
        {"Berlin-Own", "20240331T023000", "20240331T040000",
         QDateTime({2024, 3, 31}, {1, 30}, QTimeZone::utc()), 30},
        {"Europe/Berlin", "20241027T023000", "20241027T033000",
         QDateTime({2024, 10, 27}, {0, 30}, QTimeZone::utc()), 120},
        {"Berlin-Own", "20241027T023000", "20241027T033000",
         QDateTime({2024, 10, 27}, {0, 30}, QTimeZone::utc()), 120},
        {"Berlin-Own", "20240715T090000", "20240715T100000",
         QDateTime({2024, 7, 15}, {7, 0}, QTimeZone::utc()), 60},
    };
    for (const Case& c : cases) {
        const QByteArray zone(c.zone);
        // The zone definition goes in only for Berlin-Own; Europe/Berlin has to be resolved
        // without one.
        const QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" +
                               (zone == "Berlin-Own" ? berlinZone : QByteArray()) +
                               "BEGIN:VEVENT\r\nUID:edge\r\nDTSTART;TZID=" + zone + ":" + c.start +
                               "\r\nDTEND;TZID=" + zone + ":" + c.end +
                               "\r\nSUMMARY:Edge\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        // The day asked for is the date on this computer, which in a distant zone can differ from
        // the date written in the calendar.
        const QDateTime local = c.utcStart.toTimeZone(QTimeZone::systemTimeZone());
        QString error;
        const std::optional<DaySchedule> day = day_ical::decode(ics, local.date(), error);
        const std::string what = std::string(c.zone) + ' ' + c.start;
        ASSERT_TRUE(day) << what << ": " << error.toStdString();
        ASSERT_EQ(day->frames.size(), 1) << what;
        EXPECT_EQ(interchange::timeText(day->frames[0].start),
                  local.time().toString(QStringLiteral("HH:mm:ss")))
            << what;
        // The day is a wall clock: the length is the end's local time less the start's.
        const QDateTime localEnd =
            c.utcStart.addSecs(c.minutes * 60).toTimeZone(QTimeZone::systemTimeZone());
        // Both wall clocks are labelled UTC so that secsTo() subtracts the readings without any
        // offset. On a computer in Berlin the October event runs from 02:30 to 03:30, so 3600
        // seconds are expected although 7200 pass; on one set to UTC it is 7200.
        EXPECT_EQ(day->frames[0].duration.totalSeconds(),
                  QDateTime(local.date(), local.time(), QTimeZone::utc())
                      .secsTo(QDateTime(localEnd.date(), localEnd.time(), QTimeZone::utc())))
            << what;
    }
}
