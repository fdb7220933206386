// The window's controls, menus and the layout rule.

#include "file_log_on_menu.h"
#include "fonts.h"
#include "message_catalogue.h"
#include "skin_clock_label.h"
#include "tidemark_form.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

namespace {

// Creates the window's panels, buttons and menus and places the panels from the stored layout.
// buildControls and buildMenus make the objects, which the form keeps as members; applyLayout and
// setButtonHints then work on those members and can be run again when the layout or language
// changes. Nearly all the panels sit in one scrolled main panel, so their coordinates are relative
// to it and not to the window. Button positions within the two control rows are fixed at creation,
// while the panels get theirs in applyLayout.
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

// Creates a button one pixel below the top of its row. The caller supplies the left edge, and the
// name doubles as the object name by which the button can be found.
QToolButton* TTidemarkForm::addToolButton(QWidget* parent, const char* name, int left, int width,
                                          const QString& text) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setText(text);
    button->setGeometry(left, 1, width, toolButtonHeight);
    return button;
}

// The form owns the action, not the menu, so the same action can appear in several menus, as
// AlarmOption may in the skin menu. A null menu gives an action that is in no menu yet.
QAction* TTidemarkForm::addAction(QMenu* menu, const char* name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    if (menu)
        menu->addAction(action);
    return action;
}

// Must run before the other methods here that use the controls. Visibility and texts are only
// starting values, and panel positions are left to applyLayout.
void TTidemarkForm::buildControls() {
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    // The main panel keeps the size set in code instead of stretching with the window; scroll bars
    // appear when the window is smaller than the panel.
    scrollArea->setWidgetResizable(false);
    setCentralWidget(scrollArea);

    // Created without a parent because setWidget below makes the scroll area its owner.
    PanelMainView_1 = new QWidget;
    PanelMainView_1->setObjectName(QStringLiteral("PanelMainView_1"));
    scrollArea->setWidget(PanelMainView_1);

    ControlPanel1 = addPanel(PanelMainView_1, "ControlPanel1");
    ControlPanel2 = addPanel(PanelMainView_1, "ControlPanel2");
    WeekPanel = addPanel(PanelMainView_1, "WeekPanel");
    SchTitlePanel = addPanel(PanelMainView_1, "SchTitlePanel");
    SchModDispBarPanel = addPanel(PanelMainView_1, "SchModDispBarPanel");
    SchListPanel = addPanel(PanelMainView_1, "SchListPanel");
    sidePanelArea = addPanel(PanelMainView_1, "sidePanelArea");

    // File and view buttons, left to right, with a gap between the two groups.
    int x = 2;
    // Returns the current left edge and moves x past the button and its gap. From x = 2, three
    // 32-pixel buttons land at 2, 34 and 66; the gap of 12 after the third puts the fourth at 110.
    const auto nextLeft = [&x](int width, int gapAfter = 0) {
        const int left = x;
        x += width + gapAfter;
        return left;
    };
    FileNewButton = addToolButton(ControlPanel1, "FileNewButton", nextLeft(viewButtonWidth),
                                  viewButtonWidth, QStringLiteral("新"));
    FileOpenButton = addToolButton(ControlPanel1, "FileOpenButton", nextLeft(viewButtonWidth),
                                   viewButtonWidth, QStringLiteral("開"));
    FileSaveButton = addToolButton(ControlPanel1, "FileSaveButton", nextLeft(viewButtonWidth, 12),
                                   viewButtonWidth, QStringLiteral("保"));
    SchListViewButton = addToolButton(ControlPanel1, "SchListViewButton", nextLeft(viewButtonWidth),
                                      viewButtonWidth, QStringLiteral("☰"));
    SchPieViewButton = addToolButton(ControlPanel1, "SchPieViewButton", nextLeft(viewButtonWidth),
                                     viewButtonWidth, QStringLiteral("◔"));
    SchTimelineViewButton =
        addToolButton(ControlPanel1, "SchTimelineViewButton", nextLeft(viewButtonWidth),
                      viewButtonWidth, QStringLiteral("▥"));
    SchCountViewButton =
        addToolButton(ControlPanel1, "SchCountViewButton", nextLeft(viewButtonWidth),
                      viewButtonWidth, QStringLiteral("Σ"));
    WeekSchCountViewButton =
        addToolButton(ControlPanel1, "WeekSchCountViewButton", nextLeft(viewButtonWidth, 2),
                      viewButtonWidth, QStringLiteral("週"));
    // x is now 272: the last button starts at 238, is 32 wide and has a gap of 2. applyLayout
    // reads this width to place ControlPanel2.
    ControlPanel1->resize(x, MainLayout::controlPanelHeight);

    // Scheduling buttons; Enter and Exit share one place and only one is visible.
    x = 2;
    // The second row restarts at 2, so with a width of 80 and a gap of 8 the next free position is
    // 90. The half-width buttons then stand at 90, 130 and 170, and after another gap of 8 the
    // last one at 218.
    EnterEditSchButton =
        addToolButton(ControlPanel2, "EnterEditSchButton", nextLeft(editButtonWidth, 8),
                      editButtonWidth, QStringLiteral("作成"));
    // Takes its place from the Enter button instead of calling nextLeft, so the buttons after it
    // are not pushed to the right.
    ExitEditSchButton = addToolButton(ControlPanel2, "ExitEditSchButton", EnterEditSchButton->x(),
                                      editButtonWidth, QStringLiteral("作成 終了"));
    ExitEditSchButton->hide();
    EditAddButton = addToolButton(ControlPanel2, "EditAddButton", nextLeft(editButtonWidth / 2),
                                  editButtonWidth / 2, QStringLiteral("追加"));
    EditInsButton = addToolButton(ControlPanel2, "EditInsButton", nextLeft(editButtonWidth / 2),
                                  editButtonWidth / 2, QStringLiteral("挿入"));
    EditDelButton = addToolButton(ControlPanel2, "EditDelButton", nextLeft(editButtonWidth / 2, 8),
                                  editButtonWidth / 2, QStringLiteral("削除"));
    EditCancelButton =
        addToolButton(ControlPanel2, "EditCancelButton", nextLeft(editButtonWidth / 2),
                      editButtonWidth / 2, QStringLiteral("取消"));

    SchTitleEdit = new QLineEdit(SchTitlePanel);
    SchTitleEdit->setObjectName(QStringLiteral("SchTitleEdit"));
    SchTitleEdit->setAlignment(Qt::AlignCenter);

    AlarmSoundStopButton = new QToolButton(WeekPanel);
    AlarmSoundStopButton->setObjectName(QStringLiteral("AlarmSoundStopButton"));
    AlarmSoundStopButton->setText(QStringLiteral("アラーム音 停止"));
    AlarmSoundStopButton->resize(100, 24);

    // The skin buttons and the clock label are children of the list panel, which stays visible in
    // skin mode while the control rows are hidden. Their positions come from placeSkinControls.
    EnterSkinModeButton = new QToolButton(SchListPanel);
    EnterSkinModeButton->setObjectName(QStringLiteral("EnterSkinModeButton"));
    EnterSkinModeButton->setAutoRaise(true);
    EnterSkinModeButton->setText(QStringLiteral("◱"));
    EnterSkinModeButton->resize(24, 24);
    ExitSkinModeButton = new QToolButton(SchListPanel);
    ExitSkinModeButton->setObjectName(QStringLiteral("ExitSkinModeButton"));
    ExitSkinModeButton->setAutoRaise(true);
    ExitSkinModeButton->setText(QStringLiteral("◲"));
    ExitSkinModeButton->resize(24, 24);
    // The starting text gives the label a time-shaped width until the first time is shown, as its
    // size is taken from its text.
    SkinModeClockLabel = new SkinClockLabel(QStringLiteral("00:00:00"), SchListPanel);
    SkinModeClockLabel->setObjectName(QStringLiteral("SkinModeClockLabel"));
    // setupSkinCommands later copies this font and adds italics, so a change of family or size
    // here carries over.
    SkinModeClockLabel->setFont(fonts::font(QStringLiteral("Verdana"), -12, true));
    SkinModeClockLabel->setAlignment(Qt::AlignCenter);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One tick per second, in milliseconds. The timer is only configured here, not started.
    Timer1->setInterval(1000);
}

// Builds the File menu in full, but leaves the other menus and both pop-up menus empty for other
// code to fill. setupSkinCommands relies on SkinModePopupMenu and FileExit1 from here.
void TTidemarkForm::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    FILE_Menu = bar->addMenu(QStringLiteral("ファイル(&F)"));
    FILE_Menu->setObjectName(QStringLiteral("FILE_Menu"));
    FileNew1 = addAction(FILE_Menu, "FileNew1", QStringLiteral("新規作成"));
    FileNew1->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    FileOpen = addAction(FILE_Menu, "FileOpen", QStringLiteral("開く(&O)..."));
    FileOpen->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    FileOpen->setStatusTip(QStringLiteral("開く|既存のファイルを開く"));
    FILE_Menu->addSeparator();
    FileOverwrite1 = addAction(FILE_Menu, "FileOverwrite1", QStringLiteral("上書き保存(&S)"));
    FileOverwrite1->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    FileSaveAs1 = addAction(FILE_Menu, "FileSaveAs1", QStringLiteral("名前を付けて保存(&A)..."));
    FileSaveAs1->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    FileSaveAs1->setStatusTip(
        QStringLiteral("名前を付けて保存|現在のファイルに新しい名前をつけて保存"));
    FILE_Menu->addSeparator();
    FilePageSetup = addAction(FILE_Menu, "FilePageSetup", QStringLiteral("ページ設定(&U)..."));
    FilePrinterSetup =
        addAction(FILE_Menu, "FilePrinterSetup", QStringLiteral("プリンタの設定(&R)..."));
    FilePrint = addAction(FILE_Menu, "FilePrint", QStringLiteral("印刷(&P)..."));
    FILE_Menu->addSeparator();
    FileExit1 = addAction(FILE_Menu, "FileExit1", QStringLiteral("終了(&X)"));

    EDIT_Menu = bar->addMenu(QStringLiteral("編集(&E)"));
    EDIT_Menu->setObjectName(QStringLiteral("EDIT_Menu"));
    VIEW_Menu = bar->addMenu(QStringLiteral("表示(&V)"));
    VIEW_Menu->setObjectName(QStringLiteral("VIEW_Menu"));
    ALARM_Menu = bar->addMenu(QStringLiteral("アラーム(&A)"));
    ALARM_Menu->setObjectName(QStringLiteral("ALARM_Menu"));
    WEEK_Menu = bar->addMenu(QStringLiteral("週間スケジュール(&W)"));
    // The object name differs from the member's name, so a lookup by name has to use this
    // spelling.
    WEEK_Menu->setObjectName(QStringLiteral("WEEKSCH_Menu"));
    HELP_Menu = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
    HELP_Menu->setObjectName(QStringLiteral("HELP_Menu"));

    // The pop-up menus belong to the form and are not attached to the menu bar.
    SchEditPopupMenu = new QMenu(this);
    SchEditPopupMenu->setObjectName(QStringLiteral("SchEditPopupMenu"));
    SkinModePopupMenu = new QMenu(this);
    SkinModePopupMenu->setObjectName(QStringLiteral("SkinModePopupMenu"));

    // Created after the File menu's own entries exist. A chosen path is handed to openRecent.
    recentFiles = new JTFileLogOnMenu(10, FILE_Menu, 10, this);
    recentFiles->setOnOpen([this](const QString& path) { openRecent(path); });
}

// Places the panels from the layout values and then sizes the window. From top to bottom come the
// control row, the week panel, the title and the list, with the side panel to the right over the
// full client height.
void TTidemarkForm::applyLayout() {
    const int width = layout.listAreaWidth;
    SchTitlePanel->setGeometry(0, 2 * MainLayout::controlPanelHeight, width,
                               MainLayout::titlePanelHeight);
    // QRect's bottom() is the last row inside the rectangle, so one is added to reach the next
    // free row: a panel at 10 with height 20 has bottom 29, and the list would start at 30.
    SchListPanel->setGeometry(0, SchTitlePanel->geometry().bottom() + 1, width,
                              layout.listAreaHeight);
    ControlPanel1->move(0, 0);
    // The bar is 6 pixels high and starts 4 above the list, so it covers the last 4 rows of the
    // title panel and the first 2 of the list.
    SchModDispBarPanel->setGeometry(0, SchTitlePanel->geometry().bottom() + 1 - 4, width, 6);
    WeekPanel->setGeometry(0, MainLayout::controlPanelHeight, width, MainLayout::titlePanelHeight);
    // Takes whatever width ControlPanel1 leaves, so the two together span the list area.
    ControlPanel2->setGeometry(ControlPanel1->width(), 0, width - ControlPanel1->width(),
                               MainLayout::controlPanelHeight);
    sidePanelArea->setGeometry(width, 0, MainLayout::sidePanelWidth, layout.clientHeight);
    PanelMainView_1->resize(layout.clientWidth, layout.clientHeight);
    // The bar overlaps both the title and the list panel, and would be partly hidden if it were
    // not in front.
    SchModDispBarPanel->raise();
    // The client area is the view panel plus the side strip; the menu bar sits above it.
    resize(layout.clientWidth, layout.clientHeight + menuBar()->sizeHint().height());
}

// Sets each tooltip from the message catalogue, using the button's name as the key. The language
// is read at the time of the call, so after a change the old hints remain until this runs again.
// All the buttons must exist by then.
void TTidemarkForm::setButtonHints() {
    const std::pair<QWidget*, const char*> hinted[] = {
        {FileNewButton, "FileNewButton"},
        {FileOpenButton, "FileOpenButton"},
        {FileSaveButton, "FileSaveButton"},
        {SchListViewButton, "SchListViewButton"},
        {SchPieViewButton, "SchPieViewButton"},
        {SchTimelineViewButton, "SchTimelineViewButton"},
        {SchCountViewButton, "SchCountViewButton"},
        {WeekSchCountViewButton, "WeekSchCountViewButton"},
        {EnterEditSchButton, "EnterEditSchButton"},
        {ExitEditSchButton, "ExitEditSchButton"},
        {EditAddButton, "EditAddButton"},
        {EditInsButton, "EditInsButton"},
        {EditDelButton, "EditDelButton"},
        {EditCancelButton, "EditCancelButton"},
        {EnterSkinModeButton, "EnterSkinModeButton"},
        {ExitSkinModeButton, "ExitSkinModeButton"},
    };
    for (const auto& [widget, name] : hinted)
        widget->setToolTip(buttonHint(QString::fromLatin1(name), language));
}
