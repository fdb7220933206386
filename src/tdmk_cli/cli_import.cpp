// SPDX-License-Identifier: GPL-3.0-or-later
// tdmk import: a schedule file from JSON, CSV or iCalendar.
#include "cli_caldav.h"
#include "cli_commands.h"
#include "cli_options.h"
#include "cli_support.h"
#include "day_csv.h"
#include "day_fitting.h"
#include "day_gaps.h"
#include "day_ical.h"
#include "day_json.h"
#include "day_schedule.h"

#include "day_plan.h"
#include "message_catalogue.h"
#include "plan_check_report.h"
#include "schedule_file.h"
#include "schedule_file_format.h"

namespace cli {

namespace {

// Makes a schedule file from a day described in JSON, CSV or iCalendar. runImport checks the
// arguments and reads a local input, or hands over to importFromCalendar, which fetches the day's
// bytes from a CalDAV server. Both paths then meet: decodeDay turns the bytes into a DaySchedule
// and fits it to the limits, and importDay converts that to a DayPlan and writes it. decodeDay and
// planOfDay report their own failures, so callers just pass on the exit status. Gaps and overlaps
// are looked for after the write, so exit status 1 still leaves a file behind.
const QString importHelp = QStringLiteral(
    "Usage: tdmk import IN -o OUT.dts [--title T] [--format json|csv|ics]\n"
    "                   [--date YYYY-MM-DD] [--fill-gaps] [--cut] [--timed-only]\n"
    "                   [--untitled NAME]\n"
    "       tdmk import --caldav URL --date YYYY-MM-DD -o OUT.dts [--user U]\n"
    "                   [--cacert FILE] ...\n\n"
    "Makes a schedule file from JSON, CSV or iCalendar (told by --format or by the\n"
    "extension of IN; - reads the standard input and needs --format). From a calendar,\n"
    "--date picks the day: repeating events are expanded for it, cancelled events left\n"
    "out, and other programs' events cut to the day. Without --date the single events\n"
    "must all start on one day. --title replaces the title read (a CSV table has none).\n"
    "The program's limits apply: 1 to 50 frames, durations of at most 24 hours, items of\n"
    "at most 72 characters, memos of at most 256, a title of at most 64; more is an\n"
    "error, unless --cut cuts over-long texts to their limits (each cut is told).\n"
    "--untitled NAME names the items that have no name. From a calendar, --timed-only\n"
    "leaves out all-day events and events of a day or longer, and of more than 50\n"
    "events the first 50 are kept and the others told. Errors name the event (its\n"
    "SUMMARY, UID and line). The gaps and overlaps of the day are reported as tdmk\n"
    "check tells them and the exit status is then 1 (the file is still written);\n"
    "--fill-gaps fills each gap with a free frame. An existing OUT is kept as OUT.BAK;\n"
    "OUT is written whole or not at all; -o - writes the schedule file to the standard\n"
    "output. With --caldav the day's events come from that CalDAV calendar (the\n"
    "password from TDMK_CALDAV_PASSWORD or the desktop's secret store; --cacert as for\n"
    "tdmk publish) and go through the same rules.\n");

// A format other than json or csv is decoded as iCalendar, so the caller must have settled the
// name first, as chooseFormat does. The date and the reading options reach the calendar decoder
// alone.
std::optional<DaySchedule> decodeFormat(const QString& format, const QByteArray& bytes,
                                        std::optional<QDate> date, const QString& path,
                                        const day_ical::DecodeOptions& reading, QString& error) {
    if (format == QLatin1String("json"))
        return day_json::decode(bytes, error);
    if (format == QLatin1String("csv"))
        return day_csv::decode(bytes, error);
    QStringList warnings;
    std::optional<DaySchedule> day = day_ical::decode(bytes, date, error, &warnings, reading);
    // Warnings are printed before the result is looked at, so they appear even when decoding
    // failed and the caller goes on to report the error.
    for (const QString& warning : warnings)
        note(QStringLiteral("tdmk: %1: warning: %2").arg(path, warning));
    return day;
}

// With "-" the encoded bytes go to the standard output, which writeOutput selects by an empty
// path; no ScheduleFile and no backup are involved.
int writeSchedule(const QString& out, const DayPlan& plan, const QString& title) {
    if (out == QLatin1String("-"))
        return writeOutput(QString(), schedule_file_format::encode(plan, title)) ? kExitOk
                                                                                 : kExitError;
    ScheduleFile file;
    file.setPath(out);
    file.setTitle(title);
    // No one to ask: replace the file, keeping the previous one as .BAK.
    file.setSaveFlags(ScheduleFile::KeepBackup);
    if (FileHandler::isReadOnly(out))
        return failWithMessage(out, kMsgReadOnly);
    // failWrite reads the reason from the handler, so it must be given the same object that did
    // the write.
    if (file.write(plan) != kMsgNoError)
        return failWrite(file);
    return kExitOk;
}

} // namespace

// The descriptions are left empty because parse() prints importHelp, not a text built by Qt. An
// option with a value name as its last argument takes a value; --fill-gaps, --cut and --timed-only
// have none and are plain switches.
ImportOptions::ImportOptions()
    : format(QStringLiteral("format"), QString(), QStringLiteral("format")),
      date(QStringLiteral("date"), QString(), QStringLiteral("day")),
      out({QStringLiteral("o"), QStringLiteral("output")}, QString(), QStringLiteral("file")),
      title(QStringLiteral("title"), QString(), QStringLiteral("title")),
      fill(QStringLiteral("fill-gaps")), cut(QStringLiteral("cut")),
      timedOnly(QStringLiteral("timed-only")),
      untitled(QStringLiteral("untitled"), QString(), QStringLiteral("name")),
      url(QStringLiteral("caldav"), QString(), QStringLiteral("url")),
      user(QStringLiteral("user"), QString(), QStringLiteral("user")),
      cacert(QStringLiteral("cacert"), QString(), QStringLiteral("file")) {}

void ImportOptions::addTo(QCommandLineParser& parser) const {
    // An option missing from this list would be refused by the parser as unknown.
    parser.addOptions(
        {format, date, out, title, fill, cut, timedOnly, untitled, url, user, cacert});
}

std::optional<DaySchedule> decodeDay(const QCommandLineParser& parser, const ImportOptions& options,
                                     const QString& format, const QByteArray& bytes,
                                     std::optional<QDate> date, const QString& path,
                                     bool emptyDayAllowed) {
    const bool calendar = format == QLatin1String("ics");
    // Refused rather than ignored, so that nobody believes events were left out of a JSON or CSV
    // day.
    if (parser.isSet(options.timedOnly) && !calendar) {
        fail(path, QStringLiteral("--timed-only is for the ics format"));
        return std::nullopt;
    }
    QString error;
    day_ical::DecodeOptions reading;
    reading.timedOnly = parser.isSet(options.timedOnly);
    reading.emptyDayAllowed = emptyDayAllowed;
    std::optional<DaySchedule> day = decodeFormat(format, bytes, date, path, reading, error);
    if (!day) {
        fail(path, error);
        return std::nullopt;
    }
    // This tests whether the option was given, not its value, so --title "" clears the title read.
    // It comes before fitDay so that a title from the command line is fitted like one from the
    // input.
    if (parser.isSet(options.title))
        day->title = parser.value(options.title);
    interchange::DayFitting fitting;
    fitting.cutTexts = parser.isSet(options.cut);
    fitting.untitledName = parser.value(options.untitled);
    // A calendar may hold more events than a schedule has room for, so there the first ones are
    // kept. For JSON and CSV this stays off.
    fitting.keepFirstFrames = calendar;
    QStringList notes;
    interchange::fitDay(*day, fitting, notes);
    for (const QString& text : notes)
        note(QStringLiteral("tdmk: %1: %2").arg(path, text));
    return day;
}

namespace {

// The calendar counterpart of the second half of runImport: the bytes come from fetchDay and the
// format is fixed to ics, which is why --timed-only is accepted here.
int importFromCalendar(const QCommandLineParser& parser, const ImportOptions& options) {
    const QString address = parser.value(options.url);
    const QString out = parser.value(options.out);
    if (!parser.positionalArguments().isEmpty() || out.isEmpty() || !parser.isSet(options.date))
        return fail(address, QStringLiteral("use tdmk import --caldav URL --date YYYY-MM-DD -o "
                                            "OUT.dts"));
    const auto date = chooseDate(parser.value(options.date), address, std::nullopt);
    if (!date)
        return kExitError;
    const std::optional<CalDavTarget> target =
        calDavTarget(address, parser.value(options.user), parser.value(options.cacert));
    if (!target)
        return kExitError;
    const std::optional<QByteArray> bytes = fetchDay(*target, **date);
    if (!bytes)
        return kExitError;
    const QString source = target->url.toString();
    const std::optional<DaySchedule> day =
        decodeDay(parser, options, QStringLiteral("ics"), *bytes, *date, source);
    if (!day)
        return kExitError;
    return importDay(*day, parser.isSet(options.fill), source, out);
}

} // namespace

// A day that cannot be converted ends here, before writeDay, so an existing output file is left as
// it was.
int importDay(const DaySchedule& day, bool fillGaps, const QString& path, const QString& out) {
    DayPlan plan;
    QString title;
    if (!planOfDay(day, fillGaps, path, plan, title))
        return kExitError;
    return writeDay(plan, title, out);
}

// Takes the day by value because filling the gaps replaces it. On false the title is unchanged,
// but the plan may already have been written to and must not be used.
bool planOfDay(DaySchedule day, bool fillGaps, const QString& path, DayPlan& plan, QString& title) {
    QString error;
    if (!interchange::dayToPlan(day, plan, error)) {
        fail(path, error);
        return false;
    }
    // The gaps are worked out from the plan, so the first conversion has to succeed before they
    // can be filled. The filled day is converted again because added frames can break a limit the
    // day met before: 50 frames with one gap would need 51.
    if (fillGaps) {
        day = interchange::withGapsFilled(plan, day.title);
        if (!interchange::dayToPlan(day, plan, error)) {
            fail(path, QStringLiteral("with the gaps filled, ") + error);
            return false;
        }
    }
    title = day.title;
    return true;
}

int writeDay(const DayPlan& plan, const QString& title, const QString& out) {
    // The write comes first and its failure outranks the check, so status 1 means that the file
    // was written but the day is inconsistent.
    if (const int written = writeSchedule(out, plan, title); written != kExitOk)
        return written;
    const PlanCheckResult result = checkPlan(plan);
    if (isConsistent(result))
        return kExitOk;
    QString report = planCheckReport(plan, result, true);
    report.chop(1); // note() ends the line
    // The report goes to the standard error, so with -o - the standard output carries nothing but
    // the schedule file.
    note(
        QStringLiteral("tdmk: %1: the imported day does not pass the check:\n%2").arg(out, report));
    return kExitInconsistent;
}

int runImport(const QStringList& args) {
    QCommandLineParser parser;
    const ImportOptions options;
    options.addTo(parser);
    // The -1 lets any number of positional arguments through, since the right count depends on
    // --caldav: none with it, exactly one without.
    if (const auto done = parse(parser, args, importHelp, -1))
        return *done;
    if (parser.isSet(options.url))
        return importFromCalendar(parser, options);
    if (parser.positionalArguments().size() != 1 || parser.isSet(options.user) ||
        parser.isSet(options.cacert)) {
        note(QStringLiteral("tdmk: wrong number of arguments; see --help"));
        return kExitError;
    }
    const QString path = parser.positionalArguments().first();
    const QString out = parser.value(options.out);
    if (out.isEmpty())
        return fail(path, QStringLiteral("give the schedule file to write with -o OUT.dts"));
    // The path serves both as the name whose extension is read and as the name in errors. For "-"
    // there is no extension, so leaving out --format fails here.
    const QString format = chooseFormat(parser.value(options.format), path, path);
    if (format.isEmpty())
        return kExitError;
    if (parser.isSet(options.date) && format != QLatin1String("ics"))
        return fail(path, QStringLiteral("--date is for the ics format"));
    // The outer optional is empty after a bad date, which stops the command. The inner one is
    // empty when no --date was given, and the decoder is then left to find the day itself.
    const auto date = chooseDate(parser.value(options.date), path, std::nullopt);
    if (!date)
        return kExitError;

    // Format and date are settled before the input is read, so a mistake in them is told without
    // waiting for the standard input.
    const std::optional<QByteArray> bytes = readInput(path);
    if (!bytes)
        return kExitError;
    const std::optional<DaySchedule> day = decodeDay(parser, options, format, *bytes, *date, path);
    if (!day)
        return kExitError;
    return importDay(*day, parser.isSet(options.fill), path, out);
}

} // namespace cli
