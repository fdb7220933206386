// Start-up, closing and shutdown of the main window.

#include "main_window.h"
#include "skin_clock_label.h"

#include "alarm_commands.h"
#include "fonts.h"
#include "message_catalogue.h"
#include "program_icon.h"
#include "prompter.h"
#include "qt_alarm_windows.h"
#include "recent_files_menu.h"
#include "schedule_list.h"
#include "skin_geometry.h"
#include "window_caption.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {

QSize screenSizeFor(const TidemarkServices& services) {
    if (services.screenSize.isValid())
        return services.screenSize;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1366, 768);
}

} // namespace

MainWindow::MainWindow(const TidemarkServices& services, QWidget* parent)
    : QMainWindow(parent), services(services), follower(document, week, *services.clock),
      fileCommands(document, week, session, *services.prompter, *services.fileDialogs,
                   *services.clock) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(windowCaption(QString(), QString()));
    setFont(fonts::font(QStringLiteral("Tahoma"), -11));
    // No maximise button: the views are laid out for the size the window rule gives.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                    Qt::WindowCloseButtonHint) &
                   ~Qt::WindowMaximizeButtonHint);
    buildControls();
    buildMenus();
    setupViewCommands();
    setupWeekCommands();
    setupSchedulingCommands();
    setupAlarmCommands();
    setupHelpCommands();
    setupLanguageMenu();
    setupPrintCommands();
    setupPublishCommand();
    setupSkinCommands();
    connect(tickTimer, &QTimer::timeout, this, &MainWindow::onTimerTick);
    connect(commands.action("quitAction"), &QAction::triggered, this, &MainWindow::quitProgram);
    connectDocument();
    connectWeek();
    connectScheduling();
    // A click toggles a check mark by itself; the state puts back the one the window is in
    // (a refused view switch, a mode that goes on).
    for (QAction* action : findChildren<QAction*>())
        if (action->isCheckable())
            connect(action, &QAction::triggered, this, &MainWindow::updateCommandStates);
    updateCommandStates();
}

MainWindow::~MainWindow() {
    tickTimer->stop();
    if (services.sleepWatcher != nullptr)
        services.sleepWatcher->setHandler({});
    writeEnvironment();
}

void MainWindow::initialize() {
    applyStoredLanguage();
    fillItemPool();

    layout = mainLayoutFor(screenSizeFor(services));
    applyLayout();
    moveFrameTo(normalWindowStartPosition(width(), skinScreen()));

    viewBuildDeferred = true;
    selectView(ViewType::List);
    leaveSchedulingMode();

    titleEdit->setMaxLength(64);
    titleEdit->setReadOnly(true);
    const int titleHeight = titleEdit->sizeHint().height();
    titleEdit->setGeometry(0, (titlePanel->height() - titleHeight) / 2, titlePanel->width(),
                           titleHeight);
    commands.button("leaveSchedulingButton")->move(commands.button("enterSchedulingButton")->pos());
    commands.button("leaveSchedulingButton")->hide();
    placeAlarmStopButton();
    setTimeColumnsMode(2);

    skinPosition = framePosition();
    skinSize = 2;
    skinTransparency = 1;
    enterSkinButton->hide();
    leaveSkinButton->hide();
    skinClockLabel->hide();
    placeSkinControls();

    setupFileDrops();

    readEnvironment();
    fileCommands.openStartupFile(recentFiles->newestPath());
    viewBuildDeferred = false;
    if (!startWithLastView)
        selectView(viewType);
    restoreLastView();
    tickTimer->start();
    onTimerTick();
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // Queued behind the first paint, so the window shows before this work is done.
    if (event->type() == QEvent::Paint && !startUpCompleted)
        QTimer::singleShot(0, this, &MainWindow::completeStartUp);
    return handled;
}

void MainWindow::completeStartUp() {
    if (startUpCompleted)
        return;
    startUpCompleted = true;
    QApplication::setWindowIcon(program_icon::icon());
    setupSleepWatch();
    setupTrayIcon();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Kept running in the tray: the window only hides, with its unsaved edits, and the
    // clock and the alarms go on.
    if (!quitRequested && keepsRunningInTray()) {
        event->ignore();
        hideToTray();
        return;
    }
    if (fileCommands.askSaveChanges() == PromptAnswer::Cancel) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::activateFromOtherStart(const QString& message) {
    bringWindowBack();
    if (!message.isEmpty())
        openGivenFile(message);
}
