// Scheduling mode and the edit commands.

#include "color_value.h"
#include "free_frame.h"
#include "main_window.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "retime_rules.h"
#include "schedule_list.h"
#include "schedule_pie.h"
#include "schedule_timeline.h"
#include "standard_keys.h"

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
constexpr quint32 modeBarRed = 0x0000FF;

// Hands the key presses of one window, or of one control, to a handler before the control
// itself sees them; the handler answers whether the key was used up.
class KeyPreview final : public QObject {
public:
    KeyPreview(QObject* parent, std::function<bool(QObject*, QKeyEvent*)> handler)
        : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        return m_handler(watched, static_cast<QKeyEvent*>(event));
    }

private:
    std::function<bool(QObject*, QKeyEvent*)> m_handler;
};

// A line edit claims Ctrl+A (select all) and similar keys for itself before the window's
// shortcuts see them; this gives the keys of the window's menu items back to the menus.
// Undo and redo stay with the field: they take back what was typed into it.
class MenuShortcutsFirst final : public QObject {
public:
    MenuShortcutsFirst(QWidget* field, const QWidget* window) : QObject(field), m_window(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
            return false;
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : m_window->findChildren<QAction*>()) {
            if (action->isEnabled() && action->shortcuts().contains(pressed)) {
                event->ignore();
                return true;
            }
        }
        return false;
    }

private:
    const QWidget* m_window;
};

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

void MainWindow::setupSchedulingCommands() {
    undoAction = addAction(editMenu, "undoAction");
    undoAction->setShortcuts(
        standardShortcuts(QKeySequence::Undo, {QKeySequence(QStringLiteral("Ctrl+Z"))}));
    redoAction = addAction(editMenu, "redoAction");
    redoAction->setShortcuts(
        standardShortcuts(QKeySequence::Redo, {QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                               QKeySequence(QStringLiteral("Ctrl+Y"))}));
    editMenu->addSeparator();
    schedulingAction = addAction(editMenu, "schedulingAction");
    schedulingAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    schedulingAction->setCheckable(true);
    editMenu->addSeparator();
    addItemAction = addAction(editMenu, "addItemAction");
    insertItemAction = addAction(editMenu, "insertItemAction");
    deleteItemAction = addAction(editMenu, "deleteItemAction");
    editMenu->addSeparator();
    copyAction = addAction(editMenu, "copyAction");
    pasteAction = addAction(editMenu, "pasteAction");
    cutAction = addAction(editMenu, "cutAction");
    clearCellAction = addAction(editMenu, "clearCellAction");
    editMenu->addSeparator();
    cancelEditingAction = addAction(editMenu, "cancelEditingAction");

    fitToNeighboursAction = addAction(nullptr, "fitToNeighboursAction");
    startFromPreviousKeepDurationAction = addAction(nullptr, "startFromPreviousKeepDurationAction");
    startFromPreviousKeepEndAction = addAction(nullptr, "startFromPreviousKeepEndAction");
    endToNextKeepDurationAction = addAction(nullptr, "endToNextKeepDurationAction");
    endToNextKeepStartAction = addAction(nullptr, "endToNextKeepStartAction");

    // The pop-up's retime items carry captions of their own and run the actions.
    QMenu* retimeMenu = listContextMenu->addMenu(QString());
    retimeMenu->setObjectName(QStringLiteral("retimeMenu"));
    retimeMenu->addAction(fitToNeighboursAction);
    const auto addRetimeItem = [&](QAction* action) {
        QAction* item = retimeMenu->addAction(QString());
        item->setObjectName(
            action->objectName().replace(QStringLiteral("Action"), QStringLiteral("Item")));
        connect(item, &QAction::triggered, action, &QAction::trigger);
    };
    retimeMenu->addSeparator();
    addRetimeItem(startFromPreviousKeepDurationAction);
    addRetimeItem(startFromPreviousKeepEndAction);
    retimeMenu->addSeparator();
    addRetimeItem(endToNextKeepDurationAction);
    addRetimeItem(endToNextKeepStartAction);
    listContextMenu->addSeparator();
    listContextMenu->addActions({addItemAction, insertItemAction, deleteItemAction});
    listContextMenu->addSeparator();
    listContextMenu->addActions({copyAction, pasteAction, cutAction, clearCellAction});
    listContextMenu->addSeparator();
    listContextMenu->addAction(cancelEditingAction);

    // The action's check mark follows the mode, not the click.
    connect(schedulingAction, &QAction::triggered, this, [this] {
        toggleSchedulingMode();
        schedulingAction->setChecked(schedulingMode);
    });
    connect(enterSchedulingButton, &QToolButton::clicked, this, &MainWindow::toggleSchedulingMode);
    connect(leaveSchedulingButton, &QToolButton::clicked, this, &MainWindow::toggleSchedulingMode);
    connect(addItemAction, &QAction::triggered, this, &MainWindow::addItem);
    connect(addItemButton, &QToolButton::clicked, this, &MainWindow::addItem);
    connect(insertItemAction, &QAction::triggered, this, &MainWindow::insertItem);
    connect(insertItemButton, &QToolButton::clicked, this, &MainWindow::insertItem);
    connect(deleteItemAction, &QAction::triggered, this, &MainWindow::deleteItem);
    connect(deleteItemButton, &QToolButton::clicked, this, &MainWindow::deleteItem);
    connect(cancelEditingAction, &QAction::triggered, this, &MainWindow::cancelEditing);
    connect(undoAction, &QAction::triggered, this, &MainWindow::undoEdit);
    connect(redoAction, &QAction::triggered, this, &MainWindow::redoEdit);
    refreshUndoActions();
    connect(cancelEditingButton, &QToolButton::clicked, this, &MainWindow::cancelEditing);
    const std::pair<QAction*, int> retimes[] = {
        {startFromPreviousKeepDurationAction, retime_rules::StartFromPreviousKeepDuration},
        {startFromPreviousKeepEndAction, retime_rules::StartFromPreviousKeepEnd},
        {endToNextKeepDurationAction, retime_rules::EndToNextKeepDuration},
        {endToNextKeepStartAction, retime_rules::EndToNextKeepStart},
        {fitToNeighboursAction, retime_rules::BothToNeighbours},
    };
    for (const auto& [action, kind] : retimes)
        connect(action, &QAction::triggered, this,
                [this, kind = kind] { retimeCurrentFrame(kind); });
    connect(copyAction, &QAction::triggered, this, &MainWindow::copyCurrentCell);
    connect(pasteAction, &QAction::triggered, this, &MainWindow::pasteIntoCurrentCell);
    connect(cutAction, &QAction::triggered, this, &MainWindow::cutCurrentCell);
    connect(clearCellAction, &QAction::triggered, this, &MainWindow::clearCurrentCell);

    titleEdit->installEventFilter(new KeyPreview(
        titleEdit, [this](QObject*, QKeyEvent* e) { return handleTitleKey(e->key()); }));
    titleEdit->installEventFilter(new MenuShortcutsFirst(titleEdit, this));
    // The window sees every key of its controls first.
    // A key that its control leaves alone travels up to the parents: it is handled once,
    // at the control it was sent to.
    auto lastTarget = std::make_shared<QPointer<QWidget>>();
    auto lastEvent = std::make_shared<std::pair<const QEvent*, quint64>>(nullptr, 0);
    qApp->installEventFilter(
        new KeyPreview(this, [this, lastTarget, lastEvent](QObject* watched, QKeyEvent* e) {
            if (!watched->isWidgetType())
                return false;
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->window() != this)
                return false;
            const std::pair<const QEvent*, quint64> event{e, e->timestamp()};
            const bool travelling =
                *lastEvent == event && !lastTarget->isNull() && widget->isAncestorOf(*lastTarget);
            if (travelling)
                return false;
            *lastEvent = event;
            *lastTarget = widget;
            return handleWindowKey(e->key());
        }));
}

void MainWindow::toggleSchedulingMode() {
    if (viewType != ViewType::List)
        selectView(ViewType::List);
    if (listView == nullptr)
        return;
    if (schedulingMode)
        leaveSchedulingMode();
    else
        enterSchedulingMode();
}

void MainWindow::enterSchedulingMode() {
    schedulingMode = true;
    listView->setPrompter(services.prompter);
    listView->setConflictChooser(services.conflictChooser);
    listView->setEditing(true);
    listView->setOnChange(
        [this](int index, DayPlan* plan, bool cleared) { onListChanged(index, plan, cleared); });
    listView->setPopupMenu(listContextMenu);
    showSidePanel(true);

    setBackground(schedulingBar, toQColor(modeBarRed));
    titleEdit->setReadOnly(false);
    setBackground(titleEdit, QApplication::palette().color(QPalette::Base));

    enterSchedulingButton->hide();
    leaveSchedulingButton->show();
    schedulingAction->setChecked(true);
    schedulingAction->setText(tr("&End Scheduling"));
    for (QAction* action : {addItemAction, insertItemAction, deleteItemAction, pasteAction,
                            cutAction, clearCellAction})
        action->setEnabled(true);
    for (QToolButton* button :
         {addItemButton, insertItemButton, deleteItemButton, cancelEditingButton})
        button->setEnabled(true);

    if (!editLog)
        editLog = std::make_unique<EditLog>(logCapacity);
    editLog->setOnChange([this] { refreshUndoActions(); });
    listView->setEditLog(editLog.get());
    refreshUndoActions();
    refreshWindowTitle();
}

void MainWindow::leaveSchedulingMode() {
    bool edited = titleEdit->text() != scheduleTitle;
    if (listView != nullptr) {
        edited = edited || listView->isDirty();
        const ScheduleList::EditsVerdict verdict = listView->finishEditing();
        schedulingMode = listView->isEditing();
        // The user chose to fix the day: the mode goes on with every edit kept.
        if (schedulingMode)
            return;
        // The edits were dropped: the title they began with comes back with the day.
        if (verdict == ScheduleList::EditsVerdict::LeaveWithoutCommit) {
            titleEdit->setText(scheduleTitle);
            edited = false;
        }
        listView->setOnChange(nullptr);
        listView->setPopupMenu(nullptr);
        listView->setEditLog(nullptr);
    }
    schedulingMode = false;
    refreshCurrentFrame();
    scheduleTitle = titleEdit->text();
    editLog.reset();
    refreshUndoActions();
    showSidePanel(false);

    setBackground(schedulingBar, buttonFace());
    titleEdit->setReadOnly(true);
    setBackground(titleEdit, buttonFace());

    enterSchedulingButton->show();
    leaveSchedulingButton->hide();
    schedulingAction->setChecked(false);
    schedulingAction->setText(tr("Schedulin&g..."));
    for (QAction* action : {addItemAction, insertItemAction, deleteItemAction, pasteAction,
                            cutAction, clearCellAction})
        action->setEnabled(false);
    for (QToolButton* button :
         {addItemButton, insertItemButton, deleteItemButton, cancelEditingButton})
        button->setEnabled(false);

    if (edited) {
        alarmRearmPending = true;
        tickSoon();
    }
    refreshWindowTitle();
}

void MainWindow::onListChanged(int, DayPlan*, bool) {
    redrawSchedulingGraphs();
    refreshWindowTitle();
}

void MainWindow::addItem() {
    if (!schedulingMode || listView == nullptr)
        return;
    if (listView->addFrame())
        services.prompter->ask(message(kMsgWarningTitle), message(kMsgScheduleFull),
                               PromptButtons::Ok, PromptIcon::Warning);
}

void MainWindow::insertItem() {
    if (!schedulingMode || listView == nullptr)
        return;
    ScheduleFrame frame;
    frame.setName(freeFrameName());
    frame.setColor(0xFFFFFF);
    if (listView->insertFrame(listView->currentFrameIndex(), frame))
        services.prompter->ask(message(kMsgWarningTitle), message(kMsgScheduleFull),
                               PromptButtons::Ok, PromptIcon::Warning);
}

void MainWindow::deleteItem() {
    if (schedulingMode && listView != nullptr)
        listView->removeFrame(listView->currentFrameIndex());
}

// The title is part of the day: cancelling brings back the one the mode began with.
void MainWindow::cancelEditing() {
    if (schedulingMode && listView != nullptr &&
        listView->cancelEdits(titleEdit->text() != scheduleTitle))
        titleEdit->setText(scheduleTitle);
}

void MainWindow::refreshUndoActions() {
    const bool logged = schedulingMode && editLog != nullptr && listView != nullptr;
    undoAction->setEnabled(logged && editLog->canUndo());
    redoAction->setEnabled(logged && editLog->canRedo());
}

void MainWindow::undoEdit() {
    if (schedulingMode && listView != nullptr)
        listView->undo();
}

void MainWindow::redoEdit() {
    if (schedulingMode && listView != nullptr)
        listView->redo();
}

void MainWindow::retimeCurrentFrame(int kind) {
    if (schedulingMode && listView != nullptr)
        listView->retime(kind, listView->currentFrameIndex());
}

void MainWindow::copyCurrentCell() {
    if (listView != nullptr && listView->cursorRow() >= 1)
        listView->copyCell(listView->cursorRow(), listView->cursorColumn());
}

void MainWindow::pasteIntoCurrentCell() {
    if (listView != nullptr && schedulingMode && listView->cursorRow() >= 1)
        listView->pasteCell(listView->cursorRow(), listView->cursorColumn());
}

void MainWindow::cutCurrentCell() {
    if (listView != nullptr && listView->cursorRow() >= 1)
        listView->cutCell(listView->cursorRow(), listView->cursorColumn(), true);
}

void MainWindow::clearCurrentCell() {
    if (listView != nullptr && listView->cursorRow() >= 1)
        listView->cutCell(listView->cursorRow(), listView->cursorColumn(), false);
}

bool MainWindow::handleTitleKey(int key) {
    if (schedulingMode && key == Qt::Key_Escape)
        titleEdit->setText(scheduleTitle);
    return false;
}

bool MainWindow::handleWindowKey(int key) {
    // The alarm's sound stops on Esc wherever the focus is; the key goes on to the control.
    if (key == Qt::Key_Escape) {
        stopAlarmSound();
        return false;
    }
    // In skin mode the graph's menu is the only way to the commands.
    if (!skinMode || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return false;
    bool shown = false;
    for (GraphCanvas* graph :
         {static_cast<GraphCanvas*>(pieView), static_cast<GraphCanvas*>(timelineView)}) {
        if (graph != nullptr && graph->popupMenu() != nullptr) {
            graph->popupMenu()->popup(graph->mapToGlobal(QPoint(0, 0)));
            shown = true;
        }
    }
    return shown;
}

void MainWindow::discardEdits() {
    if (listView != nullptr)
        listView->discardEdits();
    titleEdit->setText(scheduleTitle);
    refreshWindowTitle();
}

bool MainWindow::commitForSave() {
    if (listView == nullptr)
        return false;
    switch (listView->commitForSave()) {
    case ScheduleList::EditsVerdict::Commit:
        // The title is saved with the day, so it is committed with it.
        scheduleTitle = titleEdit->text();
        refreshCurrentFrame();
        tickSoon();
        return true;
    case ScheduleList::EditsVerdict::LeaveWithoutCommit:
        discardEdits();
        leaveSchedulingMode();
        return false;
    case ScheduleList::EditsVerdict::KeepEditing:
        break;
    }
    return false;
}

void MainWindow::refreshCurrentFrame() {
    const DayPlan& plan = clockPlan();
    currentFrame = plan.isEmptySlot(currentIndex) ? nullptr : plan.item(currentIndex);
}
