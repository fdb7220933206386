// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "caldav_publish.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace cli {

using CalDavTarget = caldav_publish::Target;

// The calendar at `address` for `user` (else the user in the address), its password from
// TDMK_CALDAV_PASSWORD or the secret store, trusting the certificates of `caFile` (--cacert)
// too; none after reporting an address that may not be used (a password in it, or plain
// http to another computer), a missing password or a certificate file that cannot be read.
std::optional<CalDavTarget> calDavTarget(const QString& address, const QString& user,
                                         const QString& caFile);

// The options tdmk publish and tdmk week publish share.
struct PublishOptions {
    PublishOptions();
    // These and the option of the day to publish on.
    void addTo(QCommandLineParser& parser, const QCommandLineOption& dayOption) const;

    QCommandLineOption url, user, alarm, cacert;
};

// The alarm points to publish: --alarm's minutes ("10,5,0"), else those of the user's
// settings; none after reporting a bad list.
std::optional<QList<int>> chooseAlarms(const QCommandLineParser& parser,
                                       const QCommandLineOption& alarmOption, const QString& path);

// The calendar to publish to, as the options of `options` give it, with this user's part of
// every UID; none after reporting why it cannot be used.
std::optional<CalDavTarget> publishTarget(const QCommandLineParser& parser,
                                          const PublishOptions& options);

// What publishing a day on `date` to `url` did, as one line.
QString publishedReport(const caldav_publish::Result& result, QDate date, const QUrl& url);

// The calendar objects with events around `date`, as one iCalendar text; none after
// reporting the failure.
std::optional<QByteArray> fetchDay(const CalDavTarget& target, QDate date);

} // namespace cli
