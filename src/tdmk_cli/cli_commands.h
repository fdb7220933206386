#pragma once

#include <QStringList>

// The commands of tdmk; each takes its arguments after the command words and answers the
// exit status.
namespace cli {

int runShow(const QStringList& args);
int runCheck(const QStringList& args);
int runExport(const QStringList& args);
int runImport(const QStringList& args);
int runWeek(const QStringList& args);

// Prints the seven days of a week schedule file.
int showWeekFile(const QString& path);

// "Sunday" .. "Saturday" for 0..6.
QString dayName(int day);

} // namespace cli
