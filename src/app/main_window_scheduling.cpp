// SPDX-License-Identifier: GPL-3.0-or-later
// Scheduling mode and the edit commands.

#include "clock.h"
#include "color_value.h"
#include "day_views.h"
#include "free_frame.h"
#include "insert_at_command.h"
#include "item_name_pool.h"
#include "main_window.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "retime_rules.h"
#include "schedule_list.h"
#include "skin_mode_controller.h"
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

// Runs scheduling mode and the edit commands that work on the list. toggleSchedulingMode shows the
// list view, then enters or leaves the mode; the controls are set back in showSchedulingEnded,
// which also runs when the session ends by itself. Edit commands fetch their list through
// editedList or listWithCursor and do nothing when that gives null. Two kinds of event filter look
// at keys before the controls do: KeyPreview for key presses, MenuShortcutsFirst for the keys a
// line edit would claim from the menus. m_session is the shared state that says whether the mode
// is on.
constexpr quint32 modeBarRed = 0x0000FF;

// Hands the key presses of one window, or of one control, to a handler before the control
// itself sees them; the handler answers whether the key was used up.
class KeyPreview final : public QObject {
public:
    KeyPreview(QObject* parent, std::function<bool(QObject*, QKeyEvent*)> handler)
        : QObject(parent), m_handler(std::move(handler)) {}

protected:
    // Returning true ends the delivery, so the control does not get the key; false lets it go on.
    // Key releases and all other events pass untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        return m_handler(watched, static_cast<QKeyEvent*>(event));
    }

private:
    std::function<bool(QObject*, QKeyEvent*)> m_handler;
};

// A line edit claims some keys for itself before the window's shortcuts see them; this gives
// the keys of the window's menu items back to the menus. Undo and redo stay with the field
// (they take back what was typed into it), and so does select all, as in any text field.
class MenuShortcutsFirst final : public QObject {
public:
    MenuShortcutsFirst(QWidget* field, const QWidget* window) : QObject(field), m_window(window) {}

protected:
    // Qt sends ShortcutOverride to the focused control before it tries shortcuts. A control that
    // accepts it receives the key as an ordinary key press, and the shortcut does not fire.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->matches(QKeySequence::SelectAll))
            return false;
        const QKeySequence pressed(key->keyCombination());
        // Disabled actions are passed over, so their keys stay with the field. The actions are
        // searched on every such event, which lets later changes of shortcuts or enabled state
        // count at once.
        for (const QAction* action : m_window->findChildren<QAction*>()) {
            if (action->isEnabled() && action->shortcuts().contains(pressed)) {
                // Both steps are needed: ignore() leaves the event unaccepted so that Qt goes on
                // to the shortcut, and returning true keeps the field from accepting it after all.
                event->ignore();
                return true;
            }
        }
        return false;
    }

private:
    const QWidget* m_window;
};

// Plain widgets paint their background from the Window role and line edits from Base; setting both
// lets one helper serve the scheduling bar and the title field.
void setBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Read from the application's palette at each call, so a changed colour scheme is picked up the
// next time the mode ends.
QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

} // namespace

// Works in three stages: the Edit menu's actions are created, the list's pop-up menu is built from
// those same actions, and then actions and buttons are connected. Later stages look the actions up
// by name, so a new command has to be added before it is used there.
void MainWindow::setupSchedulingCommands() {
    m_commands.addAction(m_commands.menu("editMenu"), "undoAction");
    m_commands.action("undoAction")
        ->setShortcuts(
            standardShortcuts(QKeySequence::Undo, {QKeySequence(QStringLiteral("Ctrl+Z"))}));
    m_commands.addAction(m_commands.menu("editMenu"), "redoAction");
    m_commands.action("redoAction")
        ->setShortcuts(
            standardShortcuts(QKeySequence::Redo, {QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                                   QKeySequence(QStringLiteral("Ctrl+Y"))}));
    m_commands.addActions(m_commands.menu("editMenu"),
                          {nullptr, "schedulingAction", nullptr, "addItemAction",
                           "insertItemAction", "insertAtAction", "deleteItemAction", nullptr});
    // The retiming commands of the list's pop-up menu, here too.
    QMenu* editRetimeMenu = m_commands.menu("editMenu")->addMenu(QString());
    editRetimeMenu->setObjectName(QStringLiteral("editRetimeMenu"));
    m_commands.addActions(editRetimeMenu,
                          {"fitToNeighboursAction", nullptr, "startFromPreviousKeepDurationAction",
                           "startFromPreviousKeepEndAction", nullptr, "endToNextKeepDurationAction",
                           "endToNextKeepStartAction"});
    m_commands.addActions(m_commands.menu("editMenu"),
                          {nullptr, "copyAction", "pasteAction", "cutAction", "clearCellAction",
                           nullptr, "cancelEditingAction"});
    m_commands.action("schedulingAction")->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    m_commands.action("schedulingAction")->setCheckable(true);
    m_commands.action("insertAtAction")->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));

    // The pop-up's retime items carry captions of their own and run the actions.
    QMenu* retimeMenu = m_commands.menu("listContextMenu")->addMenu(QString());
    retimeMenu->setObjectName(QStringLiteral("retimeMenu"));
    retimeMenu->addAction(m_commands.action("fitToNeighboursAction"));
    // Makes a separate menu item that triggers the given action, so the work stays connected in
    // one place. The object name is derived from the action's: endToNextKeepStartAction gives
    // endToNextKeepStartItem.
    const auto addRetimeItem = [&](QAction* action) {
        QAction* item = retimeMenu->addAction(QString());
        item->setObjectName(
            action->objectName().replace(QStringLiteral("Action"), QStringLiteral("Item")));
        connect(item, &QAction::triggered, action, &QAction::trigger);
    };
    retimeMenu->addSeparator();
    addRetimeItem(m_commands.action("startFromPreviousKeepDurationAction"));
    addRetimeItem(m_commands.action("startFromPreviousKeepEndAction"));
    retimeMenu->addSeparator();
    addRetimeItem(m_commands.action("endToNextKeepDurationAction"));
    addRetimeItem(m_commands.action("endToNextKeepStartAction"));
    m_commands.menu("listContextMenu")->addSeparator();
    m_commands.menu("listContextMenu")
        ->addActions({m_commands.action("addItemAction"), m_commands.action("insertItemAction"),
                      m_commands.action("deleteItemAction")});
    m_commands.menu("listContextMenu")->addSeparator();
    m_commands.menu("listContextMenu")
        ->addActions({m_commands.action("copyAction"), m_commands.action("pasteAction"),
                      m_commands.action("cutAction"), m_commands.action("clearCellAction")});
    m_commands.menu("listContextMenu")->addSeparator();
    m_commands.menu("listContextMenu")->addAction(m_commands.action("cancelEditingAction"));

    // The action's check mark follows the mode, not the click.
    connect(m_commands.action("schedulingAction"), &QAction::triggered, this,
            &MainWindow::toggleSchedulingMode);
    connect(m_commands.button("enterSchedulingButton"), &QToolButton::clicked, this,
            &MainWindow::toggleSchedulingMode);
    connect(m_commands.button("leaveSchedulingButton"), &QToolButton::clicked, this,
            &MainWindow::toggleSchedulingMode);
    connect(m_commands.action("addItemAction"), &QAction::triggered, this, &MainWindow::addItem);
    connect(m_commands.button("addItemButton"), &QToolButton::clicked, this, &MainWindow::addItem);
    connect(m_commands.action("insertItemAction"), &QAction::triggered, this,
            &MainWindow::insertItem);
    connect(m_commands.button("insertItemButton"), &QToolButton::clicked, this,
            &MainWindow::insertItem);
    connect(m_commands.action("insertAtAction"), &QAction::triggered, this, [this] {
        // The command starts scheduling by itself; cancelled, it leaves the day as it was.
        const bool started = !m_session.isActive();
        // A start made here is remembered in started, so that a cancelled command ends the mode
        // again while a mode the user had already entered stays on.
        if (started)
            toggleSchedulingMode();
        // Null if the mode did not start, for example because there is no list view.
        ScheduleList* list = editedList();
        if (list == nullptr)
            return;
        // The order of the two operands matters: the question is asked in either case, and started
        // merely decides whether a refusal also leaves the mode.
        if (!insertAtChosenTime(*list, m_views->itemPool()->names(), m_services.clock->now(),
                                *m_services.prompter, this) &&
            started)
            toggleSchedulingMode();
    });
    connect(m_commands.action("deleteItemAction"), &QAction::triggered, this,
            &MainWindow::deleteItem);
    connect(m_commands.button("deleteItemButton"), &QToolButton::clicked, this,
            &MainWindow::deleteItem);
    connect(m_commands.action("cancelEditingAction"), &QAction::triggered, this,
            &MainWindow::cancelEditing);
    connect(m_commands.action("undoAction"), &QAction::triggered, this, &MainWindow::undoEdit);
    connect(m_commands.action("redoAction"), &QAction::triggered, this, &MainWindow::redoEdit);
    connect(m_commands.button("cancelEditingButton"), &QToolButton::clicked, this,
            &MainWindow::cancelEditing);
    const std::pair<QAction*, int> retimes[] = {
        {m_commands.action("startFromPreviousKeepDurationAction"),
         retime_rules::StartFromPreviousKeepDuration},
        {m_commands.action("startFromPreviousKeepEndAction"),
         retime_rules::StartFromPreviousKeepEnd},
        {m_commands.action("endToNextKeepDurationAction"), retime_rules::EndToNextKeepDuration},
        {m_commands.action("endToNextKeepStartAction"), retime_rules::EndToNextKeepStart},
        {m_commands.action("fitToNeighboursAction"), retime_rules::BothToNeighbours},
    };
    // kind is copied into each lambda, since the loop variable is gone when the action runs.
    for (const auto& [action, kind] : retimes)
        connect(action, &QAction::triggered, this,
                [this, kind = kind] { retimeCurrentFrame(kind); });
    connect(m_commands.action("copyAction"), &QAction::triggered, this,
            &MainWindow::copyCurrentCell);
    connect(m_commands.action("pasteAction"), &QAction::triggered, this,
            &MainWindow::pasteIntoCurrentCell);
    connect(m_commands.action("cutAction"), &QAction::triggered, this, &MainWindow::cutCurrentCell);
    connect(m_commands.action("clearCellAction"), &QAction::triggered, this,
            &MainWindow::clearCurrentCell);

    // The two filters on the title field react to different event types, KeyPress and
    // ShortcutOverride, so their order does not matter. The field is their parent and deletes
    // them.
    m_titleEdit->installEventFilter(new KeyPreview(
        m_titleEdit, [this](QObject*, QKeyEvent* e) { return handleTitleKey(e->key()); }));
    m_titleEdit->installEventFilter(new MenuShortcutsFirst(m_titleEdit, this));
    // The window sees every key of its controls first.
    // A key that its control leaves alone travels up to the parents: it is handled once,
    // at the control it was sent to.
    auto lastTarget = std::make_shared<QPointer<QWidget>>();
    // Shared pointers, because the lambda's own captures are constant and it has to update this
    // state from one key press to the next. The initial null pointer matches no real event, and
    // the QPointer becomes null if the target widget is deleted.
    auto lastEvent = std::make_shared<std::pair<const QEvent*, quint64>>(nullptr, 0);
    // A filter on the application sees events for every object in the program, ahead of filters on
    // single controls. The checks inside narrow it to the widgets of this window.
    qApp->installEventFilter(
        new KeyPreview(this, [this, lastTarget, lastEvent](QObject* watched, QKeyEvent* e) {
            // Qt also delivers key events to the QWindow behind a widget; counting those would
            // handle one press twice.
            if (!watched->isWidgetType())
                return false;
            auto* widget = static_cast<QWidget*>(watched);
            // Dialogs are windows of their own, so their keys are left alone even when this window
            // is their parent.
            if (widget->window() != this)
                return false;
            // The address alone could not identify a press, since a later event may be built at
            // the same place in memory; the timestamp tells them apart.
            const std::pair<const QEvent*, quint64> event{e, e->timestamp()};
            // Example: a press sent to the title field is handled there. If the field ignores it,
            // Qt offers the same event to the field's parent, which is an ancestor of the stored
            // target, so it passes without being handled again.
            const bool travelling =
                *lastEvent == event && !lastTarget->isNull() && widget->isAncestorOf(*lastTarget);
            if (travelling)
                return false;
            *lastEvent = event;
            *lastTarget = widget;
            return handleWindowKey(e->key(), e->modifiers());
        }));
}

// The inactive state alone is handled here, because enterSchedulingMode sets the controls for the
// start itself.
void MainWindow::connectScheduling() {
    connect(&m_session, &SchedulingSession::activeChanged, this, [this](bool active) {
        if (!active)
            showSchedulingEnded();
    });
    connect(&m_session, &SchedulingSession::undoStateChanged, this,
            &MainWindow::updateCommandStates);
}

// The view is switched first because the mode works on the list; without a list view nothing
// changes.
void MainWindow::toggleSchedulingMode() {
    if (m_views->viewType() != ViewType::List)
        m_views->selectView(ViewType::List);
    if (m_views->listView() == nullptr)
        return;
    if (m_session.isActive())
        leaveSchedulingMode();
    else
        enterSchedulingMode();
}

// Expects an existing list view, which toggleSchedulingMode has checked. The list gets its
// prompter and conflict chooser before editing begins, so they are in place for any question that
// editing raises.
void MainWindow::enterSchedulingMode() {
    ScheduleList* list = m_views->listView();
    list->setPrompter(m_services.prompter);
    list->setConflictChooser(m_services.conflictChooser);
    list->setEditing(true);
    list->setPopupMenu(m_commands.menu("listContextMenu"));
    m_views->showSidePanel(true);

    setBackground(m_schedulingBar, toQColor(modeBarRed));
    m_titleEdit->setReadOnly(false);
    setBackground(m_titleEdit, QApplication::palette().color(QPalette::Base));

    m_commands.button("enterSchedulingButton")->hide();
    m_commands.button("leaveSchedulingButton")->show();
    m_commands.action("schedulingAction")->setText(tr("&Exit Scheduling Mode"));
    updateCommandStates();
}

// Leaves the mode unless the user chooses to go on fixing the day. Whether the session was active
// and had edits is noted first, because finishing the list's edits can change both. Alarms are
// armed again when edits remain: a changed title that is kept gives edited = true and rearms them,
// while LeaveWithoutCommit sets it to false and leaves them alone.
void MainWindow::leaveSchedulingMode() {
    const bool wasActive = m_session.isActive();
    bool edited = m_session.titleEdited() || m_session.isDirty();
    ScheduleList* list = m_views->listView();
    if (list != nullptr && list->isEditing()) {
        // The user chose to fix the day: the mode goes on with every edit kept.
        const EditsVerdict verdict = list->finishEditing();
        if (verdict == EditsVerdict::KeepEditing)
            return;
        // The edits were dropped, and the title they began with came back with the day.
        if (verdict == EditsVerdict::LeaveWithoutCommit)
            edited = false;
    }
    // Three cases: a session still active is ended here, and its signal resets the controls; one
    // that ended during finishEditing has already sent that signal; one that was not active at the
    // start sends none, so the controls are reset directly.
    if (m_session.isActive())
        m_session.end();
    else if (!wasActive)
        showSchedulingEnded();
    if (edited) {
        m_application.rearmAlarms();
        tickSoon();
    }
}

// Also reached through activeChanged when something other than leaveSchedulingMode ended the
// session, so it cannot assume that the list has stopped editing.
void MainWindow::showSchedulingEnded() {
    if (ScheduleList* list = m_views->listView()) {
        // The verdict is not looked at: at this point the session is over and the mode cannot be
        // continued.
        if (list->isEditing())
            list->finishEditing();
        list->setPopupMenu(nullptr);
    }
    m_follower.refreshRunningItem();
    m_views->showSidePanel(false);

    setBackground(m_schedulingBar, buttonFace());
    m_titleEdit->setReadOnly(true);
    setBackground(m_titleEdit, buttonFace());

    m_commands.button("enterSchedulingButton")->show();
    m_commands.button("leaveSchedulingButton")->hide();
    m_commands.action("schedulingAction")->setText(tr("Enter Schedulin&g Mode"));
    updateCommandStates();
}

// This is the gate for commands that change items: outside the mode it gives null, and they return
// without effect.
ScheduleList* MainWindow::editedList() const {
    return m_session.isActive() ? m_views->listView() : nullptr;
}

// Item rows start at 1, so a cursor on row 0 or below gives null. The mode is not tested, which
// lets a cell be copied while the day is merely shown.
ScheduleList* MainWindow::listWithCursor() const {
    ScheduleList* list = m_views->listView();
    return list != nullptr && list->cursorRow() >= 1 ? list : nullptr;
}

void MainWindow::addItem() {
    ScheduleList* list = editedList();
    // addFrame answers true when the schedule had no room, and that is when the warning appears;
    // insertFrame below follows the same convention.
    if (list != nullptr && list->addFrame())
        m_services.prompter->ask(message(kMsgWarningTitle), message(kMsgScheduleFull),
                                 PromptButtons::Ok, PromptIcon::Warning);
}

void MainWindow::insertItem() {
    ScheduleList* list = editedList();
    if (list == nullptr)
        return;
    // The new item starts out white, with a name from freeFrameName, and goes in at the cursor's
    // current item.
    ScheduleFrame frame;
    frame.setName(freeFrameName());
    frame.setColor(0xFFFFFF);
    if (list->insertFrame(list->currentFrameIndex(), frame))
        m_services.prompter->ask(message(kMsgWarningTitle), message(kMsgScheduleFull),
                                 PromptButtons::Ok, PromptIcon::Warning);
}

void MainWindow::deleteItem() {
    if (ScheduleList* list = editedList())
        list->removeFrame(list->currentFrameIndex());
}

// The title is part of the day: cancelling brings back the one the mode began with.
void MainWindow::cancelEditing() {
    ScheduleList* list = editedList();
    // cancelEdits is told whether the title changed too, as the list cannot see that itself. The
    // title is put back when it answers true; otherwise the typed title stays.
    if (list != nullptr && list->cancelEdits(m_session.titleEdited()))
        m_document.setTitle(m_session.committedTitle());
}

void MainWindow::undoEdit() {
    if (ScheduleList* list = editedList())
        list->undo();
}

void MainWindow::redoEdit() {
    if (ScheduleList* list = editedList())
        list->redo();
}

// Passes on one of the retime_rules kinds paired with the actions in setupSchedulingCommands, for
// the item at the cursor.
void MainWindow::retimeCurrentFrame(int kind) {
    if (ScheduleList* list = editedList())
        list->retime(kind, list->currentFrameIndex());
}

void MainWindow::copyCurrentCell() {
    if (ScheduleList* list = listWithCursor())
        list->copyCell(list->cursorRow(), list->cursorColumn());
}

void MainWindow::pasteIntoCurrentCell() {
    // Pasting changes the day, so the mode is tested here in addition to the cursor.
    if (ScheduleList* list = listWithCursor(); list != nullptr && m_session.isActive())
        list->pasteCell(list->cursorRow(), list->cursorColumn());
}

void MainWindow::cutCurrentCell() {
    // The last argument is what separates cutting (true) from clearing (false); both go through
    // cutCell.
    if (ScheduleList* list = listWithCursor())
        list->cutCell(list->cursorRow(), list->cursorColumn(), true);
}

void MainWindow::clearCurrentCell() {
    if (ScheduleList* list = listWithCursor())
        list->cutCell(list->cursorRow(), list->cursorColumn(), false);
}

// Esc restores the title the mode began with. The key is not used up, and the filter on the
// application has seen it before, so the same press also stops the alarm sound.
bool MainWindow::handleTitleKey(int key) {
    if (m_session.isActive() && key == Qt::Key_Escape)
        m_document.setTitle(m_session.committedTitle());
    return false;
}

bool MainWindow::handleWindowKey(int key, Qt::KeyboardModifiers modifiers) {
    // The alarm's sound stops on Esc wherever the focus is; the key goes on to the control.
    if (key == Qt::Key_Escape) {
        m_application.stopAlarmSound();
        return false;
    }
    // Keys other than Esc go to skin mode, whose answer decides whether the control still receives
    // them.
    return m_skinMode->handleKey(key, modifiers);
}
