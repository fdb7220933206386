// SPDX-License-Identifier: GPL-3.0-or-later
#include "interface_language.h"
#include "program_arguments.h"
#include "removal_texts.h"
#include "removal_window.h"
#include "tool_message_box.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {

const program_arguments::ProgramText programText = {
    removal::toolName, removal::toolName + QStringLiteral(" [OPTION]..."),
    QStringLiteral("Removes Tidemark's settings (TidemarkEnv.dev, Calendar.ini and their folder)\n"
                   "after asking in a window.\n\n"
                   "Options:\n"
                   "  -h, --help     show this help and exit\n"
                   "  -v, --version  show the version and exit\n\n"
                   "Qt's own options (-platform, -display, -style, ...) are taken as well.\n")};

} // namespace

int main(int argc, char** argv) {
    // Before the QApplication, which needs a display: --help works without one.
    QCommandLineParser parser;
    if (const auto done =
            program_arguments::answer(parser, program_arguments::fromArgv(argc, argv), programText,
                                      program_arguments::Toolkit::Window))
        return *done;
    QApplication app(argc, argv);
    QApplication::setApplicationName(removal::toolName);
    // No display name: Qt would append it to every caption.
    // It removes the settings, so it speaks the desktop's language.
    setUiLanguage(languageOfLocale(QLocale::system()));
    ToolMessageBox messageBox;
    RemovalWindow form(messageBox);
    messageBox.setOwner(&form);
    form.show();
    return app.exec();
}
