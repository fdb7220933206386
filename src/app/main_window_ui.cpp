// The window's controls, menus and the layout rule.

#include "day_views.h"
#include "fonts.h"
#include "main_window.h"
#include "message_catalogue.h"
#include "recent_files_menu.h"
#include "skin_clock_label.h"
#include "standard_keys.h"
#include "window_frame.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

namespace {

QWidget* addPanel(QWidget* parent, const char* name) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setAutoFillBackground(true);
    return panel;
}

constexpr int viewButtonWidth = 32;
constexpr int editButtonWidth = 80;

} // namespace

void MainWindow::updateCommandStates() {
    CommandContext context;
    context.scheduling = session.isActive() && m_views->listView() != nullptr;
    const EditLog* log = session.editLog();
    context.canUndo = log != nullptr && log->canUndo();
    context.canRedo = log != nullptr && log->canRedo();
    context.view = m_views->viewType();
    context.weekBarOffered = week.isWeekBarOffered();
    context.weeklyMode = week.isWeeklyMode();
    context.options = m_views->options();
    commands.apply(commandStates(context));
}

void MainWindow::buildControls() {
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(false);
    // The window has the size of its layout, fixed, so a scroll bar could only ever show as a
    // sliver along an edge (a menu bar a pixel taller than its size hint is enough).
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(scrollArea);

    mainPanel = new QWidget;
    mainPanel->setObjectName(QStringLiteral("mainPanel"));
    scrollArea->setWidget(mainPanel);

    viewButtonPanel = addPanel(mainPanel, "viewButtonPanel");
    editButtonPanel = addPanel(mainPanel, "editButtonPanel");
    weekPanel = new WeekPanel(week, follower, fileCommands, mainPanel);
    titlePanel = addPanel(mainPanel, "titlePanel");
    schedulingBar = addPanel(mainPanel, "schedulingBar");
    viewPanel = addPanel(mainPanel, "viewPanel");
    sidePanelArea = addPanel(mainPanel, "sidePanelArea");

    // File and view buttons, left to right, with a gap between the two groups.
    int x = 2;
    const auto nextLeft = [&x](int width, int gapAfter = 0) {
        const int left = x;
        x += width + gapAfter;
        return left;
    };
    commands.addButton(viewButtonPanel, "newFileButton", nextLeft(viewButtonWidth),
                       viewButtonWidth);
    commands.addButton(viewButtonPanel, "openFileButton", nextLeft(viewButtonWidth),
                       viewButtonWidth);
    commands.addButton(viewButtonPanel, "saveFileButton", nextLeft(viewButtonWidth, 12),
                       viewButtonWidth);
    commands.addButton(viewButtonPanel, "listViewButton", nextLeft(viewButtonWidth),
                       viewButtonWidth, QStringLiteral("☰"));
    commands.addButton(viewButtonPanel, "pieViewButton", nextLeft(viewButtonWidth), viewButtonWidth,
                       QStringLiteral("◔"));
    commands.addButton(viewButtonPanel, "timelineViewButton", nextLeft(viewButtonWidth),
                       viewButtonWidth, QStringLiteral("▥"));
    commands.addButton(viewButtonPanel, "dayCountViewButton", nextLeft(viewButtonWidth),
                       viewButtonWidth, QStringLiteral("Σ"));
    commands.addButton(viewButtonPanel, "weekCountViewButton", nextLeft(viewButtonWidth, 2),
                       viewButtonWidth);
    viewButtonPanel->resize(x, MainLayout::controlPanelHeight);

    // Scheduling buttons; Enter and Exit share one place and only one is visible.
    x = 2;
    commands.addButton(editButtonPanel, "enterSchedulingButton", nextLeft(editButtonWidth, 8),
                       editButtonWidth);
    commands.addButton(editButtonPanel, "leaveSchedulingButton",
                       commands.button("enterSchedulingButton")->x(), editButtonWidth);
    commands.button("leaveSchedulingButton")->hide();
    commands.addButton(editButtonPanel, "addItemButton", nextLeft(editButtonWidth / 2),
                       editButtonWidth / 2);
    commands.addButton(editButtonPanel, "insertItemButton", nextLeft(editButtonWidth / 2),
                       editButtonWidth / 2);
    commands.addButton(editButtonPanel, "deleteItemButton", nextLeft(editButtonWidth / 2, 8),
                       editButtonWidth / 2);
    commands.addButton(editButtonPanel, "cancelEditingButton", nextLeft(editButtonWidth / 2),
                       editButtonWidth / 2);

    titleEdit = new QLineEdit(titlePanel);
    titleEdit->setObjectName(QStringLiteral("titleEdit"));
    titleEdit->setAlignment(Qt::AlignCenter);
    otherWeekdayLabel = new QLabel(titlePanel);
    otherWeekdayLabel->setObjectName(QStringLiteral("otherWeekdayLabel"));
    otherWeekdayLabel->setAlignment(Qt::AlignCenter);
    otherWeekdayLabel->setWordWrap(true);
    otherWeekdayLabel->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    otherWeekdayLabel->hide();

    alarmStopButton = new QToolButton(weekPanel);
    alarmStopButton->setObjectName(QStringLiteral("alarmStopButton"));
    alarmStopButton->resize(100, 24);

    enterSkinButton = new QToolButton(viewPanel);
    enterSkinButton->setObjectName(QStringLiteral("enterSkinButton"));
    enterSkinButton->setAutoRaise(true);
    enterSkinButton->setText(QStringLiteral("◱"));
    enterSkinButton->resize(24, 24);
    leaveSkinButton = new QToolButton(viewPanel);
    leaveSkinButton->setObjectName(QStringLiteral("leaveSkinButton"));
    leaveSkinButton->setAutoRaise(true);
    leaveSkinButton->setText(QStringLiteral("◲"));
    leaveSkinButton->resize(24, 24);
    skinClockLabel = new SkinClockLabel(QStringLiteral("00:00:00"), viewPanel);
    skinClockLabel->setObjectName(QStringLiteral("skinClockLabel"));
    skinClockLabel->setFont(fonts::font(QStringLiteral("Verdana"), -12, true));

    tickTimer = new QTimer(this);
    tickTimer->setObjectName(QStringLiteral("tickTimer"));
    tickTimer->setInterval(1000);
    tickTimer->setTimerType(Qt::PreciseTimer);
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mainMenuBar"));

    commands.addMenu(bar, "fileMenu");
    commands.addAction(commands.menu("fileMenu"), "newFileAction");
    commands.action("newFileAction")->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    commands.addAction(commands.menu("fileMenu"), "openFileAction");
    commands.action("openFileAction")
        ->setShortcuts(
            standardShortcuts(QKeySequence::Open, {QKeySequence(QStringLiteral("Ctrl+O"))}));
    commands.menu("fileMenu")->addSeparator();
    commands.addAction(commands.menu("fileMenu"), "saveAction");
    commands.action("saveAction")
        ->setShortcuts(
            standardShortcuts(QKeySequence::Save, {QKeySequence(QStringLiteral("Ctrl+S"))}));
    commands.addAction(commands.menu("fileMenu"), "saveAsAction");
    // Ctrl+A is this program's own key for Save As, kept beside the desktop's.
    commands.action("saveAsAction")
        ->setShortcuts(
            standardShortcuts(QKeySequence::SaveAs, {QKeySequence(QStringLiteral("Ctrl+Shift+S")),
                                                     QKeySequence(QStringLiteral("Ctrl+A"))}));
    commands.menu("fileMenu")->addSeparator();
    commands.addAction(commands.menu("fileMenu"), "pageSetupAction");
    commands.addAction(commands.menu("fileMenu"), "printerSetupAction");
    commands.addAction(commands.menu("fileMenu"), "printAction");
    commands.action("printAction")
        ->setShortcuts(
            standardShortcuts(QKeySequence::Print, {QKeySequence(QStringLiteral("Ctrl+P"))}));
    commands.menu("fileMenu")->addSeparator();
    commands.addAction(commands.menu("fileMenu"), "publishAction");
    commands.menu("fileMenu")->addSeparator();
    commands.addAction(commands.menu("fileMenu"), "quitAction");
    commands.action("quitAction")
        ->setShortcuts(
            standardShortcuts(QKeySequence::Quit, {QKeySequence(QStringLiteral("Ctrl+Q"))}));

    commands.addMenu(bar, "editMenu");
    commands.addMenu(bar, "viewMenu");
    commands.addMenu(bar, "alarmMenu");
    commands.addMenu(bar, "weekMenu");
    commands.addMenu(bar, "helpMenu");

    commands.addMenu(nullptr, "listContextMenu");

    recentFiles = new RecentFilesMenu(10, commands.menu("fileMenu"), 10, this);
}

void MainWindow::applyLayout() {
    const int width = layout.listAreaWidth;
    titlePanel->setGeometry(0, 2 * MainLayout::controlPanelHeight, width,
                            MainLayout::titlePanelHeight);
    viewPanel->setGeometry(0, titlePanel->geometry().bottom() + 1, width, layout.listAreaHeight);
    viewButtonPanel->move(0, 0);
    schedulingBar->setGeometry(0, titlePanel->geometry().bottom() + 1 - 4, width, 6);
    weekPanel->setGeometry(0, MainLayout::controlPanelHeight, width, MainLayout::titlePanelHeight);
    editButtonPanel->setGeometry(viewButtonPanel->width(), 0, width - viewButtonPanel->width(),
                                 MainLayout::controlPanelHeight);
    sidePanelArea->setGeometry(width, 0, MainLayout::sidePanelWidth, layout.clientHeight);
    mainPanel->resize(layout.clientWidth, layout.clientHeight);
    schedulingBar->raise();
    // The client area is the view panel plus the side strip; the menu bar sits above it.
    fixWindowSize(*this,
                  QSize(layout.clientWidth, layout.clientHeight + menuBar()->sizeHint().height()));
}

void MainWindow::setButtonHints() {
    const std::pair<QWidget*, const char*> hinted[] = {
        {commands.button("newFileButton"), "newFileButton"},
        {commands.button("openFileButton"), "openFileButton"},
        {commands.button("saveFileButton"), "saveFileButton"},
        {commands.button("listViewButton"), "listViewButton"},
        {commands.button("pieViewButton"), "pieViewButton"},
        {commands.button("timelineViewButton"), "timelineViewButton"},
        {commands.button("dayCountViewButton"), "dayCountViewButton"},
        {commands.button("weekCountViewButton"), "weekCountViewButton"},
        {commands.button("enterSchedulingButton"), "enterSchedulingButton"},
        {commands.button("leaveSchedulingButton"), "leaveSchedulingButton"},
        {commands.button("addItemButton"), "addItemButton"},
        {commands.button("insertItemButton"), "insertItemButton"},
        {commands.button("deleteItemButton"), "deleteItemButton"},
        {commands.button("cancelEditingButton"), "cancelEditingButton"},
        {enterSkinButton, "enterSkinButton"},
        {leaveSkinButton, "leaveSkinButton"},
    };
    for (const auto& [widget, name] : hinted)
        widget->setToolTip(buttonHint(QString::fromLatin1(name)));
}
