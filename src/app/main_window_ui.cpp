// The window's controls, menus and the layout rule.

#include "fonts.h"
#include "main_window.h"
#include "message_catalogue.h"
#include "recent_files_menu.h"
#include "skin_clock_label.h"
#include "standard_keys.h"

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

constexpr int toolButtonHeight = 30;
constexpr int viewButtonWidth = 32;
constexpr int editButtonWidth = 80;

} // namespace

QToolButton* MainWindow::addToolButton(QWidget* parent, const char* name, int left, int width,
                                       const QString& text) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setText(text);
    button->setGeometry(left, 1, width, toolButtonHeight);
    return button;
}

QAction* MainWindow::addAction(QMenu* menu, const char* name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    if (menu)
        menu->addAction(action);
    return action;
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
    weekPanel = addPanel(mainPanel, "weekPanel");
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
    newFileButton = addToolButton(viewButtonPanel, "newFileButton", nextLeft(viewButtonWidth),
                                  viewButtonWidth, QStringLiteral("新"));
    openFileButton = addToolButton(viewButtonPanel, "openFileButton", nextLeft(viewButtonWidth),
                                   viewButtonWidth, QStringLiteral("開"));
    saveFileButton = addToolButton(viewButtonPanel, "saveFileButton", nextLeft(viewButtonWidth, 12),
                                   viewButtonWidth, QStringLiteral("保"));
    listViewButton = addToolButton(viewButtonPanel, "listViewButton", nextLeft(viewButtonWidth),
                                   viewButtonWidth, QStringLiteral("☰"));
    pieViewButton = addToolButton(viewButtonPanel, "pieViewButton", nextLeft(viewButtonWidth),
                                  viewButtonWidth, QStringLiteral("◔"));
    timelineViewButton =
        addToolButton(viewButtonPanel, "timelineViewButton", nextLeft(viewButtonWidth),
                      viewButtonWidth, QStringLiteral("▥"));
    dayCountViewButton =
        addToolButton(viewButtonPanel, "dayCountViewButton", nextLeft(viewButtonWidth),
                      viewButtonWidth, QStringLiteral("Σ"));
    weekCountViewButton =
        addToolButton(viewButtonPanel, "weekCountViewButton", nextLeft(viewButtonWidth, 2),
                      viewButtonWidth, QStringLiteral("週"));
    viewButtonPanel->resize(x, MainLayout::controlPanelHeight);

    // Scheduling buttons; Enter and Exit share one place and only one is visible.
    x = 2;
    enterSchedulingButton =
        addToolButton(editButtonPanel, "enterSchedulingButton", nextLeft(editButtonWidth, 8),
                      editButtonWidth, QStringLiteral("作成"));
    leaveSchedulingButton =
        addToolButton(editButtonPanel, "leaveSchedulingButton", enterSchedulingButton->x(),
                      editButtonWidth, QStringLiteral("作成 終了"));
    leaveSchedulingButton->hide();
    addItemButton = addToolButton(editButtonPanel, "addItemButton", nextLeft(editButtonWidth / 2),
                                  editButtonWidth / 2, QStringLiteral("追加"));
    insertItemButton =
        addToolButton(editButtonPanel, "insertItemButton", nextLeft(editButtonWidth / 2),
                      editButtonWidth / 2, QStringLiteral("挿入"));
    deleteItemButton =
        addToolButton(editButtonPanel, "deleteItemButton", nextLeft(editButtonWidth / 2, 8),
                      editButtonWidth / 2, QStringLiteral("削除"));
    cancelEditingButton =
        addToolButton(editButtonPanel, "cancelEditingButton", nextLeft(editButtonWidth / 2),
                      editButtonWidth / 2, QStringLiteral("取消"));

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
    alarmStopButton->setText(QStringLiteral("アラーム音 停止"));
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
    skinClockLabel->setAlignment(Qt::AlignCenter);

    tickTimer = new QTimer(this);
    tickTimer->setObjectName(QStringLiteral("tickTimer"));
    tickTimer->setInterval(1000);
    tickTimer->setTimerType(Qt::PreciseTimer);
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mainMenuBar"));

    fileMenu = bar->addMenu(QStringLiteral("ファイル(&F)"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    newFileAction = addAction(fileMenu, "newFileAction", QStringLiteral("新規作成(&N)"));
    newFileAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    openFileAction = addAction(fileMenu, "openFileAction", QStringLiteral("開く(&O)..."));
    openFileAction->setShortcuts(
        standardShortcuts(QKeySequence::Open, {QKeySequence(QStringLiteral("Ctrl+O"))}));
    openFileAction->setStatusTip(QStringLiteral("開く|既存のファイルを開く"));
    fileMenu->addSeparator();
    saveAction = addAction(fileMenu, "saveAction", QStringLiteral("上書き保存(&S)"));
    saveAction->setShortcuts(
        standardShortcuts(QKeySequence::Save, {QKeySequence(QStringLiteral("Ctrl+S"))}));
    saveAsAction = addAction(fileMenu, "saveAsAction", QStringLiteral("名前を付けて保存(&A)..."));
    // Ctrl+A is this program's own key for Save As, kept beside the desktop's.
    saveAsAction->setShortcuts(
        standardShortcuts(QKeySequence::SaveAs, {QKeySequence(QStringLiteral("Ctrl+Shift+S")),
                                                 QKeySequence(QStringLiteral("Ctrl+A"))}));
    saveAsAction->setStatusTip(
        QStringLiteral("名前を付けて保存|現在のファイルに新しい名前をつけて保存"));
    fileMenu->addSeparator();
    pageSetupAction = addAction(fileMenu, "pageSetupAction", QStringLiteral("ページの設定(&U)..."));
    printerSetupAction =
        addAction(fileMenu, "printerSetupAction", QStringLiteral("プリンタの設定(&R)..."));
    printAction = addAction(fileMenu, "printAction", QStringLiteral("印刷(&P)..."));
    fileMenu->addSeparator();
    publishAction = addAction(fileMenu, "publishAction", tr("Pu&blish to calendar..."));
    fileMenu->addSeparator();
    quitAction = addAction(fileMenu, "quitAction", QStringLiteral("終了(&X)"));
    quitAction->setShortcuts(
        standardShortcuts(QKeySequence::Quit, {QKeySequence(QStringLiteral("Ctrl+Q"))}));

    editMenu = bar->addMenu(QStringLiteral("編集(&E)"));
    editMenu->setObjectName(QStringLiteral("editMenu"));
    viewMenu = bar->addMenu(QStringLiteral("表示(&V)"));
    viewMenu->setObjectName(QStringLiteral("viewMenu"));
    alarmMenu = bar->addMenu(QStringLiteral("アラーム(&A)"));
    alarmMenu->setObjectName(QStringLiteral("alarmMenu"));
    weekMenu = bar->addMenu(QStringLiteral("週間スケジュール(&W)"));
    weekMenu->setObjectName(QStringLiteral("weekMenu"));
    helpMenu = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));

    listContextMenu = new QMenu(this);
    listContextMenu->setObjectName(QStringLiteral("listContextMenu"));
    skinContextMenu = new QMenu(this);
    skinContextMenu->setObjectName(QStringLiteral("skinContextMenu"));

    recentFiles = new RecentFilesMenu(10, fileMenu, 10, this);
    recentFiles->setOnOpen([this](const QString& path) { openRecent(path); });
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
    fixWindowSize(QSize(layout.clientWidth, layout.clientHeight + menuBar()->sizeHint().height()));
}

void MainWindow::setButtonHints() {
    const std::pair<QWidget*, const char*> hinted[] = {
        {newFileButton, "newFileButton"},
        {openFileButton, "openFileButton"},
        {saveFileButton, "saveFileButton"},
        {listViewButton, "listViewButton"},
        {pieViewButton, "pieViewButton"},
        {timelineViewButton, "timelineViewButton"},
        {dayCountViewButton, "dayCountViewButton"},
        {weekCountViewButton, "weekCountViewButton"},
        {enterSchedulingButton, "enterSchedulingButton"},
        {leaveSchedulingButton, "leaveSchedulingButton"},
        {addItemButton, "addItemButton"},
        {insertItemButton, "insertItemButton"},
        {deleteItemButton, "deleteItemButton"},
        {cancelEditingButton, "cancelEditingButton"},
        {enterSkinButton, "enterSkinButton"},
        {leaveSkinButton, "leaveSkinButton"},
    };
    for (const auto& [widget, name] : hinted)
        widget->setToolTip(buttonHint(QString::fromLatin1(name), language));
}
