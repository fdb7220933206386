// SPDX-License-Identifier: GPL-3.0-or-later
// tdmk calendars: the user's calendars on a CalDAV server.
#include "caldav_client.h"
#include "caldav_discovery.h"
#include "cli_caldav.h"
#include "cli_commands.h"
#include "cli_support.h"

#include <QCommandLineParser>

namespace cli {

int runCalendars(const QStringList& args) {
    QCommandLineParser parser;
    // These three carry the same names as in PublishOptions but are built separately, because a
    // listing has no use for its alarm option or for a day.
    const QCommandLineOption urlOption(QStringLiteral("caldav"), QString(), QStringLiteral("url"));
    const QCommandLineOption userOption(QStringLiteral("user"), QString(), QStringLiteral("user"));
    const QCommandLineOption caOption(QStringLiteral("cacert"), QString(), QStringLiteral("file"));
    parser.addOptions({urlOption, userOption, caOption});
    if (const auto done = parse(
            parser, args,
            QStringLiteral(
                "Usage: tdmk calendars --caldav URL [--user U] [--cacert FILE]\n\n"
                "Lists the calendars of events of the user at URL, one a line: the address to\n"
                "give to publish and import --caldav, a space and the calendar's name. URL may\n"
                "be the server (its /.well-known/caldav is asked), the user's principal, the\n"
                "calendar home or a calendar. The password and the certificates to trust are\n"
                "taken as publish takes them.\n"),
            0))
        return *done;
    // The command takes no file, so its own name stands where other commands put the path in an
    // error.
    if (!parser.isSet(urlOption))
        return fail(QStringLiteral("calendars"),
                    QStringLiteral("give the server with --caldav URL"));
    // Going through the same function as publish applies the same rules to the address, the user
    // and the password. It has reported its own failure, so the caller only passes on the exit
    // status.
    const std::optional<CalDavTarget> target =
        calDavTarget(parser.value(urlOption), parser.value(userOption), parser.value(caOption));
    if (!target)
        return kExitError;
    CalDavClient client(target->url, target->user, target->password);
    // Has to come before findCalendars uses the client. The constructor is not given the
    // certificates, so without this call those of --cacert would have no effect.
    client.addTrustedCertificates(target->trustedCertificates);
    const auto calendars = caldav_discovery::findCalendars(client, target->url);
    // No value means the search failed and the client holds the reason; an empty list means it
    // worked but found nothing. Both end with an error status, but with different messages.
    if (!calendars)
        return fail(target->url.toString(), client.lastError());
    if (calendars->isEmpty())
        return fail(target->url.toString(), QStringLiteral("no calendar of events found there"));
    // Collected in full and printed in one go, so a single check of printOut decides the exit
    // status.
    QString listing;
    for (const caldav_discovery::Calendar& calendar : *calendars)
        listing += calendar.url.toString() + QLatin1Char(' ') + calendar.name + QLatin1Char('\n');
    return printOut(listing) ? kExitOk : kExitError;
}

} // namespace cli
