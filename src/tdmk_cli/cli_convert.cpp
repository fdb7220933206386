// SPDX-License-Identifier: GPL-3.0-or-later
// tdmk export: a schedule file as JSON, CSV or iCalendar.
#include "cli_commands.h"
#include "cli_options.h"
#include "cli_support.h"
#include "day_csv.h"
#include "day_ical.h"
#include "day_json.h"
#include "day_schedule.h"

#include "day_plan.h"
#include "message_catalogue.h"
#include "schedule_file.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>

namespace cli {

int runExport(const QStringList& args) {
    QCommandLineParser parser;
    const QCommandLineOption formatOption(QStringLiteral("format"),
                                          QStringLiteral("Output format: json, csv or ics."),
                                          QStringLiteral("format"));
    const QCommandLineOption dateOption(QStringLiteral("date"), QString(), QStringLiteral("day"));
    const QCommandLineOption outOption({QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                       QStringLiteral("file"));
    parser.addOptions({formatOption, dateOption, outOption});
    if (const auto done = parse(
            parser, args,
            QStringLiteral(
                "Usage: tdmk export FILE.dts --format json|csv|ics [--date YYYY-MM-DD] [-o OUT]\n\n"
                "Writes a schedule in another format, to OUT or to the standard output.\n"
                "  json  title and every frame (start, duration, item, colour, memo), lossless\n"
                "  csv   a header row, then Start, End, Duration, Item, Color, Memo per frame\n"
                "  ics   an iCalendar calendar with one event a frame on the date given by\n"
                "        --date (today by default); the memo is the event's description\n"
                "Without --format the format is taken from the extension of OUT. - as\n"
                "FILE.dts reads the standard input.\n"),
            1))
        return *done;
    // first() relies on parse having returned already when FILE.dts is missing.
    const QString path = parser.positionalArguments().first();
    const QString out = parser.value(outOption);
    // OUT is passed along so that its extension can settle the format when --format is absent. An
    // empty answer means that no format was found, and the command stops.
    const QString format = chooseFormat(parser.value(formatOption), out, path);
    if (format.isEmpty())
        return kExitError;
    // A date given for json or csv is refused instead of ignored, so the user does not take the
    // output for a dated one.
    if (parser.isSet(dateOption) && format != QLatin1String("ics"))
        return fail(path, QStringLiteral("--date is for the ics format"));
    // Runs for every format, but for json and csv the check above has ruled out a given date, so
    // the result is just the default and stays unused.
    const auto date = chooseDate(parser.value(dateOption), path, QDate::currentDate());
    if (!date)
        return kExitError;

    // The schedule is read and encoded in full before writeOutput is called, so an input that
    // cannot be read ends the command without touching an existing OUT.
    DayPlan plan;
    QString title;
    if (!readSchedule(path, plan, title))
        return kExitError;
    // All three encoders start from this one form of the day, so a new format needs only another
    // encoder and a branch below.
    const DaySchedule day = interchange::dayFromPlan(plan, title);
    QByteArray bytes;
    // The last branch takes whatever is neither json nor csv as ics, so a format newly accepted by
    // chooseFormat needs its own branch here or it would come out as a calendar. Only ics is given
    // the date and the current time in UTC.
    if (format == QLatin1String("json"))
        bytes = day_json::encode(day);
    else if (format == QLatin1String("csv"))
        bytes = day_csv::encode(day);
    else
        bytes = day_ical::encode(day, **date, QDateTime::currentDateTimeUtc());
    return writeOutput(out, bytes) ? kExitOk : kExitError;
}

} // namespace cli
