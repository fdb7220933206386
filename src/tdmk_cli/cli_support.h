// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

class DayPlan;
class FileHandler;

// Exit statuses of tdmk.
constexpr int kExitOk = 0;
constexpr int kExitInconsistent = 1; // check: the day has gaps, overlaps or over 24 hours
constexpr int kExitError = 2;

namespace cli {

// Parses a command's arguments (without "tdmk" and the command words). Answers an exit
// status when the command is done already: 0 after printing `help` for -h/--help, 2 after
// printing a parse error (with the usage lines of `help`) or when the number of positional
// arguments is not `positionals` (any number when it is negative).
std::optional<int> parse(QCommandLineParser& parser, const QStringList& args, const QString& help,
                         int positionals);

// `text` with the control characters a terminal would act on (escape sequences, carriage
// returns, direction overrides) shown as \t, \r or \uXXXX; line breaks stay.
QString terminalSafe(const QString& text);
// Prints on the standard output, terminal-safe: titles, items and paths come from files.
// False after reporting a failed write (a full disk, a closed pipe).
[[nodiscard]] bool printOut(const QString& text);
// "tdmk: <path>: <text>" on the standard error, answers kExitError.
int fail(const QString& path, const QString& text);
// The same for catalogue message `number` (English).
int failWithMessage(const QString& path, int number);
// A note on the standard error (terminal-safe) that does not stop the command.
void note(const QString& text);

// The whole content of an input file ("-": the standard input); none after reporting a
// missing, unreadable or oversized file.
std::optional<QByteArray> readInput(const QString& path);
// Writes `bytes` to `path` through the program's atomic writer (no backup), or to the
// standard output when `path` is empty or "-"; false after reporting the failure.
[[nodiscard]] bool writeOutput(const QString& path, const QByteArray& bytes);

// Reports the last failed write of `handler` (its path and reason); answers kExitError.
int failWrite(const FileHandler& handler);

// Reads a schedule file ("-": the standard input) with every frame it holds, up to the
// 255 of its format (`plan` takes that capacity); false after reporting why it could not
// be read.
bool readSchedule(const QString& path, DayPlan& plan, QString& title);
// The same for the bytes of a schedule file read already; `path` names it in errors.
bool decodeSchedule(const QString& path, QByteArrayView bytes, DayPlan& plan, QString& title);

} // namespace cli
