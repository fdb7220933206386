// tdmk export and tdmk import: a schedule file to and from JSON, CSV and iCalendar.
#include "cli_commands.h"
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

namespace {

const QStringList& formats() {
    static const QStringList names = {QStringLiteral("json"), QStringLiteral("csv"),
                                      QStringLiteral("ics")};
    return names;
}

// --format when given, else the extension of `named`; empty after reporting a failure
// (which names `file`, the file the command works on).
QString chooseFormat(const QString& option, const QString& named, const QString& file) {
    const QString format = (option.isEmpty() ? QFileInfo(named).suffix() : option)
                               .toLower()
                               .replace(QLatin1String("ical"), QLatin1String("ics"));
    if (formats().contains(format))
        return format;
    if (option.isEmpty())
        fail(file, QStringLiteral("cannot tell the format from the name \"%1\"; give --format "
                                  "json, csv or ics")
                       .arg(QFileInfo(named).fileName()));
    else
        fail(file, QStringLiteral("unknown format \"%1\"; use json, csv or ics").arg(option));
    return QString();
}

// --date as a day; none after reporting a bad date. Without the option: `fallback`.
std::optional<std::optional<QDate>> chooseDate(const QString& option, const QString& file,
                                               std::optional<QDate> fallback) {
    if (option.isEmpty())
        return fallback;
    const QDate date = QDate::fromString(option, Qt::ISODate);
    if (!date.isValid() || option.size() != 10) {
        fail(file, QStringLiteral("--date %1 is not a date; use YYYY-MM-DD").arg(option));
        return std::nullopt;
    }
    return std::optional<QDate>(date);
}

} // namespace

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
                "Without --format the format is taken from the extension of OUT.\n"),
            1))
        return *done;
    const QString path = parser.positionalArguments().first();
    const QString out = parser.value(outOption);
    const QString format = chooseFormat(parser.value(formatOption), out, path);
    if (format.isEmpty())
        return kExitError;
    if (parser.isSet(dateOption) && format != QLatin1String("ics"))
        return fail(path, QStringLiteral("--date is for the ics format"));
    const auto date = chooseDate(parser.value(dateOption), path, QDate::currentDate());
    if (!date)
        return kExitError;

    DayPlan plan;
    QString title;
    if (!readSchedule(path, plan, title))
        return kExitError;
    const DaySchedule day = interchange::dayFromPlan(plan, title);
    QByteArray bytes;
    if (format == QLatin1String("json"))
        bytes = day_json::encode(day);
    else if (format == QLatin1String("csv"))
        bytes = day_csv::encode(day);
    else
        bytes = day_ical::encode(day, **date, QDateTime::currentDateTimeUtc());
    return writeOutput(out, bytes) ? kExitOk : kExitError;
}

int runImport(const QStringList& args) {
    QCommandLineParser parser;
    const QCommandLineOption formatOption(QStringLiteral("format"), QString(),
                                          QStringLiteral("format"));
    const QCommandLineOption dateOption(QStringLiteral("date"), QString(), QStringLiteral("day"));
    const QCommandLineOption outOption({QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                       QStringLiteral("file"));
    const QCommandLineOption titleOption(QStringLiteral("title"), QString(),
                                         QStringLiteral("title"));
    parser.addOptions({formatOption, dateOption, outOption, titleOption});
    if (const auto done = parse(
            parser, args,
            QStringLiteral(
                "Usage: tdmk import IN -o OUT.dts [--title T] [--format json|csv|ics]\n"
                "                   [--date YYYY-MM-DD]\n\n"
                "Makes a schedule file from JSON, CSV or iCalendar (told by --format or by the\n"
                "extension of IN). From a calendar, --date picks the day's events; without it\n"
                "all events must start on one day. --title replaces the title read (a CSV\n"
                "table has none). The program's limits apply: 1 to 50 frames, items of at most\n"
                "72 characters, memos of at most 256, a title of at most 64; more is an error.\n"
                "An existing OUT is kept as OUT.BAK; OUT is written whole or not at all.\n"),
            1))
        return *done;
    const QString path = parser.positionalArguments().first();
    const QString out = parser.value(outOption);
    if (out.isEmpty())
        return fail(path, QStringLiteral("give the schedule file to write with -o OUT.dts"));
    const QString format = chooseFormat(parser.value(formatOption), path, path);
    if (format.isEmpty())
        return kExitError;
    if (parser.isSet(dateOption) && format != QLatin1String("ics"))
        return fail(path, QStringLiteral("--date is for the ics format"));
    const auto date = chooseDate(parser.value(dateOption), path, std::nullopt);
    if (!date)
        return kExitError;

    const std::optional<QByteArray> bytes = readInput(path);
    if (!bytes)
        return kExitError;
    QString error;
    std::optional<DaySchedule> day;
    if (format == QLatin1String("json"))
        day = day_json::decode(*bytes, error);
    else if (format == QLatin1String("csv"))
        day = day_csv::decode(*bytes, error);
    else
        day = day_ical::decode(*bytes, *date, error);
    if (!day)
        return fail(path, error);
    if (parser.isSet(titleOption))
        day->title = parser.value(titleOption);
    DayPlan plan;
    if (!interchange::dayToPlan(*day, plan, error))
        return fail(path, error);

    ScheduleFile file;
    file.setPath(out);
    file.setTitle(day->title);
    // No one to ask: replace the file, keeping the previous one as .BAK.
    file.setSaveFlags(ScheduleFile::KeepBackup);
    if (FileHandler::isReadOnly(out))
        return failWithMessage(out, kMsgReadOnly);
    if (file.write(plan) != kMsgNoError)
        return failWrite(file);
    return kExitOk;
}

} // namespace cli
