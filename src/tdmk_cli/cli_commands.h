// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_schedule.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
#include <QStringList>

#include <optional>

class DayPlan;

// The commands of tdmk; each takes its arguments after the command words and answers the
// exit status.
namespace cli {

int runShow(const QStringList& args);
int runCheck(const QStringList& args);
int runExport(const QStringList& args);
int runImport(const QStringList& args);
int runWeek(const QStringList& args);
int runPublish(const QStringList& args);
int runCalendars(const QStringList& args);
// tdmk week import-ics and tdmk week publish, their arguments after the two command words.
int runWeekImportIcs(const QStringList& args);
int runWeekPublish(const QStringList& args);

// The options of tdmk import that say how a day is read; tdmk week import-ics shares them.
struct ImportOptions {
    ImportOptions();
    void addTo(QCommandLineParser& parser) const;

    QCommandLineOption format, date, out, title, fill, cut, timedOnly, untitled, url, user, cacert;
};

// A day decoded from `bytes` in `format` for `date` (a calendar's), with --title, --cut,
// --untitled and --timed-only applied and every change told; of a calendar's more than 50
// events the first 50. None after reporting the failure, which names `path`. A calendar's
// date without events is an error unless `emptyDayAllowed`.
std::optional<DaySchedule> decodeDay(const QCommandLineParser& parser, const ImportOptions& options,
                                     const QString& format, const QByteArray& bytes,
                                     std::optional<QDate> date, const QString& path,
                                     bool emptyDayAllowed = false);

// Writes `day` to the schedule file `out` ("-": the standard output), its gaps filled
// first when asked, and reports the gaps and overlaps left; answers the exit status.
// `path` names the source in errors.
int importDay(const DaySchedule& day, bool fillGaps, const QString& path, const QString& out);
// The two halves of importDay: the plan of `day` (its gaps filled when asked) and its
// title, false after reporting why it does not fit; then the file written and checked.
bool planOfDay(DaySchedule day, bool fillGaps, const QString& path, DayPlan& plan, QString& title);
int writeDay(const DayPlan& plan, const QString& title, const QString& out);

// Prints the seven days of a week schedule file ("-": the standard input), or of its bytes
// read already.
int showWeekFile(const QString& path);
int showWeek(const QString& path, QByteArrayView bytes);

// "Sunday" .. "Saturday" for 0..6.
QString dayName(int day);

} // namespace cli
