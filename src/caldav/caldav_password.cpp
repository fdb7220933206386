// SPDX-License-Identifier: GPL-3.0-or-later
#include "caldav_password.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace caldav_password {

namespace {

const QString service = QStringLiteral("Tidemark CalDAV");

// Runs `job` to its end; the secret store answers over D-Bus.
void runToEnd(QKeychain::Job& job) {
    job.setAutoDelete(false);
    // Never a settings file in the clear when no secret store answers.
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

} // namespace

QString storeKey(const QUrl& calendar, const QString& user) {
    return user + QLatin1Char('@') +
           calendar.toString(QUrl::RemoveUserInfo | QUrl::StripTrailingSlash);
}

QString find(const QUrl& calendar, const QString& user) {
    QString fromEnvironment = qEnvironmentVariable("TDMK_CALDAV_PASSWORD");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    QKeychain::ReadPasswordJob job(service);
    job.setKey(storeKey(calendar, user));
    runToEnd(job);
    return job.error() == QKeychain::NoError ? job.textData() : QString();
}

bool store(const QUrl& calendar, const QString& user, const QString& password, QString& error) {
    QKeychain::WritePasswordJob job(service);
    job.setKey(storeKey(calendar, user));
    job.setTextData(password);
    runToEnd(job);
    if (job.error() == QKeychain::NoError)
        return true;
    error = job.errorString();
    return false;
}

} // namespace caldav_password
