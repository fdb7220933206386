// SPDX-License-Identifier: GPL-3.0-or-later
// The password of a calendar kept in the desktop's secret store (a GNOME Keyring on a
// private session bus, see with_private_keyring.sh) by the program, and read by tdmk.
#include "caldav_password.h"
#include "radicale_server.h"

#include "day_plan.h"
#include "schedule_file.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

ProcessOutcome publish(const QString& day, const QString& calendar) {
    return runProcess(QStringLiteral(TDMK_BINARY),
                      {QStringLiteral("publish"), day, QStringLiteral("--caldav"), calendar,
                       QStringLiteral("--user"), QLatin1String(RadicaleServer::user)});
}

} // namespace

TEST(SecretStore, ThePasswordTheProgramStoresIsTheOneTdmkUses) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        << "run through with_private_keyring.sh";
    RadicaleServer server;
    server.start();
    ASSERT_FALSE(HasFatalFailure());
    const QString calendar = server.calendar();

    QTemporaryDir dir;
    const QString day = dir.filePath(QStringLiteral("day.dts"));
    DayPlan plan;
    plan.clear(true);
    ScheduleFile file;
    file.setPath(day);
    file.setSaveFlags(0);
    ASSERT_EQ(file.write(plan), 0);

    const ProcessOutcome before = publish(day, calendar);
    EXPECT_EQ(before.status, 2) << "nothing stored yet";
    EXPECT_TRUE(before.err.contains(QLatin1String("no password"))) << before.err.toStdString();

    QString error;
    ASSERT_TRUE(caldav_password::store(QUrl(calendar), QLatin1String(RadicaleServer::user),
                                       QLatin1String(RadicaleServer::password), error))
        << error.toStdString();
    const ProcessOutcome after = publish(day, calendar);
    EXPECT_EQ(after.status, 0) << after.err.toStdString();
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // the secret store answers through Qt's event loop
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
