// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_lifetime.h"
#include "arrow_icon_style.h"
#include "clock.h"
#include "day_recovery.h"
#include "display_platform.h"
#include "forwarded_start.h"
#include "interface_language.h"
#include "loading_sound_out.h"
#include "main_window.h"
#include "message_box_prompter.h"
#include "message_catalogue.h"
#include "program_arguments.h"
#include "qt_color_picker.h"
#include "qt_file_dialogs.h"
#include "single_instance.h"
#include "tidemark_application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>
#include <memory>

namespace {

const program_arguments::ProgramText programText = {
    QStringLiteral("Tidemark"), QStringLiteral("Tidemark [OPTION]... [FILE]"),
    QStringLiteral(
        "Plans the day as timed items and raises an alarm at each item's end and minutes\n"
        "before it.\n\n"
        "FILE, a schedule (.dts) or week schedule (.dtw) file, opens as File > Open does;\n"
        "when Tidemark is already running, it opens in that window.\n\n"
        "Options:\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n"
        "  --             ends the options: a FILE that begins with - follows it\n\n"
        "Qt's own options (-platform, -display, -style, ...) are taken as well.\n"
        "See tidemark(1).\n")};

} // namespace

int main(int argc, char** argv) {
    // Before the QApplication, which needs a display: --help works without one.
    QCommandLineParser parser;
    if (const auto done =
            program_arguments::answer(parser, program_arguments::fromArgv(argc, argv), programText,
                                      program_arguments::Toolkit::Window))
        return *done;
    // Through Xwayland where a Wayland session has it: see display_platform.h. Not handed on
    // to the programs the window starts (a browser for the help).
    const QByteArray platform = display_platform::preferred(
        program_arguments::fromArgv(argc, argv), QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    if (!platform.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    QApplication::setStyle(new ArrowIconStyle);
    QApplication::setApplicationName(QStringLiteral("Tidemark"));
    // The desktop entry's id: a Wayland compositor names the window by it (its app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orbelin.tidemark"));
    // No display name: Qt would append it to every caption. The window icon is set once the
    // window has been painted (decoding it is a noticeable part of a start).
    // The desktop's language until the settings are read (the window applies the stored one).
    setUiLanguage(languageOfLocale(QLocale::system()));

    // A file given by the desktop (file manager, xdg-open) opens as Open does.
    const QStringList files = parser.positionalArguments();
    const QString fileToOpen =
        files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath();

    MessageBoxPrompter prompter;
    SingleInstance instance;
    // With the token the desktop gave this start, the running window may raise itself.
    const QString request =
        encodeForwardedStart({fileToOpen, qEnvironmentVariable("XDG_ACTIVATION_TOKEN")});
    SingleInstance::Forward forwarded = instance.forwardToRunning(request);
    if (forwarded == SingleInstance::Forward::NoneRunning && !instance.listen())
        forwarded = instance.forwardToRunning(request); // another start won the race
    if (forwarded == SingleInstance::Forward::Forwarded)
        return 0;
    if (forwarded == SingleInstance::Forward::NotAnswering) {
        // Said, not swallowed: the user asked for a window and would otherwise get nothing.
        std::fprintf(stderr, "Tidemark: %s\n", qPrintable(message(kMsgInstanceNotAnswering)));
        prompter.inform(message(kMsgErrorTitle), message(kMsgInstanceNotAnswering),
                        PromptIcon::Error);
        return 1;
    }

    QtFileDialogs fileDialogs;
    QtColorPicker colorPicker;
    SystemClock clock;
    auto sound = std::make_unique<LoadingSoundOut>();
    TidemarkServices services;
    services.prompter = &prompter;
    services.fileDialogs = &fileDialogs;
    services.colorPicker = &colorPicker;
    services.clock = &clock;
    services.sound = sound.get();
    services.recoveryFolder = DayRecovery::defaultFolder();

    auto application = std::make_unique<TidemarkApplication>(services);
    auto form = std::make_unique<MainWindow>(*application);
    prompter.setOwner(form.get());
    fileDialogs.setOwner(form.get());
    colorPicker.setOwner(form.get());
    QObject::connect(&instance, &SingleInstance::activationRequested, form.get(),
                     [window = form.get()](const QString& message) {
                         const ForwardedStart start = decodeForwardedStart(message);
                         // Qt's Wayland windows ask for activation with the token found here.
                         if (!start.activationToken.isEmpty())
                             qputenv("XDG_ACTIVATION_TOKEN", start.activationToken.toUtf8());
                         window->activateFromOtherStart(start.file);
                     });
    AppLifetime lifetime(form.get());
    QObject::connect(&lifetime, &AppLifetime::terminating, application.get(),
                     &TidemarkApplication::endingAtOnce);
    QObject::connect(&lifetime, &AppLifetime::closeAccepted, application.get(),
                     &TidemarkApplication::endingByExit);
    // Shown once the start-up work is done, so the first frame is the finished window
    // (the remembered view, or the borderless skin window) and nothing flickers.
    form->initialize();
    form->show();
    if (!fileToOpen.isEmpty())
        form->openGivenFile(fileToOpen);
    const int result = app.exec();

    // The window writes the settings when it is destroyed here; the alarms it wrote them from go
    // after it. The sound output is closed while the event loop can still finish its audio
    // connection: torn down only at process exit, the audio library may abort.
    form.reset();
    application.reset();
    sound->stop();
    sound.reset();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return result;
}
