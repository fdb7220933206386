// The password of a calendar kept in the desktop's secret store (a GNOME Keyring on a
// private session bus, see with_private_keyring.sh) by the program, and read by tdmk.
#include "caldav_password.h"
#include "radicale_server.h"

#include "day_plan.h"
#include "schedule_file.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Runs tdmk publish as the server's user and answers its exit code, or -1 after a crash; `err` is
// replaced by what the run wrote to its standard error.
int publish(const QString& day, const QString& calendar, QString& err) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Taken out of the copy given to the child, so that a password set around the test cannot
    // stand in for the stored one.
    env.remove(QStringLiteral("TDMK_CALDAV_PASSWORD"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TDMK_BINARY),
                  {QStringLiteral("publish"), day, QStringLiteral("--caldav"), calendar,
                   QStringLiteral("--user"), QLatin1String(RadicaleServer::user)});
    process.waitForFinished(120000);
    err = QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

TEST(SecretStore, ThePasswordTheProgramStoresIsTheOneTdmkUses) {
    // Checked first, so that without a session bus neither the server is started nor anything
    // stored.
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        << "run through with_private_keyring.sh";
    RadicaleServer server;
    server.start();
    // A failed ASSERT inside start() returns from start() alone; the test has to stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    const QString calendar = server.base() + QStringLiteral("day/");
    QProcess curl;
    // With -f an HTTP error becomes a nonzero exit code; without it a refused MKCALENDAR would
    // pass the check below.
    curl.start(QStringLiteral("curl"),
               {QStringLiteral("-sf"), QStringLiteral("-u"),
                QLatin1String(RadicaleServer::user) + QLatin1Char(':') +
                    QLatin1String(RadicaleServer::password),
                QStringLiteral("-X"), QStringLiteral("MKCALENDAR"), calendar});
    ASSERT_TRUE(curl.waitForFinished(60000));
    ASSERT_EQ(curl.exitCode(), 0);

    QTemporaryDir dir;
    const QString day = dir.filePath(QStringLiteral("day.dts"));
    DayPlan plan;
    plan.clear(true);
    ScheduleFile file;
    file.setPath(day);
    file.setSaveFlags(0);
    ASSERT_EQ(file.write(plan), 0);

    QString err;
    // Publishing must fail first, or the success at the end would not show that the stored
    // password was used.
    EXPECT_EQ(publish(day, calendar, err), 2) << "nothing stored yet";
    EXPECT_TRUE(err.contains(QLatin1String("no password"))) << err.toStdString();

    QString error;
    // Stored under the same calendar URL and user that publish() passes to tdmk.
    ASSERT_TRUE(caldav_password::store(QUrl(calendar), QLatin1String(RadicaleServer::user),
                                       QLatin1String(RadicaleServer::password), error))
        << error.toStdString();
    EXPECT_EQ(publish(day, calendar, err), 0) << err.toStdString();
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // the secret store answers through Qt's event loop
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
