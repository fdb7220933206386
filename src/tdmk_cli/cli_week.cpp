// SPDX-License-Identifier: GPL-3.0-or-later
// tdmk week: week schedule files (.dtw) shown, converted and counted.
#include "cli_commands.h"
#include "cli_support.h"
#include "week_json.h"

#include "day_plan.h"
#include "message_catalogue.h"
#include "schedule_file.h"
#include "time_totals.h"
#include "week_schedule.h"
#include "week_schedule_file.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <memory>

namespace cli {

namespace {

// runWeek prints this for -h and --help and hands it to parse for show, export, import and count.
// import-ics and publish leave runWeek earlier and bring help texts of their own.
const QString weekHelp = QStringLiteral(
    "Usage: tdmk week show WEEK.dtw\n"
    "       tdmk week export WEEK.dtw [-o OUT.json]\n"
    "       tdmk week import IN.json -o OUT.dtw\n"
    "       tdmk week count WEEK.dtw\n"
    "       tdmk week import-ics IN.ics --week-of YYYY-MM-DD -o WEEK.dtw ...\n"
    "       tdmk week publish WEEK.dtw --caldav URL --from YYYY-MM-DD ...\n\n"
    "A week schedule file names one schedule file per weekday, Sunday first. Its JSON\n"
    "form is {\"days\": [seven paths, Sunday first, \"\" for a day without a file]}.\n"
    "count adds up the time of each item name over the seven days, in order of first\n"
    "appearance; a file named on several days counts once per day, and a day whose file\n"
    "is missing or unreadable is skipped with a note. Relative day paths are taken from\n"
    "the folder of the week file. import-ics makes a week and its seven day files from a\n"
    "calendar; publish puts seven days of a week into a CalDAV calendar (see their --help).\n");

// Reports a failure itself, so callers only test for null and return kExitError. A file whose
// read() gave null is not handed out, which is why weekExport and weekCount use config() without a
// check of their own.
std::unique_ptr<WeekScheduleFile> readWeek(const QString& path) {
    if (!QFileInfo::exists(path)) {
        failWithMessage(path, kMsgFileMissing);
        return nullptr;
    }
    auto file = std::make_unique<WeekScheduleFile>();
    file->setPath(path);
    if (file->read() == nullptr) {
        failWithMessage(path, file->lastError());
        return nullptr;
    }
    return file;
}

// An empty `out` means that -o was not given. It is passed on to writeOutput as it is, whereas
// weekImport refuses it.
int weekExport(const QString& path, const QString& out) {
    const std::unique_ptr<WeekScheduleFile> file = readWeek(path);
    if (!file)
        return kExitError;
    return writeOutput(out, week_json::encode(*file->config())) ? kExitOk : kExitError;
}

int weekImport(const QString& path, const QString& out) {
    if (out.isEmpty())
        return fail(path, QStringLiteral("give the week schedule file to write with -o OUT.dtw"));
    // The input is read and decoded, and the target tested for being read-only, before write() is
    // called. Bad JSON therefore ends the command while an existing week file is still untouched.
    const std::optional<QByteArray> bytes = readInput(path);
    if (!bytes)
        return kExitError;
    QString error;
    const std::optional<WeekSchedule> config = week_json::decode(*bytes, error);
    if (!config)
        return fail(path, error);
    if (FileHandler::isReadOnly(out))
        return failWithMessage(out, kMsgReadOnly);
    WeekScheduleFile file;
    file.setPath(out);
    if (file.write(*config) != kMsgNoError)
        return failWrite(file);
    return kExitOk;
}

// Works in three steps: load the day files the week names, merge their plans with
// combineWeekPlans, then print one line per row of computeTotals. A day that cannot be read costs
// a note, not the command.
int weekCount(const QString& path) {
    const std::unique_ptr<WeekScheduleFile> file = readWeek(path);
    if (!file)
        return kExitError;
    const QDir folder = QFileInfo(path).absoluteDir();
    // Not read again below. It keeps every ScheduleFile alive to the end of the function, because
    // `week` holds the plans their read() returned and combineWeekPlans still needs them.
    std::array<std::unique_ptr<ScheduleFile>, WeekSchedule::DayCount> days;
    std::array<WeekDayPlan, WeekSchedule::DayCount> week;
    for (int i = 0; i < WeekSchedule::DayCount; ++i) {
        const QString named = file->config()->dayFile(i);
        // A day without a file is no error: its slot in `week` stays as it was created and no note
        // is written.
        if (named.isEmpty())
            continue;
        // absoluteFilePath leaves an absolute name unchanged, so both relative names and the
        // absolute ones that import-ics stores work here.
        const QString dayPath = folder.absoluteFilePath(named);
        auto day = std::make_unique<ScheduleFile>();
        day->setPath(dayPath);
        // Stands for the case that the file does not exist; once read() has run, the file's own
        // error replaces it.
        int error = kMsgFileMissing;
        if (QFileInfo::exists(dayPath)) {
            week[i].declaredFrames = day->frameCountOf(dayPath);
            week[i].plan = day->read();
            error = day->lastError();
        }
        if (week[i].plan == nullptr)
            note(QStringLiteral("tdmk: %1: %2: %3 (skipped)")
                     .arg(dayName(i), named, message(error)));
        days[i] = std::move(day);
    }
    const std::optional<DayPlan> combined = combineWeekPlans(week);
    // Skipped days are tolerated one by one; only when no combined plan comes out of the week does
    // the count fail.
    if (!combined)
        return failWithMessage(path, kMsgNoValidDayInWeek);
    const QList<CountRow> rows = computeTotals(*combined);
    // The longest name sets the column width, so it must be known before the first line is built.
    // With names of 4 and 9 characters both are padded to 9, and the totals start in the same
    // column.
    qsizetype width = 0;
    for (const CountRow& row : rows)
        width = std::max(width, row.name.size());
    QString out = QStringLiteral("Week Schedule Count: %1\n\n").arg(path);
    for (const CountRow& row : rows)
        out += QStringLiteral("%1  %2\n")
                   .arg(row.name.leftJustified(width),
                        row.total.formatTime(QLatin1Char(':'), true, true).rightJustified(6));
    return printOut(out) ? kExitOk : kExitError;
}

} // namespace

// Picks the handler by the first argument. The two calendar actions go first because they parse
// their own options; the others share the parser below.
int runWeek(const QStringList& args) {
    const QString action = args.value(0);
    if (action == QLatin1String("import-ics"))
        return runWeekImportIcs(args.mid(1));
    if (action == QLatin1String("publish"))
        return runWeekPublish(args.mid(1));
    QCommandLineParser parser;
    const QCommandLineOption outOption({QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                       QStringLiteral("file"));
    const QCommandLineOption formatOption(QStringLiteral("format"), QString(),
                                          QStringLiteral("format"));
    const bool converts = action == QLatin1String("export") || action == QLatin1String("import");
    // Only export and import know -o and --format. For show and count the parser has no such
    // options.
    if (converts)
        parser.addOptions({outOption, formatOption});
    // Has to come before the test for known actions, which would refuse -h as an unknown command.
    if (action == QLatin1String("-h") || action == QLatin1String("--help"))
        return printOut(weekHelp) ? kExitOk : kExitError;
    const bool known = action == QLatin1String("show") || action == QLatin1String("export") ||
                       action == QLatin1String("import") || action == QLatin1String("count");
    if (!known) {
        note(QStringLiteral("tdmk: unknown week command \"%1\"; see tdmk week --help").arg(action));
        return kExitError;
    }
    // The code below takes the first positional argument without a check, so it relies on parse to
    // end the command here when no file was given.
    if (const auto done = parse(parser, args.mid(1), weekHelp, 1))
        return *done;
    // `converts` is tested first because QCommandLineParser warns when asked about an option that
    // was not added to it. Case does not matter: --format JSON passes.
    if (converts && parser.isSet(formatOption) &&
        parser.value(formatOption).toLower() != QLatin1String("json"))
        return fail(parser.positionalArguments().first(),
                    QStringLiteral("week schedules convert to json only"));
    const QString path = parser.positionalArguments().first();
    if (action == QLatin1String("show"))
        return showWeekFile(path);
    if (action == QLatin1String("export"))
        return weekExport(path, parser.value(outOption));
    if (action == QLatin1String("import"))
        return weekImport(path, parser.value(outOption));
    // The test for known actions leaves only count at this point.
    return weekCount(path);
}

} // namespace cli
