// SPDX-License-Identifier: GPL-3.0-or-later
// tdmk, the command-line companion of Tidemark: shows, checks and converts schedule files.
#include "cli_commands.h"
#include "cli_support.h"
#include "program_arguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>

namespace {

const QString commands = QStringLiteral(
    "Commands:\n"
    "  show FILE                 print a schedule, week schedule or environment file\n"
    "  check FILE.dts            check a day for gaps, overlaps and over 24 hours\n"
    "  export FILE.dts --format json|csv|ics [--date YYYY-MM-DD] [-o OUT]\n"
    "  import IN -o OUT.dts [--title T] [--format json|csv|ics] [--date YYYY-MM-DD]\n"
    "  import --caldav URL --date YYYY-MM-DD -o OUT.dts [--user U]\n"
    "  publish FILE.dts --caldav URL [--date YYYY-MM-DD] [--user U] [--alarm 10,5,0]\n"
    "  calendars --caldav URL [--user U]   list the user's calendars on a CalDAV server\n"
    "  week show|export|import|count ...   week schedule files (.dtw)\n\n"
    "Options:\n"
    "  -h, --help                show this help and exit\n"
    "  -v, --version             show the version and exit\n\n"
    "tdmk COMMAND --help tells more. Exit status: 0 done, 1 check found a problem, 2 error.\n"
    "See tdmk(1).\n");

// Takes `commands`, so it must stay below it: objects in one source file are initialised in the
// order they are written.
const program_arguments::ProgramText programText = {
    QStringLiteral("tdmk"), QStringLiteral("tdmk COMMAND [ARGUMENTS]"), commands};

} // namespace

int main(int argc, char* argv[]) {
    // A reader that goes away (tdmk show … | head) is a failed write to report, not a
    // silent end by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    // Must exist before QCoreApplication::arguments() is called below, which reads the command
    // line through it.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tdmk"));
    QCommandLineParser parser;
    // The command's own options follow it: they are its arguments, not tdmk's.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // A value means that the command line is already answered, and main ends with that status.
    // Otherwise the parser is filled and its positional arguments can be read.
    if (const auto done =
            program_arguments::answer(parser, QCoreApplication::arguments(), programText,
                                      program_arguments::Toolkit::CoreOnly))
        return *done;
    const QStringList args = parser.positionalArguments();
    // value(0) gives an empty string when there are no arguments. It matches no command, so the
    // call ends at the usage text below.
    const QString command = args.value(0);
    // For tdmk week show A.dtw the command is week and the rest is show, A.dtw. runWeek then takes
    // show as its action in the same way.
    const QStringList rest = args.mid(1);
    if (command == QLatin1String("show"))
        return cli::runShow(rest);
    if (command == QLatin1String("check"))
        return cli::runCheck(rest);
    if (command == QLatin1String("export"))
        return cli::runExport(rest);
    if (command == QLatin1String("import"))
        return cli::runImport(rest);
    if (command == QLatin1String("publish"))
        return cli::runPublish(rest);
    if (command == QLatin1String("calendars"))
        return cli::runCalendars(rest);
    if (command == QLatin1String("week"))
        return cli::runWeek(rest);
    // Reached without a command or with an unknown one; both end with the error status. The
    // explicit QString gives both branches of the conditional one type, and trimmed() drops the
    // line break that ends `commands`.
    cli::note(command.isEmpty()
                  ? QString(QStringLiteral("Usage: ") + programText.usage + QStringLiteral("\n\n") +
                            commands)
                        .trimmed()
                  : QStringLiteral("tdmk: unknown command \"%1\"; see tdmk --help").arg(command));
    return kExitError;
}
