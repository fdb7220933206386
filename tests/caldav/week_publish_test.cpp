// SPDX-License-Identifier: GPL-3.0-or-later
// tdmk week publish against a real Radicale: seven days from a date, each the day file the
// week names for its weekday; curl reads the calendar back as a second client.
#include "day_plan.h"
#include "radicale_server.h"
#include "schedule_file.h"
#include "week_schedule.h"
#include "week_schedule_file.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

ProcessOutcome tdmk(const QStringList& args) {
    return runProcess(QStringLiteral(TDMK_BINARY), args, QLatin1String(RadicaleServer::password));
}

void writeDay(const QString& path, const QString& item, quint8 hour, quint8 hours) {
    ScheduleFrame frame;
    frame.setStart(ScheduleTime(hour, 0, 0));
    frame.setDuration(ScheduleTime(hours, 0, 0));
    frame.setName(item);
    DayPlan plan;
    plan.append(frame);
    ScheduleFile file;
    file.setPath(path);
    file.setSaveFlags(0);
    ASSERT_EQ(file.write(plan), 0);
}

// "DTSTART SUMMARY" of every event the calendar holds, sorted.
QStringList eventsOf(const QString& xml) {
    static const QRegularExpression start(QStringLiteral("DTSTART[^:]*:(\\S+)"));
    static const QRegularExpression summary(QStringLiteral("SUMMARY:([^\\r\\n]*)"));
    QStringList events;
    for (const QString& part : xml.split(QStringLiteral("BEGIN:VEVENT")).mid(1))
        events.append(start.match(part).captured(1) + QLatin1Char(' ') +
                      summary.match(part).captured(1));
    events.sort();
    return events;
}

TEST(WeekPublish, PublishesTheDaysTheWeekNamesFromTheDateOn) {
    RadicaleServer server;
    server.start();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    QTemporaryDir dir;
    writeDay(dir.filePath(QStringLiteral("monday.dts")), QStringLiteral("Work"), 9, 8);
    writeDay(dir.filePath(QStringLiteral("tuesday.dts")), QStringLiteral("Review"), 10, 2);
    WeekSchedule week;
    week.setDayFile(1, QStringLiteral("monday.dts")); // relative: beside the week file
    week.setDayFile(2, dir.filePath(QStringLiteral("tuesday.dts")));
    const QString weekPath = dir.filePath(QStringLiteral("week.dtw"));
    WeekScheduleFile file;
    file.setWriteFlags(0);
    file.setPath(weekPath);
    ASSERT_EQ(file.write(week), 0);
    const QStringList publish{QStringLiteral("week"),
                              QStringLiteral("publish"),
                              weekPath,
                              QStringLiteral("--caldav"),
                              server.calendar(),
                              QStringLiteral("--user"),
                              QLatin1String(RadicaleServer::user),
                              QStringLiteral("--alarm"),
                              QStringLiteral("0"),
                              QStringLiteral("--from")};

    // From a Tuesday: that Tuesday, then the next Monday; five days without a file are told.
    const ProcessOutcome r = tdmk(publish + QStringList{QStringLiteral("2024-03-05")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.count(QLatin1String("Published 1 event(s)")), 2) << r.out.toStdString();
    EXPECT_EQ(r.err.count(QLatin1String("has no day file; skipped")), 5) << r.err.toStdString();
    EXPECT_EQ(eventsOf(server.readBack()), (QStringList{QStringLiteral("20240305T100000 Review"),
                                                        QStringLiteral("20240311T090000 Work")}));

    // A day file that cannot be read stops the week before anything is sent.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("monday.dts"))));
    const ProcessOutcome missing = tdmk(publish + QStringList{QStringLiteral("2024-03-17")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.contains(QLatin1String("monday.dts"))) << missing.err.toStdString();
    EXPECT_EQ(eventsOf(server.readBack()).size(), 2);
}

} // namespace
