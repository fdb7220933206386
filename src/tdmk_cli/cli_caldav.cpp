// SPDX-License-Identifier: GPL-3.0-or-later
// tdmk publish, and tdmk import --caldav: a day to and from a CalDAV calendar.
#include "cli_caldav.h"
#include "caldav_client.h"
#include "caldav_fetch.h"
#include "caldav_password.h"
#include "caldav_publish.h"
#include "caldav_trust.h"
#include "cli_commands.h"
#include "cli_options.h"
#include "cli_support.h"
#include "day_ical.h"
#include "day_schedule.h"
#include "uid_user_part.h"

#include "alarm_settings.h"
#include "day_plan.h"
#include "environment_file.h"
#include "settings_location.h"
#include "week_schedule.h"

#include <QDateTime>

#include <algorithm>

namespace cli {

namespace {

// The alarm points of the user's settings (none while the alarms are off): minutes before
// an item's end.
QList<int> alarmMinutesOfSettings() {
    AlarmSettings alarm;
    WeekSchedule week;
    EnvironmentFile env(alarm, week);
    // Settings that cannot be read count as no alarms, so they do not stop a publish.
    if (env.read(EnvironmentFile::environmentPath()) != 0)
        return {};
    return alarm.publishedLeadMinutes();
}

// "10,5,0" as minutes; none after reporting a bad list.
std::optional<QList<int>> parseAlarms(const QString& text, const QString& path) {
    QList<int> minutes;
    // Empty parts are skipped, so "10,,5" is accepted and an empty text gives an empty list, which
    // is a valid answer meaning no alarms.
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        // One bad part rejects the whole list, so a day is not published with only some of the
        // alarms asked for. Both 0 (at the item's end) and 1440 are allowed.
        if (!ok || value < 0 || value > 24 * 60) {
            fail(path, QStringLiteral("--alarm takes minutes before the end, 0 to 1440, "
                                      "separated by commas (\"10,5,0\")"));
            return std::nullopt;
        }
        minutes.append(value);
    }
    // unique removes only neighbours that are equal, so the sort has to come first: "5,10,5,0"
    // becomes 10, 5, 5, 0 and then 10, 5, 0.
    std::sort(minutes.begin(), minutes.end(), std::greater<int>());
    minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());
    return minutes;
}

} // namespace

PublishOptions::PublishOptions()
    : url(QStringLiteral("caldav"), QString(), QStringLiteral("url")),
      user(QStringLiteral("user"), QString(), QStringLiteral("user")),
      alarm(QStringLiteral("alarm"), QString(), QStringLiteral("minutes")),
      cacert(QStringLiteral("cacert"), QString(), QStringLiteral("file")) {}

void PublishOptions::addTo(QCommandLineParser& parser, const QCommandLineOption& dayOption) const {
    parser.addOptions({url, dayOption, user, alarm, cacert});
}

std::optional<QList<int>> chooseAlarms(const QCommandLineParser& parser,
                                       const QCommandLineOption& alarmOption, const QString& path) {
    // Asks whether the option was given, not whether it has a value: --alarm with an empty value
    // publishes without alarms, while leaving it out falls back to the settings.
    return parser.isSet(alarmOption) ? parseAlarms(parser.value(alarmOption), path)
                                     : alarmMinutesOfSettings();
}

std::optional<CalDavTarget> calDavTarget(const QString& address, const QString& userOption,
                                         const QString& caFile) {
    // Strict parsing leaves a malformed address invalid instead of mending it into one the user
    // did not type.
    QUrl url(address, QUrl::StrictMode);
    CalDavTarget target;
    if (!caFile.isEmpty()) {
        QString error;
        const std::optional<QList<QSslCertificate>> certificates =
            caldav_trust::certificatesOfFile(caFile, error);
        if (!certificates) {
            fail(caFile, error);
            return std::nullopt;
        }
        target.trustedCertificates = *certificates;
    }
    // --user wins over a user in the address. This has to be read before setUserInfo clears it
    // from the URL below.
    target.user = userOption.isEmpty() ? url.userName() : userOption;
    // The message shows the address without its user info, so that the password is not printed
    // again.
    if (!url.password().isEmpty()) {
        // A password in an argument shows in every process list.
        fail(url.toString(QUrl::RemoveUserInfo),
             QStringLiteral("put the password in TDMK_CALDAV_PASSWORD or the secret store, "
                            "not in the address"));
        return std::nullopt;
    }
    // From here on the URL carries no user, and the name travels only in target.user. The password
    // lookup, the client and the later messages all get this shortened address.
    url.setUserInfo(QString());
    target.url = url;
    // Without a user no password is looked up, and the target goes on with both empty.
    target.password = target.user.isEmpty() ? QString() : caldav_password::find(url, target.user);
    // This client exists only to be asked whether it refuses the address with this user and
    // password. Asking before the check for a missing password means an unusable address is
    // reported first.
    const CalDavClient probe(target.url, target.user, target.password);
    if (const QString refusal = probe.refusal(); !refusal.isEmpty()) {
        fail(address, refusal);
        return std::nullopt;
    }
    // Only a named user needs a password; a target with no user passes this check.
    if (!target.user.isEmpty() && target.password.isEmpty()) {
        fail(url.toString(), QStringLiteral("no password for %1: set TDMK_CALDAV_PASSWORD or "
                                            "keep it in the secret store from Tidemark")
                                 .arg(target.user));
        return std::nullopt;
    }
    return target;
}

std::optional<CalDavTarget> publishTarget(const QCommandLineParser& parser,
                                          const PublishOptions& options) {
    std::optional<CalDavTarget> target = calDavTarget(
        parser.value(options.url), parser.value(options.user), parser.value(options.cacert));
    // Only publishing needs the user's part of the UIDs, so it is added here and not in
    // calDavTarget, which listing calendars uses as well.
    if (target)
        target->userPart = uidUserPart(settings_location::calendarFile());
    return target;
}

QString publishedReport(const caldav_publish::Result& result, QDate date, const QUrl& url) {
    return QStringLiteral("Published %1 event(s) on %2 to %3; removed %4; left %5 that "
                          "another program's events already hold.\n")
        .arg(result.stored)
        .arg(date.toString(Qt::ISODate), url.toString())
        .arg(result.removed)
        .arg(result.alreadyThere);
}

std::optional<QByteArray> fetchDay(const CalDavTarget& target, QDate date) {
    QString error;
    std::optional<QByteArray> calendar = caldav_fetch::dayCalendar(target, date, error);
    if (!calendar)
        fail(target.url.toString(), error);
    return calendar;
}

int runPublish(const QStringList& args) {
    QCommandLineParser parser;
    const PublishOptions options;
    const QCommandLineOption dateOption(QStringLiteral("date"), QString(), QStringLiteral("day"));
    options.addTo(parser, dateOption);
    if (const auto done = parse(
            parser, args,
            QStringLiteral(
                "Usage: tdmk publish DAY.dts --caldav URL [--date YYYY-MM-DD] [--user U]\n"
                "                    [--alarm 10,5,0] [--cacert FILE]\n\n"
                "Puts the day's items as events into the CalDAV calendar at URL, on --date\n"
                "(today by default), each with display alarms at the alarm points of your\n"
                "settings or at the minutes before its end given by --alarm. Publishing the\n"
                "day again replaces its events and deletes those no longer in the day; other\n"
                "programs' events are never touched. The password is taken from\n"
                "TDMK_CALDAV_PASSWORD or the desktop's secret store. A password goes only\n"
                "over https, or over http to this computer, and only to the calendar's own\n"
                "server: a redirect elsewhere is refused. The server's certificate is checked\n"
                "against the system's authorities, those of SSL_CERT_FILE and SSL_CERT_DIR,\n"
                "and those of --cacert FILE (PEM or DER). A server that has not answered\n"
                "within TDMK_CALDAV_TIMEOUT seconds (30) is given up.\n"),
            1))
        return *done;
    // first() needs a non-empty list, so this line relies on parse having returned already when
    // DAY.dts is missing.
    const QString path = parser.positionalArguments().first();
    if (!parser.isSet(options.url))
        return fail(path, QStringLiteral("give the calendar with --caldav URL"));
    // The result has two levels: the outer one is empty after a failure and the inner one holds
    // the day, hence the **date further down. Today is passed as the day to use when --date is
    // absent.
    const auto date = chooseDate(parser.value(dateOption), path, QDate::currentDate());
    if (!date)
        return kExitError;
    // The date, the alarms, the schedule file and the target are settled in turn, and publishDay
    // runs only when all four are there. A mistake in the arguments or an unreadable day therefore
    // ends the command before any event is sent.
    const std::optional<QList<int>> alarms = chooseAlarms(parser, options.alarm, path);
    if (!alarms)
        return kExitError;
    DayPlan plan;
    QString title;
    if (!readSchedule(path, plan, title))
        return kExitError;
    const std::optional<CalDavTarget> target = publishTarget(parser, options);
    if (!target)
        return kExitError;
    const caldav_publish::Result result =
        caldav_publish::publishDay(*target, interchange::dayFromPlan(plan, title), **date, *alarms);
    // With an error set the counts are not reported at all; the error text alone is shown, under
    // the calendar's address.
    if (!result.error.isEmpty())
        return fail(target->url.toString(), result.error);
    // The events are already on the server at this point, so an error status from here means only
    // that the report could not be printed.
    return printOut(publishedReport(result, **date, target->url)) ? kExitOk : kExitError;
}

} // namespace cli
