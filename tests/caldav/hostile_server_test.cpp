// SPDX-License-Identifier: GPL-3.0-or-later
// tdmk publish against a CalDAV server that misbehaves (hostile_caldav_server.py, started
// here on 127.0.0.1): the password stays with the calendar's own server, and a slow, endless
// or broken answer ends in a clear error instead of holding the program.
#include "day_plan.h"
#include "hostile_caldav_server.h"
#include "radicale_server.h"
#include "schedule_file.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Runs the tdmk binary as a child process against a local server that misbehaves in one chosen
// way, and judges it from outside: exit status, output, elapsed time and the requests the server
// logged. Each test starts its own HostileServer, asserts started() and passes it to publishTo,
// then reads the log once that call has returned. The deadline reaches tdmk through the
// environment, which runProcess copies for each child.
constexpr const char* password = "pw-hostile-9";

struct Published {
    ProcessOutcome outcome;
    qint64 seconds = 0;
};

// Publishes a day of one 24-hour frame, so a good run has a single event to send. The temporary
// folder lives until the return, which keeps the day file in place while tdmk reads it.
Published publishTo(const HostileServer& server) {
    QTemporaryDir dir;
    DayPlan plan;
    ScheduleFrame free;
    free.setStart({0, 0, 0});
    free.setDuration({24, 0, 0});
    free.setName(QStringLiteral("Free"));
    plan.append(free);
    ScheduleFile file;
    file.setPath(dir.filePath(QStringLiteral("day.dts")));
    file.setSaveFlags(0);
    EXPECT_EQ(file.write(plan), 0);
    QElapsedTimer clock;
    // Started after the file is written, so the time covers just the child process, its start
    // included.
    clock.start();
    const ProcessOutcome outcome = runProcess(
        QStringLiteral(TDMK_BINARY),
        {QStringLiteral("publish"), file.path(), QStringLiteral("--caldav"), server.calendar(),
         QStringLiteral("--user"), QStringLiteral("alice"), QStringLiteral("--date"),
         QStringLiteral("2024-03-05"), QStringLiteral("--alarm"), QStringLiteral("0")},
        QLatin1String(password));
    // Whole seconds, rounded down: 3900 ms gives 3.
    return {outcome, clock.elapsed() / 1000};
}

// The variable must be set before the first publishTo, as a child gets the environment as it is
// when it starts. It stays set for the rest of the test program.
class HostileCalDav : public ::testing::Test {
protected:
    // A short deadline keeps the slow cases quick; the answers of a good server come at once.
    static void SetUpTestSuite() { qputenv("TDMK_CALDAV_TIMEOUT", "3"); }
};

TEST_F(HostileCalDav, RedirectsToAnotherOriginAreRefusedAndGetNoPassword) {
    for (const char* mode : {"redirect-port", "redirect-localhost", "redirect-ipv6"}) {
        // A new server for each mode also means a new log, so one mode's requests cannot count
        // against the next.
        HostileServer server(QLatin1String{mode});
        ASSERT_TRUE(server.started()) << mode;
        const Published published = publishTo(server);
        EXPECT_EQ(published.outcome.status, 2) << mode;
        EXPECT_TRUE(published.outcome.err.contains(QLatin1String("redirected to another server")))
            << mode << ": " << published.outcome.err.toStdString();
        EXPECT_EQ(published.outcome.err.count(u'\n'), 1) << "one line";
        EXPECT_FALSE(published.outcome.err.contains(QLatin1String(password)));
        // An empty list alone would also come from a run that sent nothing; the error text checked
        // above shows that the redirect was met.
        EXPECT_TRUE(server.requestsElsewhere().isEmpty())
            << mode << ": " << server.requestsElsewhere().join(u'\n').toStdString();
    }
}

TEST_F(HostileCalDav, ARedirectWithinTheServerIsFollowedWithThePassword) {
    HostileServer server(QStringLiteral("redirect-same"));
    ASSERT_TRUE(server.started());
    const Published published = publishTo(server);
    EXPECT_EQ(published.outcome.status, 0) << published.outcome.err.toStdString();
    const QRegularExpression followed(QStringLiteral(" REPORT /moved/ auth$"));
    // Each listing is followed once: the day's events, the repeating ones (RRULE, RDATE).
    EXPECT_EQ(server.requests().filter(followed).size(), 3)
        << server.requests().join(u'\n').toStdString();
}

TEST_F(HostileCalDav, AnEventListedOnAnotherServerIsLeftAlone) {
    HostileServer server(QStringLiteral("foreign-href"));
    ASSERT_TRUE(server.started());
    const Published published = publishTo(server);
    EXPECT_EQ(published.outcome.status, 0) << published.outcome.err.toStdString();
    EXPECT_TRUE(published.outcome.out.contains(QLatin1String("removed 0")))
        << published.outcome.out.toStdString();
    EXPECT_TRUE(server.requestsElsewhere().isEmpty())
        << "no DELETE, no password there: " << server.requestsElsewhere().join(u'\n').toStdString();
    // The day itself went to the calendar, with the password.
    const QRegularExpression putWithPassword(QStringLiteral(" PUT /cal/\\S+ auth$"));
    // One PUT, because the day has one frame; the closing "auth" in the pattern is the log's last
    // field.
    EXPECT_EQ(server.requests().filter(putWithPassword).size(), 1)
        << server.requests().join(u'\n').toStdString();
}

TEST_F(HostileCalDav, SlowEndlessAndBrokenAnswersEndInClearErrors) {
    // The "3 s" in the first message follows the value set in SetUpTestSuite; change both
    // together.
    struct Case {
        const char* mode;
        const char* error;
    } cases[] = {
        {"trickle", "the server did not answer within 3 s"},
        {"huge", "the server's answer is larger than 4 MiB"},
        {"malformed", "the server's answer is not valid XML"},
    };
    for (const Case& c : cases) {
        HostileServer server(QLatin1String{c.mode});
        ASSERT_TRUE(server.started()) << c.mode;
        const Published published = publishTo(server);
        EXPECT_EQ(published.outcome.status, 2) << c.mode;
        EXPECT_TRUE(published.outcome.err.contains(QLatin1String(c.error)))
            << c.mode << ": " << published.outcome.err.toStdString();
        EXPECT_FALSE(published.outcome.err.contains(QLatin1String("canceled"))) << c.mode;
        // Well above the 3 s deadline to allow for slow machines, yet far below the 120 s
        // runProcess would wait.
        EXPECT_LT(published.seconds, 15) << c.mode;
        EXPECT_TRUE(server.requests().filter(QLatin1String(" PUT ")).isEmpty())
            << c.mode << ": nothing is published after a failed listing";
    }
}

} // namespace
