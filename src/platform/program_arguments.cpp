// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_arguments.h"

#include <QCommandLineOption>
#include <cstdio>

namespace program_arguments {

namespace {

// Settles the options the programs share before the caller looks at its own. answer() adds them to
// the caller's parser, parses, and either prints a reply and gives an exit status or returns
// nullopt, after which the caller reads its own options from the same parser.
void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Qt's documented options of QGuiApplication and QApplication; they are taken (hidden)
// so that the window programs are started as any Qt program is.
void addToolkitOptions(QCommandLineParser& parser) {
    // These take a value: in "-style fusion" the second word is consumed with the option instead
    // of being left as a positional argument.
    static const char* const valued[] = {"platform",    "platformpluginpath", "platformtheme",
                                         "plugin",      "qmljsdebugger",      "qwindowgeometry",
                                         "qwindowicon", "qwindowtitle",       "session",
                                         "display",     "geometry",           "style",
                                         "stylesheet"};
    static const char* const flags[] = {"reverse", "widgetcount"};
    for (const char* name : valued) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

QStringList fromArgv(int argc, const char* const* argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

std::optional<int> answer(QCommandLineParser& parser, const QStringList& arguments,
                          const ProgramText& text, Toolkit toolkit) {
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    // The caller's own options must leave h, help, v and version free, since the parser refuses a
    // name already taken.
    parser.addOptions({helpOption, versionOption});
    if (toolkit == Toolkit::Window)
        addToolkitOptions(parser);
    // Must come before parse(): by default "-style" would be read as the separate short options s,
    // t, y, l and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QString usage = QStringLiteral("Usage: ") + text.usage + QLatin1Char('\n');
    // parse() only reports an error, where process() would end the program itself. Errors are
    // checked first, so "--help" beside an unknown option still gives kUsageError.
    if (!parser.parse(arguments)) {
        print(stderr, text.name + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') +
                          usage + QStringLiteral("Try '") + text.name +
                          QStringLiteral(" --help' for more.\n"));
        return kUsageError;
    }
    if (parser.isSet(helpOption)) {
        print(stdout, usage + QLatin1Char('\n') + text.help);
        return kAnswered;
    }
    // Checked after the help, so the help wins when both are given.
    if (parser.isSet(versionOption)) {
        print(stdout,
              text.name + QLatin1Char(' ') + QStringLiteral(TIDEMARK_VERSION) + QLatin1Char('\n'));
        return kAnswered;
    }
    return std::nullopt;
}

} // namespace program_arguments
