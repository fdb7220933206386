// SPDX-License-Identifier: GPL-3.0-or-later
// tdmk week import-ics and tdmk week publish: a week from a calendar, and into one.
#include "cli_caldav.h"
#include "cli_commands.h"
#include "cli_options.h"
#include "cli_support.h"

#include "caldav_publish.h"
#include "day_plan.h"
#include "free_frame.h"
#include "message_catalogue.h"
#include "week_schedule.h"
#include "week_schedule_file.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace cli {

namespace {

const QString importIcsHelp = QStringLiteral(
    "Usage: tdmk week import-ics IN.ics --week-of YYYY-MM-DD -o WEEK.dtw [--title T]\n"
    "                            [--fill-gaps] [--cut] [--timed-only] [--untitled NAME]\n\n"
    "Makes a week from a calendar: the seven days, Sunday to Saturday, of the week that\n"
    "holds --week-of, each read as tdmk import reads a day (with the same options), are\n"
    "written beside WEEK.dtw as WEEK-YYYY-MM-DD.dts, and WEEK.dtw names them. A day\n"
    "without events is the free day. Nothing is written when a day does not fit; the exit\n"
    "status is 1 when a day written does not pass tdmk check.\n");

const QString publishHelp = QStringLiteral(
    "Usage: tdmk week publish WEEK.dtw --caldav URL --from YYYY-MM-DD [--user U]\n"
    "                         [--alarm 10,5,0] [--cacert FILE]\n\n"
    "Publishes seven days from --from on, each the day file the week names for its\n"
    "weekday, as tdmk publish does (a weekday without a file is skipped with a note).\n");

// Sunday, the week file's first day, of the week holding `date`.
QDate sundayOf(QDate date) {
    // Qt numbers the weekdays from Monday as 1 to Sunday as 7. The remainder turns Sunday into 0,
    // so a Sunday stays where it is, while a Wednesday (3) goes back three days and a Saturday (6)
    // six.
    return date.addDays(-(date.dayOfWeek() % 7));
}

// WEEK-YYYY-MM-DD.dts beside the week file.
QString dayFilePath(const QString& weekPath, QDate date) {
    // Only the last suffix is dropped: for my.week.dtw the name begins with my.week. The path is
    // absolute, so the week file can store it whatever folder the command ran in.
    const QFileInfo week(weekPath);
    return week.absoluteDir().absoluteFilePath(week.completeBaseName() + QLatin1Char('-') +
                                               date.toString(Qt::ISODate) + QStringLiteral(".dts"));
}

// One day of the week between the two passes of runWeekImportIcs: the first pass fills it, the
// second writes it.
struct WeekDay {
    QDate date;
    DayPlan plan;
    QString title;
};

} // namespace

// Two passes over the same seven days: the first decodes and plans all of them in memory, the
// second writes the day files. The week file comes last, so it is not written when a day file
// could not be.
int runWeekImportIcs(const QStringList& args) {
    QCommandLineParser parser;
    const ImportOptions options;
    const QCommandLineOption weekOfOption(QStringLiteral("week-of"), QString(),
                                          QStringLiteral("day"));
    parser.addOptions({options.out, options.title, options.fill, options.cut, options.timedOnly,
                       options.untitled, weekOfOption});
    if (const auto done = parse(parser, args, importIcsHelp, 1))
        return *done;
    const QString path = parser.positionalArguments().first();
    const QString out = parser.value(options.out);
    // The day files are named after the week file and put beside it, so a real path is needed and
    // "-" is refused.
    if (out.isEmpty() || out == QLatin1String("-") || !parser.isSet(weekOfOption))
        return fail(path, QStringLiteral("use tdmk week import-ics IN.ics --week-of YYYY-MM-DD "
                                         "-o WEEK.dtw"));
    const auto weekOf = chooseDate(parser.value(weekOfOption), path, std::nullopt);
    if (!weekOf)
        return kExitError;
    const std::optional<QByteArray> bytes = readInput(path);
    if (!bytes)
        return kExitError;

    // Every day is read and checked against the limits before anything is written.
    std::array<WeekDay, WeekSchedule::DayCount> days;
    // chooseDate gives an optional inside an optional: the outer one, tested above, is empty on
    // failure, the inner one holds the date. Hence the two stars.
    const QDate sunday = sundayOf(**weekOf);
    // Index 0 is Sunday, the order setDayFile expects below. The same bytes are decoded once per
    // day, each time for another date.
    for (int i = 0; i < WeekSchedule::DayCount; ++i) {
        WeekDay& day = days[size_t(i)];
        day.date = sunday.addDays(i);
        const QString where = QStringLiteral("%1 (%2)").arg(path, day.date.toString(Qt::ISODate));
        std::optional<DaySchedule> read =
            decodeDay(parser, options, QStringLiteral("ics"), *bytes, day.date, where, true);
        if (!read)
            return kExitError;
        // A day without events is valid here and gets the free frame as its whole plan, so
        // planOfDay is not asked about it.
        if (read->frames.isEmpty()) {
            day.plan.append(freeFrame());
            day.title = read->title;
        } else if (!planOfDay(*read, parser.isSet(options.fill), where, day.plan, day.title)) {
            return kExitError;
        }
    }
    int status = kExitOk;
    WeekSchedule week;
    for (int i = 0; i < WeekSchedule::DayCount; ++i) {
        const WeekDay& day = days[size_t(i)];
        const QString dayPath = dayFilePath(out, day.date);
        // writeDay can return a status that is neither success nor kExitError, for a day that was
        // written but did not pass the check. Only kExitError stops the loop.
        const int written = writeDay(day.plan, day.title, dayPath);
        if (written == kExitError)
            return kExitError;
        // Keeps the worst status so far: if Tuesday gives 1 and the later days give 0, the command
        // still ends with 1.
        status = std::max(status, written);
        week.setDayFile(i, dayPath);
    }
    if (FileHandler::isReadOnly(out))
        return failWithMessage(out, kMsgReadOnly);
    WeekScheduleFile file;
    file.setPath(out);
    if (file.write(week) != kMsgNoError)
        return failWrite(file);
    return status;
}

// Reads the week and its day files first, then settles the target, and only then publishes day by
// day. An unreadable day file therefore ends the command before the calendar is touched.
int runWeekPublish(const QStringList& args) {
    QCommandLineParser parser;
    const PublishOptions options;
    const QCommandLineOption fromOption(QStringLiteral("from"), QString(), QStringLiteral("day"));
    options.addTo(parser, fromOption);
    if (const auto done = parse(parser, args, publishHelp, 1))
        return *done;
    const QString path = parser.positionalArguments().first();
    if (!parser.isSet(options.url) || !parser.isSet(fromOption))
        return fail(path, QStringLiteral("use tdmk week publish WEEK.dtw --caldav URL --from "
                                         "YYYY-MM-DD"));
    const auto from = chooseDate(parser.value(fromOption), path, std::nullopt);
    if (!from)
        return kExitError;
    const std::optional<QList<int>> alarms = chooseAlarms(parser, options.alarm, path);
    if (!alarms)
        return kExitError;
    const std::optional<QByteArray> bytes = readInput(path);
    if (!bytes)
        return kExitError;
    WeekSchedule week;
    if (const int error = WeekScheduleFile::decode(*bytes, week); error != kMsgNoError)
        return failWithMessage(path, error);

    // Every day file is read before anything is published.
    QList<std::pair<QDate, DaySchedule>> days;
    const QDir folder = QFileInfo(path).absoluteDir();
    // k counts days from --from, not weekdays. Starting on a Wednesday, k = 0 takes the week
    // file's entry 3 and k = 4 reaches Sunday, where 7 % 7 gives entry 0.
    for (int k = 0; k < WeekSchedule::DayCount; ++k) {
        const QDate date = (*from)->addDays(k);
        const int weekday = date.dayOfWeek() % 7;
        const QString named = week.dayFile(weekday);
        // A weekday without a file only leaves a gap in the seven dates; the days after it keep
        // their own dates.
        if (named.isEmpty()) {
            note(QStringLiteral("tdmk: %1: %2 %3 has no day file; skipped")
                     .arg(path, dayName(weekday), date.toString(Qt::ISODate)));
            continue;
        }
        DayPlan plan;
        QString title;
        // Unlike week count, a named file that cannot be read ends the command instead of being
        // skipped.
        if (!readSchedule(folder.absoluteFilePath(named), plan, title))
            return kExitError;
        // The date is stored with the day, because skipped weekdays make the list index useless
        // for finding it again.
        days.append({date, interchange::dayFromPlan(plan, title)});
    }
    const std::optional<CalDavTarget> target = publishTarget(parser, options);
    if (!target)
        return kExitError;
    QString out;
    // Days go out in date order. The first one that fails ends the command with its date in the
    // message; the collected reports are printed once every day has succeeded.
    for (const auto& [date, day] : days) {
        const caldav_publish::Result result =
            caldav_publish::publishDay(*target, day, date, *alarms);
        if (!result.error.isEmpty())
            return fail(target->url.toString(),
                        date.toString(Qt::ISODate) + QStringLiteral(": ") + result.error);
        out += publishedReport(result, date, target->url);
    }
    return printOut(out) ? kExitOk : kExitError;
}

} // namespace cli
