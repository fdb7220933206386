// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, closing and shutdown of the main window.

#include "main_window.h"

#include "alarms_off_hint.h"
#include "day_views.h"
#include "fonts.h"
#include "import_calendar_command.h"
#include "message_catalogue.h"
#include "print_commands.h"
#include "prompter.h"
#include "publish_command.h"
#include "recent_files_menu.h"
#include "schedule_list.h"
#include "settings_location.h"
#include "skin_geometry.h"
#include "skin_mode_controller.h"
#include "tick_timer.h"
#include "window_caption.h"
#include "window_frame.h"
#include "work_safeguard.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {

// A valid size in the services wins over the real screen. With no screen at all 1366 by 768 is
// assumed, which leads to a window of 1000 by 691.
QSize screenSizeFor(const TidemarkServices& services) {
    if (services.screenSize.isValid())
        return services.screenSize;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1366, 768);
}

} // namespace

MainWindow::MainWindow(TidemarkApplication& application, QWidget* parent)
    : QMainWindow(parent), m_application(application), m_services(application.services()),
      m_follower(m_document, m_week, *m_services.clock),
      m_fileCommands(m_document, m_week, m_session, *m_services.prompter, *m_services.fileDialogs,
                     *m_services.clock) {
    m_application.setMainWindow(this);
    // Before any control is made: controls take their texts and fonts from the language, and
    // switching it later would make and lay out every one of them twice.
    applyStoredLanguage();
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(windowCaption(QString(), QString()));
    setFont(fonts::font(QStringLiteral("Tahoma"), -11));
    // No maximise button: the views are laid out for the size the window rule gives.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                    Qt::WindowCloseButtonHint) &
                   ~Qt::WindowMaximizeButtonHint);
    buildControls();
    // Before the window's own connections to the document: a new day is shown in the views
    // before the window follows it.
    m_views = new DayViews(m_document, m_session, m_week, m_follower, m_services, m_viewPanel,
                           m_sidePanelArea, this);
    buildMenus();
    setupViewCommands();
    setupWeekCommands();
    setupSchedulingCommands();
    setupAlarmCommands();
    setupHelpCommands();
    setupLanguageMenu();
    m_printCommands = std::make_unique<PrintCommands>(
        PrintCommands::Actions{m_commands.action("printAction"),
                               m_commands.action("printerSetupAction"),
                               m_commands.action("pageSetupAction")},
        PrintCommands::ShownView{[this] { return m_views->listView(); },
                                 [this] { return m_views->shownGraphDrawing(); },
                                 [this] { return m_titleEdit->text(); }},
        m_document, m_fileCommands, *m_services.prompter, *m_services.fileDialogs,
        m_services.printDialogs, this);
    const QString calendarFile = settings_location::calendarFileBeside(environmentPath());
    new ImportCalendarCommand(m_commands.action("importCalendarAction"), m_fileCommands,
                              *m_services.prompter, *m_services.clock, calendarFile, this);
    new PublishCommand(m_commands.action("publishAction"), m_document,
                       m_application.alarmSettings(), *m_services.prompter, *m_services.clock,
                       calendarFile, this);
    setupSkinMode();
    connect(m_tickTimer, &QTimer::timeout, this, &MainWindow::onTimerTick);
    connect(m_commands.action("quitAction"), &QAction::triggered, this, &MainWindow::quitProgram);
    connectViews();
    connectDocument();
    connectApplication();
    connectWeek();
    connectScheduling();
    // A click toggles a check mark by itself; where the command can be refused (another view
    // while scheduling, a mode that goes on, the week kept) the state puts back the window's.
    // The other checkable commands are never refused, or keep their own marks.
    for (const char* name : {"schedulingAction", "pieViewAction", "timelineViewAction",
                             "dayCountViewAction", "weeklyDisplayAction"})
        connect(m_commands.action(name), &QAction::triggered, this,
                &MainWindow::updateCommandStates);
    updateCommandStates();
}

MainWindow::~MainWindow() {
    m_tickTimer->stop();
    writeEnvironment();
}

void MainWindow::initialize() {
    retranslate();
    m_views->fillItemPool();

    m_layout = mainLayoutFor(screenSizeFor(m_services));
    applyLayout();
    moveFrameTo(*this, normalWindowStartPosition(width(), screenGeometry()));

    m_views->deferViewBuilding();
    leaveSchedulingMode();

    m_titleEdit->setMaxLength(64);
    m_titleEdit->setReadOnly(true);
    const int titleHeight = m_titleEdit->sizeHint().height();
    m_titleEdit->setGeometry(0, (m_titlePanel->height() - titleHeight) / 2, m_titlePanel->width(),
                             titleHeight);
    m_commands.button("leaveSchedulingButton")
        ->move(m_commands.button("enterSchedulingButton")->pos());
    m_commands.button("leaveSchedulingButton")->hide();
    placeAlarmStopButton();

    m_skinMode->placeAtStart();

    setupFileDrops();

    // Alarms start off; a new user is told once, on the first start.
    // It keeps clear of the skin mode button's corner, and of the skin window.
    if (!QFileInfo::exists(environmentPath())) {
        auto* hint = new AlarmsOffHint(m_viewPanel, m_enterSkinButton->width() + 4,
                                       {m_commands.action("soundAlarmAction"),
                                        m_commands.action("popupAlarmAction"),
                                        m_commands.action("emailAlarmAction")});
        connect(m_skinMode, &SkinModeController::activeChanged, hint,
                [hint](bool active) { hint->setVisible(!active); });
    }
    readEnvironment();
    m_fileCommands.openStartupFile(m_recentFiles->newestPath());
    // From here on the settings and the unsaved day are kept safe.
    new WorkSafeguard(m_application, {m_document, m_session, m_fileCommands},
                      {[this] { writeEnvironment(); }, *m_views, *m_skinMode, m_commands}, this);
    m_views->finishStartUp();
    m_skinMode->restoreSavedState(m_views->options().startWithLastView);
    m_tickTimer->start();
    onTimerTick();
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // Queued behind the first paint, so the window shows before this work is done.
    if (event->type() == QEvent::Paint && !m_application.startUpCompleted())
        QTimer::singleShot(0, &m_application, &TidemarkApplication::completeStartUp);
    return handled;
}

void MainWindow::connectApplication() {
    // A new day's alarms start afresh: the next tick watches its running item anew (after
    // the window has shown and followed the day).
    connect(&m_document, &DayDocument::planReplaced, &m_application,
            &TidemarkApplication::rearmAlarms);
    connect(&m_follower, &ClockFollower::runningItemFollowed, &m_application,
            &TidemarkApplication::followRunningItem);
    // After a jump the running item rings, and the summary shows, in this same tick.
    connect(&m_follower, &ClockFollower::clockFollowed, &m_application,
            [this](const QDateTime& now) {
                m_application.followTime(now, m_follower.followedPlan(), m_follower.runningIndex());
            });
    // After a sleep or a set clock the tick's own check comes at once: a tick may be up to a
    // minute off. Before the window follows the clock there is nothing to catch up.
    const auto tickNow = [this] {
        if (m_tickTimer->isActive())
            onTimerTick();
    };
    connect(&m_application, &TidemarkApplication::resumedFromSleep, this, tickNow);
    connect(&m_application, &TidemarkApplication::clockSet, this, tickNow);
    connect(&m_application, &TidemarkApplication::quitRequested, this, &MainWindow::quitProgram);
}

QRect MainWindow::screenGeometry() const {
    if (m_services.screenSize.isValid())
        return QRect(QPoint(0, 0), m_services.screenSize);
    const QScreen* shown = screen();
    return shown != nullptr ? shown->geometry() : QRect(0, 0, 1366, 768);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Kept running in the tray: the window only hides, with its unsaved edits, and the
    // clock and the alarms go on.
    if (!m_quitRequested && m_application.keepsRunningInTray()) {
        event->ignore();
        m_application.hideWindowToTray();
        return;
    }
    if (m_fileCommands.askSaveChanges() == PromptAnswer::Cancel) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::quitProgram() {
    // The save question needs the window whose edits it is about.
    if (!isVisible() && m_document.isModified())
        m_application.bringWindowBack();
    m_quitRequested = true;
    close();
    m_quitRequested = false;
}

void MainWindow::activateFromOtherStart(const QString& message) {
    m_application.bringWindowBack();
    if (!message.isEmpty())
        openGivenFile(message);
}
