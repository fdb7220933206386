// SPDX-License-Identifier: GPL-3.0-or-later
// tdmk publish, import --caldav and calendars against each real CalDAV server the setup
// installs (Radicale, Xandikos), started here on a free local port with a throwaway store;
// curl is the second client that puts other programs' events in and reads the calendar back.
#include "caldav_servers.h"

#include "alarm_settings.h"
#include "day_plan.h"
#include "environment_file.h"
#include "event_uid.h"
#include "plan_files.h"
#include "schedule_file.h"
#include "week_schedule.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

namespace {

const QString publishDate = QStringLiteral("2024-03-05");

QStringList namesOf(const QString& path) {
    ScheduleFile file;
    file.setPath(path);
    const DayPlan* plan = file.read();
    QStringList names;
    if (plan)
        for (int i = 0; i < plan->count(); ++i)
            names.append(plan->item(i)->name());
    return names;
}

// iCalendar text with its long lines joined again.
QString unfolded(QString text) {
    static const QRegularExpression fold(QStringLiteral("\\r?\\n[ \\t]"));
    return text.remove(fold);
}

QByteArray calendarOf(const QByteArray& events) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//another program//EN\r\n" + events +
           "END:VCALENDAR\r\n";
}

// A call at 15:00 in Berlin, with its zone as other programs write it.
const QByteArray berlinCall = calendarOf(
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
    "END:STANDARD\r\nBEGIN:DAYLIGHT\r\nDTSTART:19700329T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
    "END:DAYLIGHT\r\nEND:VTIMEZONE\r\n"
    "BEGIN:VEVENT\r\nUID:berlin-call-1\r\nDTSTAMP:20240301T000000Z\r\n"
    "DTSTART;TZID=Europe/Berlin:20240305T150000\r\nDTEND;TZID=Europe/Berlin:20240305T153000\r\n"
    "SUMMARY:Call with Berlin\r\nEND:VEVENT\r\n");
const QByteArray dentist = calendarOf(
    "BEGIN:VEVENT\r\nUID:dentist-1\r\nDTSTAMP:20240301T000000Z\r\nDTSTART:20240305T180000\r\n"
    "DTEND:20240305T190000\r\nSUMMARY:Dentist\r\nEND:VEVENT\r\n");

class CalDavServers : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // The remembered calendar and the settings of these runs stay in the test's folder.
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        server = makeServer(GetParam());
        server->start();
    }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

    ProcessOutcome tdmk(QStringList args) const {
        if (!server->user().isEmpty())
            args << QStringLiteral("--user") << server->user();
        return runProcess(QStringLiteral(TDMK_BINARY), args, server->password());
    }
    ProcessOutcome publish(const QString& day, const QString& url,
                           const QStringList& more = {QStringLiteral("--alarm"),
                                                      QStringLiteral("10")}) const {
        return tdmk(QStringList{QStringLiteral("publish"), day, QStringLiteral("--caldav"), url,
                                QStringLiteral("--date"), publishDate} +
                    more);
    }
    // The calendar's day read back by tdmk into `out`; exit 0 or 1 (the check), never 2.
    void importDay(const QString& out) const {
        const ProcessOutcome r =
            tdmk({QStringLiteral("import"), QStringLiteral("--caldav"), server->calendar(),
                  QStringLiteral("--date"), publishDate, QStringLiteral("-o"), out});
        ASSERT_NE(r.status, 2) << r.err.toStdString();
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
    std::unique_ptr<CalDavServer> server;
};

TEST_P(CalDavServers, OnlyACalendarOfEventsIsWrittenTo) {
    ASSERT_FALSE(HasFatalFailure());
    const QString day = path("day.dts");
    writePlan(day, {makeFrame({9, 0, 0}, {1, 0, 0}, QStringLiteral("Work"))});
    const bool homeIsPrincipal = server->calendarHome() == server->principal();
    struct Case {
        const char* what;
        QString url;
        const char* kind;
    } cases[] = {
        {"principal", server->principal(), "a user's principal"},
        {"calendar home", server->calendarHome(),
         homeIsPrincipal ? "a user's principal" : "a collection"},
        {"address book", server->addressBook(), "an address book"},
    };
    for (const Case& c : cases) {
        const QStringList before = server->members(c.url);
        const ProcessOutcome r = publish(day, c.url);
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_TRUE(r.err.contains(QLatin1String("not a calendar of events")) &&
                    r.err.contains(QLatin1String(c.kind)))
            << c.what << ": " << r.err.toStdString();
        EXPECT_EQ(r.err.count(u'\n'), 1) << c.what << ": one line";
        EXPECT_EQ(server->members(c.url), before) << c.what << ": nothing was written";
    }
    EXPECT_FALSE(server->readBack().contains(QLatin1String("BEGIN:VEVENT")));
}

TEST_P(CalDavServers, ADayReadBackAndPublishedAgainLeavesEveryForeignEventSingle) {
    ASSERT_FALSE(HasFatalFailure());
    server->putObject(QStringLiteral("berlin.ics"), berlinCall);
    server->putObject(QStringLiteral("dentist.ics"), dentist);
    ASSERT_FALSE(HasFatalFailure());
    const QString day = path("day.dts");
    writePlan(day,
              {makeFrame({9, 0, 0}, {3, 0, 0}, QStringLiteral("Work")),
               makeFrame({12, 0, 0}, {1, 0, 0}, QStringLiteral("Lunch"))},
              QStringLiteral("Tuesday"));
    ASSERT_EQ(publish(day, server->calendar()).status, 0);

    const QString back = path("back.dts");
    importDay(back);
    ASSERT_EQ(namesOf(back).size(), 4) << namesOf(back).join(u',').toStdString();
    const ProcessOutcome again = publish(back, server->calendar());
    ASSERT_EQ(again.status, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.contains(QLatin1String("Published 2 event(s)")) &&
                again.out.contains(QLatin1String("left 2 that another program's events")))
        << again.out.toStdString();

    // What a second client sees: each event once, the foreign ones as they were put.
    const QString calendar = server->readBack();
    for (const char* summary :
         {"SUMMARY:Work", "SUMMARY:Lunch", "SUMMARY:Call with Berlin", "SUMMARY:Dentist"})
        EXPECT_EQ(calendar.count(QLatin1String(summary)), 1) << summary;
    EXPECT_TRUE(calendar.contains(QLatin1String("DTSTART;TZID=Europe/Berlin:20240305T150000")));
    EXPECT_EQ(calendar.count(QLatin1String("BEGIN:VEVENT")), 4);
}

TEST_P(CalDavServers, WhatWasPublishedIsWhatASecondClientReads) {
    ASSERT_FALSE(HasFatalFailure());
    const QString day = path("day.dts");
    writePlan(day, {makeFrame({9, 0, 0}, {3, 0, 0}, QStringLiteral("Work"))},
              QStringLiteral("Tuesday"));
    ASSERT_EQ(publish(day, server->calendar()).status, 0);
    const QString calendar = unfolded(server->readBack());
    EXPECT_TRUE(calendar.contains(QLatin1String("SUMMARY:Work")));
    EXPECT_TRUE(calendar.contains(QLatin1String("DTSTART:20240305T090000")));
    EXPECT_TRUE(calendar.contains(QLatin1String("DTEND:20240305T120000")));
    EXPECT_TRUE(calendar.contains(QLatin1String("TRIGGER;RELATED=END:-PT10M")));
    // The colour for other programs by its CSS name, the program's own beside it.
    EXPECT_TRUE(calendar.contains(QRegularExpression(QStringLiteral("\\nCOLOR:[a-z]+\\r?\\n"))));
    EXPECT_TRUE(calendar.contains(QLatin1String("X-TIDEMARK-COLOR:#")));
    EXPECT_FALSE(calendar.contains(QLatin1String("X-WR-CALNAME"))) << "a calendar's name";
    // The UID carries the user's own random part, the same on every publish.
    const QRegularExpression uid(
        QStringLiteral("UID:20240305-[0-9a-f-]{36}\\.([0-9a-f]{16})@tidemark"));
    const QString part = uid.match(calendar).captured(1);
    EXPECT_FALSE(part.isEmpty()) << calendar.toStdString();
    ASSERT_EQ(publish(day, server->calendar()).status, 0);
    EXPECT_EQ(uid.match(unfolded(server->readBack())).captured(1), part);
    EXPECT_EQ(server->readBack().count(QLatin1String("BEGIN:VEVENT")), 1);
}

TEST_P(CalDavServers, EventsPublishedWithTheEarlierUidAreStillOurs) {
    ASSERT_FALSE(HasFatalFailure());
    DaySchedule earlier;
    earlier.frames.append({{9, 0, 0}, {1, 0, 0}, QStringLiteral("Work"), 0xFFFFFF, QString()});
    earlier.frames.append({{10, 0, 0}, {1, 0, 0}, QStringLiteral("Gone"), 0xFFFFFF, QString()});
    const QDate date = QDate::fromString(publishDate, Qt::ISODate);
    const QByteArray starts[] = {"20240305T090000", "20240305T100000"};
    for (qsizetype i = 0; i < earlier.frames.size(); ++i) {
        const QString uid = event_uid::uidOf(earlier, date, i);
        const QByteArray event = "BEGIN:VEVENT\r\nUID:" + uid.toUtf8() +
                                 "\r\nDTSTAMP:20240301T000000Z\r\nDTSTART:" + starts[i] +
                                 "\r\nDURATION:PT1H\r\nSUMMARY:" + earlier.frames[i].item.toUtf8() +
                                 "\r\nX-TIDEMARK-COLOR:#FFFFFF\r\nEND:VEVENT\r\n";
        server->putObject(uid + QStringLiteral(".ics"), calendarOf(event));
    }
    ASSERT_FALSE(HasFatalFailure());
    const QString day = path("day.dts");
    writePlan(day, {makeFrame({9, 0, 0}, {2, 0, 0}, QStringLiteral("Work"))});
    const ProcessOutcome r = publish(day, server->calendar());
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QLatin1String("removed 2"))) << r.out.toStdString();
    const QString calendar = server->readBack();
    EXPECT_EQ(calendar.count(QLatin1String("BEGIN:VEVENT")), 1) << calendar.toStdString();
    EXPECT_TRUE(calendar.contains(QLatin1String("DTEND:20240305T110000")));
    EXPECT_FALSE(calendar.contains(QLatin1String("SUMMARY:Gone")));
}

TEST_P(CalDavServers, RepeatingEventsAreInTheDayReadBack) {
    ASSERT_FALSE(HasFatalFailure());
    server->putObject(QStringLiteral("standup.ics"),
                      calendarOf("BEGIN:VEVENT\r\nUID:standup-1\r\nDTSTAMP:20230101T000000Z\r\n"
                                 "DTSTART:20230102T093000\r\nDTEND:20230102T094500\r\n"
                                 "RRULE:FREQ=DAILY\r\nSUMMARY:Standup\r\nEND:VEVENT\r\n"));
    server->putObject(QStringLiteral("birthday.ics"),
                      calendarOf("BEGIN:VEVENT\r\nUID:birthday-1\r\nDTSTAMP:19900101T000000Z\r\n"
                                 "DTSTART;VALUE=DATE:19900305\r\nDTEND;VALUE=DATE:19900306\r\n"
                                 "RRULE:FREQ=YEARLY\r\nSUMMARY:Birthday\r\nEND:VEVENT\r\n"));
    server->putObject(QStringLiteral("choir.ics"),
                      calendarOf("BEGIN:VEVENT\r\nUID:choir-1\r\nDTSTAMP:20240101T000000Z\r\n"
                                 "DTSTART:20240102T170000\r\nDTEND:20240102T180000\r\n"
                                 "RDATE:20240305T170000\r\nSUMMARY:Choir\r\nEND:VEVENT\r\n"));
    ASSERT_FALSE(HasFatalFailure());
    const QString back = path("back.dts");
    importDay(back);
    QStringList names = namesOf(back);
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Birthday"), QStringLiteral("Choir"),
                                  QStringLiteral("Standup")}));
}

TEST_P(CalDavServers, TheCalendarIsFoundFromTheServerThePrincipalOrTheHome) {
    ASSERT_FALSE(HasFatalFailure());
    server->addressBook(); // a collection that is no calendar, never listed
    for (const QString& start :
         {server->root(), server->principal(), server->calendarHome(), server->calendar()}) {
        const ProcessOutcome r =
            tdmk({QStringLiteral("calendars"), QStringLiteral("--caldav"), start});
        EXPECT_EQ(r.status, 0) << start.toStdString() << ": " << r.err.toStdString();
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << start.toStdString() << ": " << r.out.toStdString();
        EXPECT_EQ(lines.first().section(u' ', 0, 0).toStdString(), server->calendar().toStdString())
            << start.toStdString();
    }
}

TEST_P(CalDavServers, AlarmPointsArePublishedOnlyWhileAlarmsAreOn) {
    ASSERT_FALSE(HasFatalFailure());
    const QString day = path("day.dts");
    writePlan(day, {makeFrame({9, 0, 0}, {3, 0, 0}, QStringLiteral("Work"))});
    struct Case {
        const char* what;
        qint32 types;
        int alarms; // the first start's points that are on: the end and 5 minutes before
    } cases[] = {
        {"alarms off", 0, 0},
        {"sound", AlarmSettings::SoundAlarm, 2},
        {"pop-up", AlarmSettings::PopupAlarm, 2},
        {"e-mail only", AlarmSettings::EmailAlarm, 0},
    };
    for (const Case& c : cases) {
        AlarmSettings alarms = AlarmSettings::firstStart();
        alarms.setAlarmTypes(c.types);
        WeekSchedule week;
        EnvironmentFile env(alarms, week);
        ASSERT_TRUE(env.write(EnvironmentFile::environmentPath())) << c.what;
        ASSERT_EQ(publish(day, server->calendar(), {}).status, 0) << c.what;
        EXPECT_EQ(server->readBack().count(QLatin1String("BEGIN:VALARM")), c.alarms) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(RealServers, CalDavServers, ::testing::Values("radicale", "xandikos"),
                         [](const auto& info) { return info.param; });

} // namespace
