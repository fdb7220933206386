// SPDX-License-Identifier: GPL-3.0-or-later
// tdmk show and tdmk check: a file printed for reading.
#include "cli_commands.h"
#include "cli_support.h"
#include "day_schedule.h"

#include "alarm_settings.h"
#include "day_plan.h"
#include "environment_file_format.h"
#include "environment_settings.h"
#include "message_catalogue.h"
#include "plan_check_report.h"
#include "schedule_file_format.h"
#include "week_schedule.h"
#include "week_schedule_file.h"

namespace cli {

namespace {

// Prints schedule, week and environment files as readable text, and checks a schedule for
// consistency. runShow reads the input once, picks the kind by its first bytes and passes the same
// bytes to the matching printer. The printers decode first and build their whole text before
// printing, so a file that cannot be decoded puts nothing on the standard output. runCheck instead
// reads its input as a schedule directly and turns the result of the check into the exit status.
QString oneLine(QString text) {
    // The pair is replaced first so that a CR LF gives one mark. With the single characters first,
    // "a", CR, LF, "b" would show two.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\\n"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\n"));
}

QString yesNo(bool on) {
    return on ? QStringLiteral("yes") : QStringLiteral("no");
}

int showSchedule(const QString& path, QByteArrayView bytes) {
    DayPlan plan;
    QString title;
    if (!decodeSchedule(path, bytes, plan, title))
        return kExitError;
    const DaySchedule day = interchange::dayFromPlan(plan, title);
    // Starts at the width of the heading "Item", so short names cannot make the column narrower
    // than its title.
    qsizetype itemWidth = 4;
    for (const DayFrame& frame : day.frames)
        itemWidth = std::max(itemWidth, frame.item.size());
    QString out = QStringLiteral("Schedule file: %1\nTitle: %2\n\n").arg(path, oneLine(day.title));
    out += QStringLiteral("Start     End       Duration  %1  Colour   Memo\n")
               .arg(QStringLiteral("Item").leftJustified(itemWidth));
    // The texts go in through one arg() call, so a "%1" inside an item or memo is not taken for a
    // place marker. trimmed() removes the blanks left by an empty memo but also the line break,
    // which is therefore added again.
    for (const DayFrame& frame : day.frames)
        out += QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                   .arg(interchange::timeText(frame.start),
                        interchange::timeText((frame.start + frame.duration).clockForm()),
                        interchange::timeText(frame.duration), frame.item.leftJustified(itemWidth),
                        interchange::colorText(frame.color).leftJustified(7), oneLine(frame.memo))
                   .trimmed() +
               QLatin1Char('\n');
    out += QStringLiteral("\n%1 frame(s), total %2\n")
               .arg(day.frames.size())
               .arg(interchange::timeText(plan.totalTime()));
    return printOut(out) ? kExitOk : kExitError;
}

} // namespace

// Does not look at the magic as runShow does; whether the bytes are a week schedule is left to the
// decoder in showWeek.
int showWeekFile(const QString& path) {
    const std::optional<QByteArray> bytes = readInput(path);
    return bytes ? showWeek(path, *bytes) : kExitError;
}

int showWeek(const QString& path, QByteArrayView bytes) {
    WeekSchedule week;
    if (const int error = WeekScheduleFile::decode(bytes, week); error != kMsgNoError)
        return failWithMessage(path, error);
    QString out = QStringLiteral("Week schedule file: %1\n\n").arg(path);
    for (int i = 0; i < WeekSchedule::DayCount; ++i) {
        const QString day = week.dayFile(i);
        // Nine is the length of "Wednesday", the longest day name, so the file names line up.
        out += QStringLiteral("%1  %2\n")
                   .arg(dayName(i).leftJustified(9),
                        day.isEmpty() ? QStringLiteral("(no file)") : day);
    }
    return printOut(out) ? kExitOk : kExitError;
}

namespace {

int showEnvironment(const QString& path, QByteArrayView bytes) {
    AlarmSettings alarm;
    WeekSchedule week;
    EnvironmentSettings s;
    // An oversized file is reported as damaged without being handed to the decoder.
    const int error = bytes.size() > environment_file_format::maxFileSize
                          ? int(kMsgDamagedFile)
                          : environment_file_format::decode(bytes, s, alarm, week);
    if (error != 0)
        return failWithMessage(path, error);
    // Indexed by lastViewType. The bound of 5 tested below must change together with this list,
    // and the same holds for skinSizes and skinSize.
    static const char* const views[] = {"list", "pie graph", "timeline graph", "count",
                                        "week schedule count"};
    static const char* const skinSizes[] = {"ORG", "L", "M1", "M2", "S"};
    QString out = QStringLiteral("Environment file: %1\n\n").arg(path);
    // Just the value 1 is shown as English. Other values are shown as Japanese with their number,
    // so 2 would print "Japanese (2)".
    out += QStringLiteral("Language: %1\n")
               .arg(s.language == 1 ? QStringLiteral("English (1)")
                                    : QStringLiteral("Japanese (%1)").arg(s.language));
    out += QStringLiteral("24-hour clock: %1\nClock seconds: %2\nTime mark: %3\n"
                          "One-hour scale: %4\nStart with the last view: %5\n")
               .arg(yesNo(s.clock24H), yesNo(s.clockSeconds), yesNo(s.timeMarkOn),
                    yesNo(s.oneHourScale), yesNo(s.startWithLastView));
    out += QStringLiteral("Last view: %1\n")
               .arg(s.lastViewType < 5 ? QLatin1String(views[s.lastViewType])
                                       : QStringLiteral("unknown (%1)").arg(s.lastViewType));
    const SkinStateBlock& skin = s.skinState;
    // The first arg() call fills %1 to %3 together; the chained calls then each fill the lowest
    // marker left, so their order must follow the text.
    out += QStringLiteral("Skin mode: %1, stay on top: %2, size %3, transparency %4, at %5, %6\n")
               .arg(yesNo(skin.skinMode), yesNo(skin.stayOnTop),
                    skin.skinSize < 5 ? QLatin1String(skinSizes[skin.skinSize])
                                      : QString::number(skin.skinSize))
               .arg(skin.transparency)
               .arg(skin.left)
               .arg(skin.top);
    // The alarm types are bits tested separately, so sound and pop-up can both be "yes".
    out += QStringLiteral("Alarms: sound %1, pop-up %2\n")
               .arg(yesNo(alarm.alarmTypes() & AlarmSettings::SoundAlarm),
                    yesNo(alarm.alarmTypes() & AlarmSettings::PopupAlarm));
    for (int i = 0; i < alarm.pointCount(); ++i) {
        // Source 1 means the sound is a file; for other values the sound's name is shown.
        const QString sound = alarm.soundSource(i) == 1 ? alarm.soundFile(i) : alarm.soundName(i);
        // A negative lead time stands for a point without a time, while 0 is a real setting and
        // prints "0 min before the end".
        const QString when =
            alarm.leadMinutes(i) < 0
                ? QStringLiteral("no time set")
                : QStringLiteral("%1 min before the end").arg(alarm.leadMinutes(i));
        out += QStringLiteral("  point %1: %2, %3, sound %4\n")
                   .arg(QString::number(i + 1),
                        alarm.isPointEnabled(i) ? QStringLiteral("on") : QStringLiteral("off"),
                        when, sound.isEmpty() ? QStringLiteral("(none)") : sound);
    }
    // The file name is shown whenever one is stored, even if opening it at start is switched off.
    out += QStringLiteral("Open a week schedule at start: %1%2\n")
               .arg(yesNo(week.autoOpen()), week.autoOpenFile().isEmpty()
                                                ? QString()
                                                : QStringLiteral(" (%1)").arg(week.autoOpenFile()));
    out += QStringLiteral("Recent files (newest first):%1\n")
               .arg(s.recentFiles.isEmpty() ? QStringLiteral(" none") : QString());
    for (const QString& recent : s.recentFiles)
        out += QStringLiteral("  %1\n").arg(recent);
    return printOut(out) ? kExitOk : kExitError;
}

} // namespace

// Day 0 is Sunday and day 6 Saturday, the order in which showWeek walks the week. A number outside
// that range gives an empty string instead of reading past the table.
QString dayName(int day) {
    static const char* const names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    return day >= 0 && day < 7 ? QLatin1String(names[day]) : QString();
}

int runShow(const QStringList& args) {
    QCommandLineParser parser;
    if (const auto done = parse(parser, args,
                                QStringLiteral("Usage: tdmk show FILE\n\n"
                                               "Prints a schedule file (.dts), a week schedule "
                                               "file (.dtw) or the environment file\n"
                                               "(TidemarkEnv.dev), told apart by their magic;\n"
                                               "- reads the standard input.\n"),
                                1))
        return *done;
    const QString path = parser.positionalArguments().first();
    const std::optional<QByteArray> bytes = readInput(path);
    if (!bytes)
        return kExitError;
    // first() must not be asked for more bytes than there are, hence the minimum: a 5-byte input
    // gives a 5-byte head. The whole head is compared, so for longer files a magic has to be
    // exactly 16 bytes to match.
    const QByteArrayView head = QByteArrayView(*bytes).first(qMin(bytes->size(), 16));
    if (head == QByteArrayView(schedule_file_format::magic))
        return showSchedule(path, *bytes);
    if (head == QByteArrayView(WeekScheduleFile::Magic))
        return showWeek(path, *bytes);
    if (head == QByteArrayView(environment_file_format::magic))
        return showEnvironment(path, *bytes);
    // Reached when no magic matched, whatever kind of file was meant.
    return failWithMessage(path, kMsgNotScheduleFile);
}

int runCheck(const QStringList& args) {
    QCommandLineParser parser;
    if (const auto done =
            parse(parser, args,
                  QStringLiteral("Usage: tdmk check FILE.dts\n\n"
                                 "Checks that each frame starts where the previous one ends and "
                                 "that the day\nlasts no more than 24 hours. Exit status 0 when "
                                 "the day is consistent, 1 when\nit is not, 2 on an error. - "
                                 "reads the standard input.\n"),
                  1))
        return *done;
    const QString path = parser.positionalArguments().first();
    DayPlan plan;
    QString title;
    if (!readSchedule(path, plan, title))
        return kExitError;
    const PlanCheckResult result = checkPlan(plan);
    // A report that could not be printed gives status 2 even for an inconsistent day, so status 1
    // tells a script that the report was written in full.
    if (!printOut(planCheckReport(plan, result, false)))
        return kExitError;
    return isConsistent(result) ? kExitOk : kExitInconsistent;
}

} // namespace cli
