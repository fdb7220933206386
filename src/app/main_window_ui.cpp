// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls, menus and the layout rule.

#include "day_views.h"
#include "fonts.h"
#include "main_window.h"
#include "message_catalogue.h"
#include "recent_files_menu.h"
#include "standard_keys.h"
#include "tick_timer.h"
#include "ticking_label.h"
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

// Makes a named child panel that paints its own background. It gets no geometry here: applyLayout
// and the code that fills the panel give it one.
QWidget* addPanel(QWidget* parent, const char* name) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setAutoFillBackground(true);
    return panel;
}

constexpr int viewButtonWidth = 32;
// Add, insert and delete each take half of this, 40 pixels.
constexpr int editButtonWidth = 80;
constexpr int cancelButtonWidth = 100;

} // namespace

// Collects the whole state afresh and applies it in one go, so it can be called after any change
// without knowing what changed. The handlers in connectViews and connectWeek call it when the
// view, an option or the weekly mode changes.
void MainWindow::updateCommandStates() {
    CommandContext context;
    // An active session is not enough: without a list view on screen the scheduling commands count
    // as off.
    context.scheduling = m_session.isActive() && m_views->listView() != nullptr;
    // The session may have no edit log; undo and redo are then both off.
    const EditLog* log = m_session.editLog();
    context.canUndo = log != nullptr && log->canUndo();
    context.canRedo = log != nullptr && log->canRedo();
    context.view = m_views->viewType();
    context.weekBarOffered = m_week.isWeekBarOffered();
    context.weeklyMode = m_week.isWeeklyMode();
    context.options = m_views->options();
    m_commands.apply(commandStates(context));
}

// Creates the widgets once and places the buttons inside their two panels. The panels themselves
// get their places from applyLayout, which therefore has to run after this, as do buildMenus'
// users of the tick timer and setButtonHints, which reads the buttons made here.
void MainWindow::buildControls() {
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // It only holds the window's panels: no Tab stop of its own.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    // The main panel keeps the size applyLayout gives it; the scroll area must not stretch it to
    // its viewport.
    m_scrollArea->setWidgetResizable(false);
    // The window has the size of its layout, fixed, so a scroll bar could only ever show as a
    // sliver along an edge (a menu bar a pixel taller than its size hint is enough).
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(m_scrollArea);

    // Created without a parent because setWidget hands it to the scroll area, which then owns it
    // and, through it, all the panels below.
    m_mainPanel = new QWidget;
    m_mainPanel->setObjectName(QStringLiteral("mainPanel"));
    m_scrollArea->setWidget(m_mainPanel);

    m_viewButtonPanel = addPanel(m_mainPanel, "viewButtonPanel");
    m_editButtonPanel = addPanel(m_mainPanel, "editButtonPanel");
    m_weekPanel = new WeekPanel(m_week, m_follower, m_fileCommands, m_mainPanel);
    m_titlePanel = addPanel(m_mainPanel, "titlePanel");
    m_schedulingBar = addPanel(m_mainPanel, "schedulingBar");
    m_viewPanel = addPanel(m_mainPanel, "viewPanel");
    m_sidePanelArea = addPanel(m_mainPanel, "sidePanelArea");

    // File and view buttons, left to right, with a gap between the two groups.
    int x = 2;
    // Returns the left edge for the next button and moves x past that button and its gap. It works
    // on the shared x, so the calls must stay in the order of the buttons on screen. With x at 66,
    // a width of 32 and a gap of 12, the save button gets 66 and the list view button starts at
    // 110.
    const auto nextLeft = [&x](int width, int gapAfter = 0) {
        const int left = x;
        x += width + gapAfter;
        return left;
    };
    m_commands.addButton(m_viewButtonPanel, "newFileButton", nextLeft(viewButtonWidth),
                         viewButtonWidth);
    m_commands.addButton(m_viewButtonPanel, "openFileButton", nextLeft(viewButtonWidth),
                         viewButtonWidth);
    m_commands.addButton(m_viewButtonPanel, "saveFileButton", nextLeft(viewButtonWidth, 12),
                         viewButtonWidth);
    m_commands.addButton(m_viewButtonPanel, "listViewButton", nextLeft(viewButtonWidth),
                         viewButtonWidth, QStringLiteral("☰"));
    m_commands.addButton(m_viewButtonPanel, "pieViewButton", nextLeft(viewButtonWidth),
                         viewButtonWidth, QStringLiteral("◔"));
    m_commands.addButton(m_viewButtonPanel, "timelineViewButton", nextLeft(viewButtonWidth),
                         viewButtonWidth, QStringLiteral("▥"));
    m_commands.addButton(m_viewButtonPanel, "dayCountViewButton", nextLeft(viewButtonWidth),
                         viewButtonWidth, QStringLiteral("Σ"));
    // The last gap is the panel's right margin: the button starts at 238, and x ends at 238 + 32 +
    // 2 = 272.
    m_commands.addButton(m_viewButtonPanel, "weekCountViewButton", nextLeft(viewButtonWidth, 2),
                         viewButtonWidth);
    // The width is settled here from the buttons. applyLayout only moves this panel and starts the
    // edit buttons at its right edge, so a button added above shifts those along by itself.
    m_viewButtonPanel->resize(x, MainLayout::controlPanelHeight);

    // Scheduling buttons; Enter and Exit share one place and only one is visible.
    x = 2;
    // With x set back to 2, nextLeft starts again for the second panel. This button takes 2 to 82,
    // and the gap of 8 puts the add button at 90.
    m_commands.addButton(m_editButtonPanel, "enterSchedulingButton", nextLeft(editButtonWidth, 8),
                         editButtonWidth);
    // Takes its place from the Enter button instead of calling nextLeft, which would move x on and
    // leave a hole before the add button.
    m_commands.addButton(m_editButtonPanel, "leaveSchedulingButton",
                         m_commands.button("enterSchedulingButton")->x(), editButtonWidth);
    m_commands.button("leaveSchedulingButton")->hide();
    m_commands.addButton(m_editButtonPanel, "addItemButton", nextLeft(editButtonWidth / 2),
                         editButtonWidth / 2);
    m_commands.addButton(m_editButtonPanel, "insertItemButton", nextLeft(editButtonWidth / 2),
                         editButtonWidth / 2);
    // The three half-width buttons start at 90, 130 and 170; the gap of 8 after this one puts the
    // cancel button at 218.
    m_commands.addButton(m_editButtonPanel, "deleteItemButton", nextLeft(editButtonWidth / 2, 8),
                         editButtonWidth / 2);
    // Wide enough for "Cancel Changes", named for what it does in every language.
    m_commands.addButton(m_editButtonPanel, "cancelEditingButton", nextLeft(cancelButtonWidth),
                         cancelButtonWidth);

    m_titleEdit = new QLineEdit(m_titlePanel);
    m_titleEdit->setObjectName(QStringLiteral("titleEdit"));
    m_titleEdit->setAlignment(Qt::AlignCenter);
    // Shares the title panel with the title field. showOtherWeekdayLine divides the width between
    // them and leaves the title at least a third.
    m_otherWeekdayLabel = new QLabel(m_titlePanel);
    m_otherWeekdayLabel->setObjectName(QStringLiteral("otherWeekdayLabel"));
    m_otherWeekdayLabel->setAlignment(Qt::AlignCenter);
    // The label can get less width than its text asks for, since the title keeps its third; the
    // text then breaks into lines.
    m_otherWeekdayLabel->setWordWrap(true);
    m_otherWeekdayLabel->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    // Hidden explicitly, or it would appear together with its parent panel. showOtherWeekdayLine
    // shows it when another weekday is on screen.
    m_otherWeekdayLabel->hide();

    // A child of the weekday panel, so it moves with that panel. Only its size is set here.
    m_alarmStopButton = new QToolButton(m_weekPanel);
    m_alarmStopButton->setObjectName(QStringLiteral("alarmStopButton"));
    m_alarmStopButton->resize(100, 24);

    // Both skin buttons lie on the view panel itself, not in a button panel, and are members
    // instead of entries in m_commands; setButtonHints therefore lists them separately.
    m_enterSkinButton = new QToolButton(m_viewPanel);
    m_enterSkinButton->setObjectName(QStringLiteral("enterSkinButton"));
    m_enterSkinButton->setAutoRaise(true);
    m_enterSkinButton->setText(QStringLiteral("◱"));
    m_enterSkinButton->resize(24, 24);
    m_leaveSkinButton = new QToolButton(m_viewPanel);
    m_leaveSkinButton->setObjectName(QStringLiteral("leaveSkinButton"));
    m_leaveSkinButton->setAutoRaise(true);
    m_leaveSkinButton->setText(QStringLiteral("◲"));
    m_leaveSkinButton->resize(24, 24);
    // Its text changes every second over the translucent graph: only the characters that
    // changed repaint.
    m_skinClockLabel =
        new TickingLabel(TickingLabel::Kind::Label, QStringLiteral("00:00:00"), m_viewPanel);
    m_skinClockLabel->setObjectName(QStringLiteral("skinClockLabel"));
    m_skinClockLabel->setPlacement(TickingLabel::Placement::Centred);
    m_skinClockLabel->setFont(fonts::font(QStringLiteral("Verdana"), -12, true));

    // Only created here, not started. scheduleNextTick and tickSoon do nothing while it is
    // inactive, and a view shown before the start causes no tick.
    m_tickTimer = new TickTimer(this);
    m_tickTimer->setObjectName(QStringLiteral("tickTimer"));
    m_tickTimer->setInterval(1000);
}

// Creates the menus in the order they appear on the bar. The View menu stays empty here:
// setupViewCommands looks it up by name and fills it, so this has to run first.
void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mainMenuBar"));

    m_commands.addMenu(bar, "fileMenu");
    m_commands.addAction(m_commands.menu("fileMenu"), "newFileAction");
    m_commands.action("newFileAction")->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    m_commands.addAction(m_commands.menu("fileMenu"), "openFileAction");
    m_commands.action("openFileAction")
        ->setShortcuts(
            standardShortcuts(QKeySequence::Open, {QKeySequence(QStringLiteral("Ctrl+O"))}));
    m_commands.menu("fileMenu")->addSeparator();
    m_commands.addAction(m_commands.menu("fileMenu"), "saveAction");
    m_commands.action("saveAction")
        ->setShortcuts(
            standardShortcuts(QKeySequence::Save, {QKeySequence(QStringLiteral("Ctrl+S"))}));
    m_commands.addAction(m_commands.menu("fileMenu"), "saveAsAction");
    // Ctrl+A is this program's own key for Save As, kept beside the desktop's; in a text field
    // it selects all, as users expect.
    m_commands.action("saveAsAction")
        ->setShortcuts(
            standardShortcuts(QKeySequence::SaveAs, {QKeySequence(QStringLiteral("Ctrl+Shift+S")),
                                                     QKeySequence(QStringLiteral("Ctrl+A"))}));
    m_commands.menu("fileMenu")->addSeparator();
    m_commands.addAction(m_commands.menu("fileMenu"), "pageSetupAction");
    m_commands.addAction(m_commands.menu("fileMenu"), "printerSetupAction");
    m_commands.addAction(m_commands.menu("fileMenu"), "printAction");
    m_commands.action("printAction")
        ->setShortcuts(
            standardShortcuts(QKeySequence::Print, {QKeySequence(QStringLiteral("Ctrl+P"))}));
    m_commands.menu("fileMenu")->addSeparator();
    m_commands.addAction(m_commands.menu("fileMenu"), "importCalendarAction");
    m_commands.addAction(m_commands.menu("fileMenu"), "publishAction");
    m_commands.menu("fileMenu")->addSeparator();
    m_commands.addAction(m_commands.menu("fileMenu"), "quitAction");
    m_commands.action("quitAction")
        ->setShortcuts(
            standardShortcuts(QKeySequence::Quit, {QKeySequence(QStringLiteral("Ctrl+Q"))}));

    m_commands.addMenu(bar, "editMenu");
    m_commands.addMenu(bar, "viewMenu");
    m_commands.addMenu(bar, "alarmMenu");
    // The week schedule dialog is a command of the menu bar itself, without a menu.
    bar->addAction(m_commands.addAction(nullptr, "weekScheduleDialogAction"));
    m_commands.addMenu(bar, "helpMenu");

    // Given no bar, so it does not appear among the menus above; it is still found by its name.
    m_commands.addMenu(nullptr, "listContextMenu");

    // Comes last, when the File menu already holds its fixed commands and separators.
    m_recentFiles = new RecentFilesMenu(10, m_commands.menu("fileMenu"), 10, this);
}

// Places the panels from m_layout: view and edit buttons in the top row, then the weekdays, the
// title and the view, with the side strip to the right over the full height. It can run again
// whenever m_layout changes, as it sets every position anew.
void MainWindow::applyLayout() {
    const int width = m_layout.listAreaWidth;
    m_titlePanel->setGeometry(0, 2 * MainLayout::controlPanelHeight, width,
                              MainLayout::titlePanelHeight);
    // QRect's bottom() is the last row inside the rectangle, hence the + 1: a title panel at 60
    // with a height of 30 has its bottom at 89, and the view starts at 90.
    m_viewPanel->setGeometry(0, m_titlePanel->geometry().bottom() + 1, width,
                             m_layout.listAreaHeight);
    m_viewButtonPanel->move(0, 0);
    // Straddles the border between title and view, covering the last 4 rows of the title panel and
    // the first 2 of the view panel.
    m_schedulingBar->setGeometry(0, m_titlePanel->geometry().bottom() + 1 - 4, width, 6);
    m_weekPanel->setGeometry(0, MainLayout::controlPanelHeight, width,
                             MainLayout::titlePanelHeight);
    m_editButtonPanel->setGeometry(m_viewButtonPanel->width(), 0,
                                   width - m_viewButtonPanel->width(),
                                   MainLayout::controlPanelHeight);
    m_sidePanelArea->setGeometry(width, 0, MainLayout::sidePanelWidth, m_layout.clientHeight);
    m_mainPanel->resize(m_layout.clientWidth, m_layout.clientHeight);
    // The view panel was created later and so lies above the bar; without this it would cover the
    // bar's lower 2 rows.
    m_schedulingBar->raise();
    // The client area is the view panel plus the side strip; the menu bar sits above it.
    fixWindowSize(
        *this, QSize(m_layout.clientWidth, m_layout.clientHeight + menuBar()->sizeHint().height()));
}

// Sets the hint of each button from the message catalogue, looked up by the button's name. Calling
// it again just replaces the texts.
void MainWindow::setButtonHints() {
    // The today button belongs to the weekday panel and is found by its object name. That name
    // must match and the panel must exist by now, because the loop uses each pointer without
    // checking it for null.
    const std::pair<QWidget*, const char*> hinted[] = {
        {m_commands.button("newFileButton"), "newFileButton"},
        {m_commands.button("openFileButton"), "openFileButton"},
        {m_commands.button("saveFileButton"), "saveFileButton"},
        {m_commands.button("listViewButton"), "listViewButton"},
        {m_commands.button("pieViewButton"), "pieViewButton"},
        {m_commands.button("timelineViewButton"), "timelineViewButton"},
        {m_commands.button("dayCountViewButton"), "dayCountViewButton"},
        {m_commands.button("weekCountViewButton"), "weekCountViewButton"},
        {m_commands.button("enterSchedulingButton"), "enterSchedulingButton"},
        {m_commands.button("leaveSchedulingButton"), "leaveSchedulingButton"},
        {m_commands.button("addItemButton"), "addItemButton"},
        {m_commands.button("insertItemButton"), "insertItemButton"},
        {m_commands.button("deleteItemButton"), "deleteItemButton"},
        {m_commands.button("cancelEditingButton"), "cancelEditingButton"},
        {m_enterSkinButton, "enterSkinButton"},
        {m_leaveSkinButton, "leaveSkinButton"},
        {m_weekPanel->findChild<QWidget*>(QStringLiteral("todayButton")), "todayButton"},
    };
    // The hint's words also name the button for screen readers: many captions are symbols.
    for (const auto& [widget, name] : hinted) {
        const QString hint = buttonHint(QString::fromLatin1(name));
        widget->setToolTip(hint);
        widget->setAccessibleName(hint);
    }
}
