#include "clock.h"
#include "main_window.h"
#include "message_box_prompter.h"
#include "qt_color_picker.h"
#include "qt_file_dialogs.h"
#include "qt_sound_out.h"
#include "single_instance.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tidemark"));
    // No display name: Qt would append it to every caption.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tidemark.svg")));

    // A file given by the desktop (file manager, xdg-open) opens as Open does.
    const QStringList arguments = QApplication::arguments();
    const QString fileToOpen =
        arguments.size() > 1 ? QFileInfo(arguments.at(1)).absoluteFilePath() : QString();

    SingleInstance instance;
    if (instance.forwardToRunning(fileToOpen))
        return 0;
    if (!instance.listen() && instance.forwardToRunning(fileToOpen))
        return 0; // another start won the race and now runs

    MessageBoxPrompter prompter;
    QtFileDialogs fileDialogs;
    QtColorPicker colorPicker;
    SystemClock clock;
    auto sound = std::make_unique<QtSoundOut>();
    TidemarkServices services;
    services.prompter = &prompter;
    services.fileDialogs = &fileDialogs;
    services.colorPicker = &colorPicker;
    services.clock = &clock;
    services.sound = sound.get();

    auto form = std::make_unique<MainWindow>(services);
    prompter.setOwner(form.get());
    fileDialogs.setOwner(form.get());
    colorPicker.setOwner(form.get());
    QObject::connect(&instance, &SingleInstance::activationRequested, form.get(),
                     &MainWindow::activateFromOtherStart);
    // Shown once the start-up work is done, so the first frame is the finished window
    // (the remembered view, or the borderless skin window) and nothing flickers.
    form->initialize();
    form->show();
    if (!fileToOpen.isEmpty())
        form->openGivenFile(fileToOpen);
    const int result = app.exec();

    // The window writes the settings as it goes. The sound output is closed while the
    // event loop can still finish its audio connection: torn down only at process exit,
    // the audio library may abort.
    form.reset();
    sound->stop();
    sound.reset();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return result;
}
