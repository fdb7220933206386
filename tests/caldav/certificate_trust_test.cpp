// SPDX-License-Identifier: GPL-3.0-or-later
// A home server with a certificate of its own, over https against a real Radicale: trusted
// through --cacert, SSL_CERT_FILE or SSL_CERT_DIR, and still verified without them.
#include "day_plan.h"
#include "radicale_server.h"
#include "schedule_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(CertificateTrust, AServersOwnCertificateIsTrustedOnlyWhenGiven) {
    RadicaleServer server;
    server.start(true);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    QTemporaryDir dir;
    const QString day = dir.filePath(QStringLiteral("day.dts"));
    {
        ScheduleFrame frame;
        frame.setStart(ScheduleTime(9, 0, 0));
        frame.setDuration(ScheduleTime(1, 0, 0));
        frame.setName(QStringLiteral("Review"));
        DayPlan plan;
        plan.append(frame);
        ScheduleFile file;
        file.setPath(day);
        file.setSaveFlags(0);
        ASSERT_EQ(file.write(plan), 0);
    }
    // A folder holding the certificate, as SSL_CERT_DIR names them.
    const QString folder = dir.filePath(QStringLiteral("authorities"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(server.certificatePath(), folder + QStringLiteral("/home.pem")));
    const QString unrelated = dir.filePath(QStringLiteral("unrelated.pem"));
    ASSERT_EQ(
        runProcess(QStringLiteral("openssl"),
                   {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                    QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                    QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                    QStringLiteral("-keyout"), dir.filePath(QStringLiteral("unrelated.key")),
                    QStringLiteral("-out"), unrelated})
            .status,
        0);
    struct Case {
        const char* what;
        QStringList options;
        const char* variable; // set to `value` for tdmk
        QString value;
        int status;
        const char* told;
    } cases[] = {
        {"nothing given", {}, nullptr, {}, 2, "certificate is not trusted"},
        {"another authority",
         {QStringLiteral("--cacert"), unrelated},
         nullptr,
         {},
         2,
         "certificate is not trusted"},
        {"--cacert",
         {QStringLiteral("--cacert"), server.certificatePath()},
         nullptr,
         {},
         0,
         "Published 1 event(s)"},
        {"SSL_CERT_FILE", {}, "SSL_CERT_FILE", server.certificatePath(), 0, "Published 1 event(s)"},
        {"SSL_CERT_DIR", {}, "SSL_CERT_DIR", folder, 0, "Published 1 event(s)"},
        {"no certificate in the file",
         {QStringLiteral("--cacert"), day},
         nullptr,
         {},
         2,
         "holds no PEM or DER certificate"},
    };
    for (const Case& c : cases) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TDMK_CALDAV_PASSWORD"), QLatin1String(RadicaleServer::password));
        env.remove(QStringLiteral("SSL_CERT_FILE"));
        env.remove(QStringLiteral("SSL_CERT_DIR"));
        if (c.variable)
            env.insert(QLatin1String(c.variable), c.value);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TDMK_BINARY),
                      QStringList{QStringLiteral("publish"), day, QStringLiteral("--caldav"),
                                  server.calendar(), QStringLiteral("--user"),
                                  QLatin1String(RadicaleServer::user), QStringLiteral("--date"),
                                  QStringLiteral("2024-03-05"), QStringLiteral("--alarm"),
                                  QStringLiteral("0")} +
                          c.options);
        ASSERT_TRUE(process.waitForFinished(120000)) << c.what;
        const QString out = QString::fromUtf8(process.readAllStandardOutput()) +
                            QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), c.status) << c.what << ": " << out.toStdString();
        EXPECT_TRUE(out.contains(QLatin1String(c.told))) << c.what << ": " << out.toStdString();
        // One line of tdmk's own: no library warning before it.
        EXPECT_FALSE(out.contains(QLatin1String("QString::arg"))) << c.what;
        EXPECT_EQ(out.count(QLatin1Char('\n')), 1) << c.what << ": " << out.toStdString();
    }
    EXPECT_TRUE(server.readBack().contains(QLatin1String("SUMMARY:Review")));
}

} // namespace
