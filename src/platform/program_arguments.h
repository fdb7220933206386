// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

// The manners the programs share on the command line, settled before anything needs a
// display: -h/--help and -v/--version answered on the standard output, an unknown option
// refused with a short usage on the standard error.
namespace program_arguments {

// Exit statuses of those answers.
constexpr int kAnswered = 0;
constexpr int kUsageError = 2;

// What a program says about itself: `name` as typed, `usage` its one-line synopsis (without
// "Usage: "), `help` the rest of its --help.
struct ProgramText {
    QString name;
    QString usage;
    QString help;
};

// Which options besides the program's own the parser takes.
enum class Toolkit {
    CoreOnly, // a command-line program: no more
    Window,   // a window program: also Qt's own (-platform, -display, -style, ...), which
              // QApplication takes from the arguments afterwards
};

// The arguments as the C runtime passed them, program name first.
QStringList fromArgv(int argc, const char* const* argv);

// Parses `arguments` (program name first) with `parser`, which holds the program's own
// options; single-dash words are long options, as Qt's own are. Answers an exit status when
// the program is done already: kAnswered after printing the help or the version,
// kUsageError after refusing an unknown option or a missing value.
std::optional<int> answer(QCommandLineParser& parser, const QStringList& arguments,
                          const ProgramText& text, Toolkit toolkit);

} // namespace program_arguments
