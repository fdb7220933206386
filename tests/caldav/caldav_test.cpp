// SPDX-License-Identifier: GPL-3.0-or-later
// tdmk publish and tdmk import --caldav against a real Radicale on a free local port, with a
// throwaway user and storage; curl is the second client that reads the calendar back.
#include "day_plan.h"
#include "plan_files.h"
#include "radicale_server.h"
#include "schedule_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

ProcessOutcome tdmk(const QStringList& args,
                    const QString& password = QLatin1String(RadicaleServer::password)) {
    return runProcess(QStringLiteral(TDMK_BINARY), args, password);
}

class CalDav : public ::testing::Test {
protected:
    void SetUp() override {
        server.start();
        base = server.base();
        calendar = server.calendar();
    }

    ProcessOutcome curl(const QStringList& args) { return server.curl(args); }
    QString readBack() { return server.readBack(); }
    // "UID DTSTART SUMMARY" of every event, sorted.
    QStringList eventsOf(const QString& xml) {
        static const QRegularExpression uid(QStringLiteral("UID:(\\S+)"));
        static const QRegularExpression start(QStringLiteral("DTSTART[^:]*:(\\S+)"));
        static const QRegularExpression summary(QStringLiteral("SUMMARY:([^\\r\\n]*)"));
        QStringList events;
        for (const QString& part : xml.split(QStringLiteral("BEGIN:VEVENT")).mid(1))
            events.append(uid.match(part).captured(1) + QLatin1Char(' ') +
                          start.match(part).captured(1) + QLatin1Char(' ') +
                          summary.match(part).captured(1));
        events.sort();
        return events;
    }
    QStringList publish(const QString& day) {
        const ProcessOutcome r =
            tdmk({QStringLiteral("publish"), day, QStringLiteral("--caldav"), calendar,
                  QStringLiteral("--user"), QStringLiteral("alice"), QStringLiteral("--date"),
                  QStringLiteral("2024-03-05"), QStringLiteral("--alarm"), QStringLiteral("10,0")});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        return eventsOf(readBack());
    }

    QTemporaryDir dir;
    RadicaleServer server;
    QString base;
    QString calendar;
};

TEST_F(CalDav, PublishAgainReplacesTheDayAndLeavesOtherEventsAlone) {
    // Another program's event on the same day.
    QFile foreign(dir.filePath(QStringLiteral("foreign.ics")));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//other//EN\r\nBEGIN:VEVENT\r\n"
                  "UID:dentist-1\r\nDTSTAMP:20240301T000000Z\r\nDTSTART:20240305T140000\r\n"
                  "DTEND:20240305T150000\r\nSUMMARY:Dentist\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    foreign.close();
    ASSERT_EQ(curl({QStringLiteral("-T"), foreign.fileName(), QStringLiteral("-H"),
                    QStringLiteral("Content-Type: text/calendar"),
                    calendar + QStringLiteral("dentist.ics")})
                  .status,
              0);

    const QString day = dir.filePath(QStringLiteral("day.dts"));
    writePlan(day, {makeFrame({0, 0, 0}, {9, 0, 0}, QStringLiteral("Sleep")),
                    makeFrame({9, 0, 0}, {3, 0, 0}, QStringLiteral("Work")),
                    makeFrame({12, 0, 0}, {1, 0, 0}, QStringLiteral("Lunch")),
                    makeFrame({13, 0, 0}, {11, 0, 0}, QStringLiteral("Free"))});
    const QStringList first = publish(day);
    ASSERT_EQ(first.size(), 5) << first.join(u'\n').toStdString();
    EXPECT_TRUE(readBack().contains(QLatin1String("TRIGGER;RELATED=END:-PT10M")));

    // Work moves to 10:00, Lunch goes; published again: Work is the same event at its new
    // time, Lunch is deleted, the dentist stays, nothing is doubled.
    writePlan(day, {makeFrame({0, 0, 0}, {10, 0, 0}, QStringLiteral("Sleep")),
                    makeFrame({10, 0, 0}, {3, 0, 0}, QStringLiteral("Work")),
                    makeFrame({13, 0, 0}, {11, 0, 0}, QStringLiteral("Free"))});
    const QStringList second = publish(day);
    ASSERT_EQ(second.size(), 4) << second.join(u'\n').toStdString();
    auto find = [](const QStringList& events, const char* summary) {
        for (const QString& e : events)
            if (e.endsWith(QLatin1Char(' ') + QLatin1String(summary)))
                return e;
        return QString();
    };
    EXPECT_EQ(find(second, "Dentist"), find(first, "Dentist"));
    EXPECT_TRUE(find(second, "Lunch").isEmpty());
    const QString workBefore = find(first, "Work");
    const QString workAfter = find(second, "Work");
    EXPECT_EQ(workBefore.section(u' ', 0, 0), workAfter.section(u' ', 0, 0)) << "same UID";
    EXPECT_TRUE(workAfter.contains(QLatin1String("20240305T100000"))) << workAfter.toStdString();

    // Read back by tdmk through the import rules: the day with the dentist in it.
    const QString back = dir.filePath(QStringLiteral("back.dts"));
    const ProcessOutcome r =
        tdmk({QStringLiteral("import"), QStringLiteral("--caldav"), calendar,
              QStringLiteral("--user"), QStringLiteral("alice"), QStringLiteral("--date"),
              QStringLiteral("2024-03-05"), QStringLiteral("-o"), back});
    EXPECT_EQ(r.status, 1) << "the dentist overlaps Free: " << r.err.toStdString();
    ScheduleFile file;
    file.setPath(back);
    const DayPlan* plan = file.read();
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(plan->count(), 4);
    EXPECT_EQ(plan->item(1)->name(), QStringLiteral("Work"));
    EXPECT_EQ(plan->item(1)->start(), ScheduleTime(10, 0, 0));
    EXPECT_EQ(plan->item(3)->name(), QStringLiteral("Dentist"));
}

TEST_F(CalDav, RefusalsAreClearErrors) {
    const QString day = dir.filePath(QStringLiteral("day.dts"));
    writePlan(day, {makeFrame({0, 0, 0}, {24, 0, 0}, QStringLiteral("Free"))});
    struct Case {
        const char* what;
        QString url;
        QString password;
        const char* error;
    } cases[] = {
        {"wrong password", calendar, QStringLiteral("wrong"), "refused the user name or password"},
        {"no such calendar", base + QStringLiteral("nothing/"), QStringLiteral("pw-7f3k"),
         "there is no calendar at"},
        {"password over plain http elsewhere", QStringLiteral("http://calendar.example/alice/"),
         QStringLiteral("pw-7f3k"), "a password is sent only over https"},
        {"password in the address", QStringLiteral("https://alice:pw-7f3k@calendar.example/"),
         QStringLiteral("pw-7f3k"), "not in the address"},
    };
    for (const Case& c : cases) {
        const ProcessOutcome r = tdmk({QStringLiteral("publish"), day, QStringLiteral("--caldav"),
                                       c.url, QStringLiteral("--user"), QStringLiteral("alice")},
                                      c.password);
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_TRUE(r.err.contains(QLatin1String(c.error)))
            << c.what << ": " << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QLatin1String("pw-7f3k"))) << "the password is never printed";
    }
    EXPECT_TRUE(eventsOf(readBack()).isEmpty());
}

// The certificate is checked: a server that a self-signed certificate does not vouch for
// gets no password and no event.
TEST(CalDavTls, AnUntrustedCertificateIsRefused) {
    RadicaleServer server;
    server.start(true);
    ASSERT_FALSE(HasFatalFailure());
    QTemporaryDir dir;
    const QString day = dir.filePath(QStringLiteral("day.dts"));
    writePlan(day, {makeFrame({0, 0, 0}, {24, 0, 0}, QStringLiteral("Free"))});
    const ProcessOutcome r =
        tdmk({QStringLiteral("publish"), day, QStringLiteral("--caldav"), server.calendar(),
              QStringLiteral("--user"), QLatin1String(RadicaleServer::user)});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QLatin1String("certificate is not trusted"))) << r.err.toStdString();
    EXPECT_FALSE(server.readBack().contains(QLatin1String("BEGIN:VEVENT")));
}

} // namespace
