// Scheduling mode and the edit commands.

#include "color_value.h"
#include "free_frame.h"
#include "j_t_schedule_pie.h"
#include "j_t_schedule_timeline.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "retime_rules.h"
#include "schedule_list.h"
#include "tidemark_form.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

constexpr int logCapacity = 5;
// Red sits in the low byte here, so the value has to go through toQColor; read as 0xRRGGBB it
// would be blue.
constexpr quint32 modeBarRed = 0x0000FF;

// Hands the key presses of one window, or of one control, to a handler before the control
// itself sees them; the handler answers whether the key was used up.
class KeyPreview final : public QObject {
public:
    // The parent owns the filter and deletes it with itself, so whatever the handler captures must
    // live as long as the parent does.
    KeyPreview(QObject* parent, std::function<bool(QObject*, QKeyEvent*)> handler)
        : QObject(parent), m_handler(std::move(handler)) {}

protected:
    // True stops the event before the control gets it, false lets it through. The type test must
    // come before the cast, since only key events are QKeyEvent objects.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        return m_handler(watched, static_cast<QKeyEvent*>(event));
    }

private:
    std::function<bool(QObject*, QKeyEvent*)> m_handler;
};

// Sets both roles because a panel fills itself from Window and a line edit from Base. Without
// autoFillBackground a plain widget would not paint the colour at all.
void setBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

} // namespace

// Creates the edit actions, fills the pop-up and connects everything, including the two key
// filters. It is meant for one call, after the menus, buttons and title field exist: a second call
// would add the actions and filters again.
void TTidemarkForm::setupSchedulingCommands() {
    EditScheduling =
        addAction(EDIT_Menu, "EditScheduling", QStringLiteral("スケジュール作成(&G)..."));
    EditScheduling->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    EditScheduling->setCheckable(true);
    EDIT_Menu->addSeparator();
    EditAddSch = addAction(EDIT_Menu, "EditAddSch", QStringLiteral("スケジュール追加(&A)"));
    EditInsSch = addAction(EDIT_Menu, "EditInsSch", QStringLiteral("スケジュール挿入(&I)"));
    EditDeleteSch = addAction(EDIT_Menu, "EditDeleteSch", QStringLiteral("スケジュール削除(&R)"));
    EDIT_Menu->addSeparator();
    EditCopy = addAction(EDIT_Menu, "EditCopy", QStringLiteral("コピー(&C)"));
    EditPaste = addAction(EDIT_Menu, "EditPaste", QStringLiteral("貼り付け(&P)"));
    EditCut = addAction(EDIT_Menu, "EditCut", QStringLiteral("切り取り(&X)"));
    EditDelete = addAction(EDIT_Menu, "EditDelete", QStringLiteral("削除(&D)"));
    EDIT_Menu->addSeparator();
    EditCancel = addAction(EDIT_Menu, "EditCancel", QStringLiteral("&キャンセル"));

    // These five are added without a menu; the pop-up's retime submenu below offers them.
    EditSetChroTimeDT = addAction(nullptr, "EditSetChroTimeDT",
                                  QStringLiteral("開始、終了時刻　<- 直前、直後時刻(&V)"));
    EditSetChroTimeSTFixDT = addAction(nullptr, "EditSetChroTimeSTFixDT",
                                       QStringLiteral("開始時刻 <- 直前の終了時間／時間固定(&J)"));
    EditSetChroTimeSTFixET =
        addAction(nullptr, "EditSetChroTimeSTFixET",
                  QStringLiteral("開始時刻 <- 直前の終了時間／終了時刻固定(&K)"));
    EditSetChroTimeETFixDT = addAction(nullptr, "EditSetChroTimeETFixDT",
                                       QStringLiteral("終了時刻 <- 直後の開始時間／時間固定(&O)"));
    EditSetChroTimeETFixST =
        addAction(nullptr, "EditSetChroTimeETFixST",
                  QStringLiteral("終了時刻 <- 直後の開始時間／開始時間固定(&P)"));

    // The pop-up's retime items carry captions of their own and run the actions.
    QMenu* retimeMenu = SchEditPopupMenu->addMenu(QStringLiteral("連続時刻設定(&T)"));
    retimeMenu->setObjectName(QStringLiteral("SchEditRetimeMenu"));
    retimeMenu->addAction(EditSetChroTimeDT);
    // Makes a second action with its own caption that triggers the first, so the retiming is
    // connected once, on the original. The object name gains a suffix: EditSetChroTimeSTFixDT
    // gives EditSetChroTimeSTFixDTItem.
    const auto addRetimeItem = [&](QAction* action, const QString& caption) {
        QAction* item = retimeMenu->addAction(caption);
        item->setObjectName(action->objectName() + QStringLiteral("Item"));
        connect(item, &QAction::triggered, action, &QAction::trigger);
    };
    retimeMenu->addSeparator();
    addRetimeItem(EditSetChroTimeSTFixDT,
                  QStringLiteral("開始時刻 <- 直前の終了時刻／時間固定(&J)"));
    addRetimeItem(EditSetChroTimeSTFixET,
                  QStringLiteral("開始時刻 <- 直前の終了時刻／終了時刻固定(&K)"));
    retimeMenu->addSeparator();
    addRetimeItem(EditSetChroTimeETFixDT,
                  QStringLiteral("終了時刻 <- 直後の開始時刻／時間固定(&O)"));
    addRetimeItem(EditSetChroTimeETFixST,
                  QStringLiteral("終了時刻 <- 直後の開始時刻／開始時刻固定(&P)"));
    SchEditPopupMenu->addSeparator();
    // The pop-up shares these action objects with the Edit menu, so enabling or disabling one
    // takes effect in both places.
    SchEditPopupMenu->addActions({EditAddSch, EditInsSch, EditDeleteSch});
    SchEditPopupMenu->addSeparator();
    SchEditPopupMenu->addActions({EditCopy, EditPaste, EditCut, EditDelete});
    SchEditPopupMenu->addSeparator();
    SchEditPopupMenu->addAction(EditCancel);

    // The action's check mark follows the mode, not the click.
    connect(EditScheduling, &QAction::triggered, this, [this] {
        toggleSchedulingMode();
        // Qt has flipped the check mark before this slot runs, yet the mode may not have changed:
        // there may be no list, or the user may stay to fix the day.
        EditScheduling->setChecked(schedulingMode);
    });
    connect(EnterEditSchButton, &QToolButton::clicked, this, &TTidemarkForm::toggleSchedulingMode);
    connect(ExitEditSchButton, &QToolButton::clicked, this, &TTidemarkForm::toggleSchedulingMode);
    connect(EditAddSch, &QAction::triggered, this, &TTidemarkForm::EditAddSchExecute);
    connect(EditAddButton, &QToolButton::clicked, this, &TTidemarkForm::EditAddSchExecute);
    connect(EditInsSch, &QAction::triggered, this, &TTidemarkForm::EditInsSchExecute);
    connect(EditInsButton, &QToolButton::clicked, this, &TTidemarkForm::EditInsSchExecute);
    connect(EditDeleteSch, &QAction::triggered, this, &TTidemarkForm::EditDeleteSchExecute);
    connect(EditDelButton, &QToolButton::clicked, this, &TTidemarkForm::EditDeleteSchExecute);
    connect(EditCancel, &QAction::triggered, this, &TTidemarkForm::EditCancelExecute);
    connect(EditCancelButton, &QToolButton::clicked, this, &TTidemarkForm::EditCancelExecute);
    const std::pair<QAction*, int> retimes[] = {
        {EditSetChroTimeSTFixDT, retime_rules::StartFromPreviousKeepDuration},
        {EditSetChroTimeSTFixET, retime_rules::StartFromPreviousKeepEnd},
        {EditSetChroTimeETFixDT, retime_rules::EndToNextKeepDuration},
        {EditSetChroTimeETFixST, retime_rules::EndToNextKeepStart},
        {EditSetChroTimeDT, retime_rules::BothToNeighbours},
    };
    for (const auto& [action, kind] : retimes)
        connect(action, &QAction::triggered, this, [this, kind] { retimeCurrentFrame(kind); });
    connect(EditCopy, &QAction::triggered, this, &TTidemarkForm::EditCopyExecute);
    connect(EditPaste, &QAction::triggered, this, &TTidemarkForm::EditPasteExecute);
    connect(EditCut, &QAction::triggered, this, &TTidemarkForm::EditCutExecute);
    connect(EditDelete, &QAction::triggered, this, &TTidemarkForm::EditDeleteExecute);

    // The application filter installed below sees a key before this one does, so Esc in the title
    // first stops the alarm sound and then restores the title.
    SchTitleEdit->installEventFilter(new KeyPreview(
        SchTitleEdit, [this](QObject*, QKeyEvent* e) { return SchTitleEditKeyDown(e->key()); }));
    // The window sees every key of its controls first.
    // A key that its control leaves alone travels up to the parents: it is handled once,
    // at the control it was sent to.
    auto lastTarget = std::make_shared<QPointer<QWidget>>();
    // The event's address is only compared, never followed. The timestamp is kept with it because
    // a later event can be created at the same address.
    auto lastEvent = std::make_shared<std::pair<const QEvent*, quint64>>(nullptr, 0);
    // Installed on the application, so it sees events for all its objects and has to sort out
    // those of this window. As the form is its parent, it goes away with the form.
    qApp->installEventFilter(
        new KeyPreview(this, [this, lastTarget, lastEvent](QObject* watched, QKeyEvent* e) {
            // Qt delivers a key to the native window object before the widget; that first pass is
            // not counted.
            if (!watched->isWidgetType())
                return false;
            auto* widget = static_cast<QWidget*>(watched);
            // A dialog or an open menu is a window of its own, so its keys are left alone.
            if (widget->window() != this)
                return false;
            const std::pair<const QEvent*, quint64> event{e, e->timestamp()};
            // Example: a key ignored by the title field is sent on to its parent as the same
            // event. Address and timestamp match, and the parent is an ancestor of lastTarget, so
            // FormKeyDown is not run again. lastTarget stays at the title field, which lets the
            // next parent up be recognised as well. The QPointer turns null if that control is
            // deleted in between.
            const bool travelling =
                *lastEvent == event && !lastTarget->isNull() && widget->isAncestorOf(*lastTarget);
            if (travelling)
                return false;
            *lastEvent = event;
            *lastTarget = widget;
            return FormKeyDown(e->key());
        }));
}

// Editing happens in the list, so view 0 is selected first, and listView is tested only after that
// switch. From a graph view one call thus both changes the view and toggles the mode.
void TTidemarkForm::toggleSchedulingMode() {
    if (viewType != 0)
        selectView(0);
    if (listView == nullptr)
        return;
    if (schedulingMode)
        leaveSchedulingMode();
    else
        enterSchedulingMode();
}

void TTidemarkForm::enterSchedulingMode() {
    // Starts at false so that leaveSchedulingMode asks for an alarm rearm only for changes made
    // from here on.
    changed = false;
    schedulingMode = true;
    // The prompter and the conflict chooser are in place before editing is switched on.
    listView->setPrompter(services.prompter);
    listView->setConflictChooser(conflictChooser);
    listView->setEditing(true);
    listView->setOnChange(
        [this](int index, JDayPlan* plan, bool cleared) { onListChanged(index, plan, cleared); });
    listView->setPopupMenu(SchEditPopupMenu);
    showSidePanel(true);

    setBackground(SchModDispBarPanel, toQColor(modeBarRed));
    SchTitleEdit->setReadOnly(false);
    setBackground(SchTitleEdit, QApplication::palette().color(QPalette::Base));

    EnterEditSchButton->hide();
    ExitEditSchButton->show();
    EditScheduling->setChecked(true);
    EditScheduling->setText(QStringLiteral("スケジュール作成 終了(&E)"));
    // EditCopy is absent because EditCopyExecute does not need the mode. EditCancel is absent too,
    // but EditCancelExecute tests the mode itself.
    for (QAction* action : {EditAddSch, EditInsSch, EditDeleteSch, EditPaste, EditCut, EditDelete})
        action->setEnabled(true);
    for (QToolButton* button : {EditAddButton, EditInsButton, EditDelButton, EditCancelButton})
        button->setEnabled(true);

    // leaveSchedulingMode destroys the log, so a new session begins with a new one. The list gets
    // only a plain pointer; the form owns the log.
    if (!opeLog)
        opeLog = std::make_unique<JTdmkOpeLog>(logCapacity);
    listView->setOpLog(opeLog.get());
}

// Leaving can be refused. Everything that takes the mode apart therefore comes after the list has
// agreed to stop editing; an early return leaves the callback, pop-up menu, log and buttons as
// they were.
void TTidemarkForm::leaveSchedulingMode() {
    if (listView != nullptr) {
        // Asks the list before editing is switched off, and can only raise the flag: a change
        // already noted, such as typing in the title, is not lost when the list itself is
        // unchanged.
        if (!changed)
            changed = listView->isDirty();
        listView->setEditing(false);
        // setEditing(false) is a request; reading isEditing back tells whether it was granted.
        schedulingMode = listView->isEditing();
        // The user chose to fix the day: the mode goes on with every edit kept.
        if (schedulingMode)
            return;
        listView->setOnChange(nullptr);
        listView->setPopupMenu(nullptr);
        // Must come before opeLog.reset() below, or the list would hold a pointer to a destroyed
        // log.
        listView->setOpLog(nullptr);
    }
    schedulingMode = false;
    // The edits may have replaced or removed the item at currentIndex, so the pointer is looked up
    // again.
    refreshCurrentFrame();
    // Accepts the title as it now stands. Until this line scheduleTitle holds the earlier text,
    // which is what Esc in the title field brings back.
    scheduleTitle = SchTitleEdit->text();
    opeLog.reset();
    showSidePanel(false);

    setBackground(SchModDispBarPanel, buttonFace());
    SchTitleEdit->setReadOnly(true);
    setBackground(SchTitleEdit, buttonFace());

    EnterEditSchButton->show();
    ExitEditSchButton->hide();
    EditScheduling->setChecked(false);
    EditScheduling->setText(QStringLiteral("スケジュール作成(&G)"));
    for (QAction* action : {EditAddSch, EditInsSch, EditDeleteSch, EditPaste, EditCut, EditDelete})
        action->setEnabled(false);
    for (QToolButton* button : {EditAddButton, EditInsButton, EditDelButton, EditCancelButton})
        button->setEnabled(false);

    // Only raises the flag, so a rearm that is already pending stays pending.
    if (changed)
        alarmRearmPending = true;
}

// A call with cleared true means no edits are left and puts changed back to false; any other call
// sets it. The graphs are redrawn in both cases.
void TTidemarkForm::onListChanged(int, JDayPlan*, bool cleared) {
    changed = !cleared;
    redrawSchedulingGraphs();
}

void TTidemarkForm::EditAddSchExecute() {
    if (!schedulingMode || listView == nullptr)
        return;
    // A true result means the frame was not added because the schedule is full.
    if (listView->addFrame())
        services.prompter->ask(message(kMsgWarningTitle, language),
                               message(kMsgScheduleFull, language), PromptButtons::Ok,
                               PromptIcon::Warning);
}

void TTidemarkForm::EditInsSchExecute() {
    if (!schedulingMode || listView == nullptr)
        return;
    // The new frame starts white, with a name from freeFrameName in the current language, and goes
    // in at the current frame's index. As with addFrame, a true result brings up the warning that
    // the schedule is full.
    JScheduleFrame frame;
    frame.setName(freeFrameName(language));
    frame.setColor(0xFFFFFF);
    if (listView->insertFrame(listView->currentFrameIndex(), frame))
        services.prompter->ask(message(kMsgWarningTitle, language),
                               message(kMsgScheduleFull, language), PromptButtons::Ok,
                               PromptIcon::Warning);
}

void TTidemarkForm::EditDeleteSchExecute() {
    if (schedulingMode && listView != nullptr)
        listView->removeFrame(listView->currentFrameIndex());
}

void TTidemarkForm::EditCancelExecute() {
    if (schedulingMode && listView != nullptr)
        listView->cancelEdits();
}

// kind is one of the retime_rules values paired with the actions in setupSchedulingCommands.
void TTidemarkForm::retimeCurrentFrame(int kind) {
    if (schedulingMode && listView != nullptr)
        listView->retime(kind, listView->currentFrameIndex());
}

// Works outside scheduling mode as well, unlike pasting. The cursor must be on row 1 or below; row
// 0 is refused here and in the paste, cut and delete commands.
void TTidemarkForm::EditCopyExecute() {
    if (listView != nullptr && listView->cursorRow() >= 1)
        listView->copyCell(listView->cursorRow(), listView->cursorColumn());
}

void TTidemarkForm::EditPasteExecute() {
    if (listView != nullptr && schedulingMode && listView->cursorRow() >= 1)
        listView->pasteCell(listView->cursorRow(), listView->cursorColumn());
}

// Shares cutCell with EditDeleteExecute; only the last argument differs, true for a cut and false
// for a plain delete.
void TTidemarkForm::EditCutExecute() {
    if (listView != nullptr && listView->cursorRow() >= 1)
        listView->cutCell(listView->cursorRow(), listView->cursorColumn(), true);
}

void TTidemarkForm::EditDeleteExecute() {
    if (listView != nullptr && listView->cursorRow() >= 1)
        listView->cutCell(listView->cursorRow(), listView->cursorColumn(), false);
}

// Returns false in every case, so the title field still handles the key itself. In scheduling mode
// any key but Esc counts as a change, even a cursor key, because the text is not compared.
bool TTidemarkForm::SchTitleEditKeyDown(int key) {
    if (!schedulingMode)
        return false;
    if (key == Qt::Key_Escape)
        SchTitleEdit->setText(scheduleTitle);
    else
        changed = true;
    return false;
}

// True, which keeps the key from the control, is returned only when a menu was opened. Outside
// skin mode Enter passes through untouched.
bool TTidemarkForm::FormKeyDown(int key) {
    // The alarm's sound stops on Esc wherever the focus is; the key goes on to the control.
    if (key == Qt::Key_Escape) {
        stopAlarmSound();
        return false;
    }
    // In skin mode the graph's menu is the only way to the commands.
    if (!skinMode || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return false;
    bool shown = false;
    // The casts give both pointers the one type the list needs, and a null view stays null and is
    // skipped. popup() returns at once, so the loop goes on to the second graph after opening a
    // menu for the first.
    for (JTGraphCanvas* graph :
         {static_cast<JTGraphCanvas*>(pieView), static_cast<JTGraphCanvas*>(timelineView)}) {
        if (graph != nullptr && graph->popupMenu() != nullptr) {
            graph->popupMenu()->popup(graph->mapToGlobal(QPoint(0, 0)));
            shown = true;
        }
    }
    return shown;
}

void TTidemarkForm::discardEdits() {
    if (listView != nullptr)
        listView->discardEdits();
}

// False means there is no list or the list would not commit, so the caller should not go on to
// save. After a commit the current item is looked up again, since the plan may have changed.
bool TTidemarkForm::commitForSave() {
    if (listView == nullptr || !listView->commitForSave())
        return false;
    refreshCurrentFrame();
    return true;
}

// currentFrame is a stored pointer into dayPlan, null for an empty slot. It has to be refreshed
// after a change to the plan or to currentIndex, or it may point at the wrong item.
void TTidemarkForm::refreshCurrentFrame() {
    currentFrame = dayPlan.isEmptySlot(currentIndex) ? nullptr : dayPlan.item(currentIndex);
}
