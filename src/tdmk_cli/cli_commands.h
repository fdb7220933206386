// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QStringList>

struct DaySchedule;

// The commands of tdmk; each takes its arguments after the command words and answers the
// exit status.
namespace cli {

int runShow(const QStringList& args);
int runCheck(const QStringList& args);
int runExport(const QStringList& args);
int runImport(const QStringList& args);
int runWeek(const QStringList& args);
int runPublish(const QStringList& args);

// Writes `day` to the schedule file `out` ("-": the standard output), its gaps filled
// first when asked, and reports the gaps and overlaps left; answers the exit status.
// `path` names the source in errors.
int importDay(DaySchedule day, bool fillGaps, const QString& path, const QString& out);

// Prints the seven days of a week schedule file ("-": the standard input), or of its bytes
// read already.
int showWeekFile(const QString& path);
int showWeek(const QString& path, QByteArrayView bytes);

// "Sunday" .. "Saturday" for 0..6.
QString dayName(int day);

} // namespace cli
