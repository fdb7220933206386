// Start-up, closing and shutdown of the main window.

#include "main_window.h"
#include "skin_clock_label.h"

#include "fonts.h"
#include "free_frame.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "recent_files_menu.h"
#include "schedule_list.h"
#include "skin_geometry.h"
#include "window_caption.h"

#include <QAction>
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

// The save question on quitting is titled after the File menu's Exit.
QString quitTitle() {
    return MainWindow::tr("Exit");
}

} // namespace

MainWindow::MainWindow(TidemarkApplication& application, QWidget* parent)
    : QMainWindow(parent), m_application(application), services(application.services()) {
    m_application.setMainWindow(this);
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
    // The tick's own check, at once: a tick may be far off. Before the window follows the
    // clock there is nothing to catch up.
    connect(&m_application, &TidemarkApplication::resumedFromSleep, this, [this] {
        if (tickTimer->isActive())
            onTimerTick();
    });
    connect(newFileAction, &QAction::triggered, this, &MainWindow::newSchedule);
    connect(newFileButton, &QToolButton::clicked, this, &MainWindow::newSchedule);
    connect(openFileAction, &QAction::triggered, this, &MainWindow::openFileFromDialog);
    connect(openFileButton, &QToolButton::clicked, this, &MainWindow::openFileFromDialog);
    connect(saveAction, &QAction::triggered, this, [this] { saveScheduleFile(); });
    connect(saveFileButton, &QToolButton::clicked, this, [this] { saveScheduleFile(); });
    connect(saveAsAction, &QAction::triggered, this, &MainWindow::saveScheduleFileAsCommand);
    connect(quitAction, &QAction::triggered, this, &MainWindow::quitProgram);
    connect(&m_application, &TidemarkApplication::quitRequested, this, &MainWindow::quitProgram);
    connect(titleEdit, &QLineEdit::textChanged, this, &MainWindow::refreshWindowTitle);
}

MainWindow::~MainWindow() {
    tickTimer->stop();
    writeEnvironment();
}

void MainWindow::initialize() {
    schedulingMode = false;
    applyStoredLanguage();
    dayPlan.append(freeFrame());
    savedDay.take(dayPlan, QString());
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
    leaveSchedulingButton->move(enterSchedulingButton->pos());
    leaveSchedulingButton->hide();
    placeAlarmStopButton();
    setTimeColumnsMode(2);
    for (QToolButton* button :
         {addItemButton, insertItemButton, deleteItemButton, cancelEditingButton})
        button->setEnabled(false);

    skinPosition = framePosition();
    skinSize = 2;
    skinTransparency = 1;
    enterSkinButton->hide();
    leaveSkinButton->hide();
    skinClockLabel->hide();
    placeSkinControls();

    setupWeekPanel();
    setupFileDrops();

    readEnvironment();
    openStartupFile();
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
    if (event->type() == QEvent::Paint && !m_application.startUpCompleted())
        QTimer::singleShot(0, &m_application, &TidemarkApplication::completeStartUp);
    return handled;
}

PromptAnswer MainWindow::askSaveChanges(const QString& title) {
    // Text still being typed into a cell is part of the day asked about.
    if (schedulingMode && listView != nullptr)
        listView->commitPendingEdit();
    if (!hasUnsavedChanges())
        return PromptAnswer::Yes;
    const PromptAnswer answer = services.prompter->ask(
        title.isEmpty() ? quitTitle() : title, message(kMsgSaveChangesQuestion),
        PromptButtons::YesNoCancel, PromptIcon::Question);
    if (answer == PromptAnswer::Cancel)
        return PromptAnswer::Cancel;
    if (answer == PromptAnswer::No)
        return PromptAnswer::No;
    return saveScheduleFile() ? PromptAnswer::Yes : PromptAnswer::Cancel;
}

bool MainWindow::hasUnsavedChanges() {
    const DayPlan* shown = schedulingMode ? listWorkPlan() : nullptr;
    return savedDay.differs(shown != nullptr ? *shown : dayPlan, titleEdit->text());
}

void MainWindow::markSaved() {
    savedDay.take(dayPlan, titleEdit->text());
    refreshWindowTitle();
    // The day shown may be today's file too (a week may name one file on several days).
    if (showsOtherWeekday())
        followToday();
}

void MainWindow::refreshWindowTitle() {
    setWindowTitle(windowCaption(titleEdit->text(), currentFilePath));
    setWindowModified(hasUnsavedChanges());
}

void MainWindow::showFileError(int code, const QString& path) {
    if (code == 0)
        return;
    services.prompter->ask(message(1), fileErrorText(code, path), PromptButtons::Ok,
                           PromptIcon::Error);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Kept running in the tray: the window only hides, with its unsaved edits, and the
    // clock and the alarms go on.
    if (!quitRequested && m_application.keepsRunningInTray()) {
        event->ignore();
        m_application.hideWindowToTray();
        return;
    }
    if (askSaveChanges() == PromptAnswer::Cancel) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::quitProgram() {
    // The save question needs the window whose edits it is about.
    if (!isVisible() && hasUnsavedChanges())
        m_application.bringWindowBack();
    quitRequested = true;
    close();
    quitRequested = false;
}

void MainWindow::activateFromOtherStart(const QString& message) {
    m_application.bringWindowBack();
    if (!message.isEmpty())
        openGivenFile(message);
}
