// Scheduling mode and the edit commands.

#include "color_value.h"
#include "day_views.h"
#include "free_frame.h"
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
    commands.addAction(commands.menu("editMenu"), "undoAction");
    commands.action("undoAction")
        ->setShortcuts(
            standardShortcuts(QKeySequence::Undo, {QKeySequence(QStringLiteral("Ctrl+Z"))}));
    commands.addAction(commands.menu("editMenu"), "redoAction");
    commands.action("redoAction")
        ->setShortcuts(
            standardShortcuts(QKeySequence::Redo, {QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                                   QKeySequence(QStringLiteral("Ctrl+Y"))}));
    commands.menu("editMenu")->addSeparator();
    commands.addAction(commands.menu("editMenu"), "schedulingAction");
    commands.action("schedulingAction")->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    commands.action("schedulingAction")->setCheckable(true);
    commands.menu("editMenu")->addSeparator();
    commands.addAction(commands.menu("editMenu"), "addItemAction");
    commands.addAction(commands.menu("editMenu"), "insertItemAction");
    commands.addAction(commands.menu("editMenu"), "deleteItemAction");
    commands.menu("editMenu")->addSeparator();
    commands.addAction(commands.menu("editMenu"), "copyAction");
    commands.addAction(commands.menu("editMenu"), "pasteAction");
    commands.addAction(commands.menu("editMenu"), "cutAction");
    commands.addAction(commands.menu("editMenu"), "clearCellAction");
    commands.menu("editMenu")->addSeparator();
    commands.addAction(commands.menu("editMenu"), "cancelEditingAction");

    commands.addAction(nullptr, "fitToNeighboursAction");
    commands.addAction(nullptr, "startFromPreviousKeepDurationAction");
    commands.addAction(nullptr, "startFromPreviousKeepEndAction");
    commands.addAction(nullptr, "endToNextKeepDurationAction");
    commands.addAction(nullptr, "endToNextKeepStartAction");

    // The pop-up's retime items carry captions of their own and run the actions.
    QMenu* retimeMenu = commands.menu("listContextMenu")->addMenu(QString());
    retimeMenu->setObjectName(QStringLiteral("retimeMenu"));
    retimeMenu->addAction(commands.action("fitToNeighboursAction"));
    const auto addRetimeItem = [&](QAction* action) {
        QAction* item = retimeMenu->addAction(QString());
        item->setObjectName(
            action->objectName().replace(QStringLiteral("Action"), QStringLiteral("Item")));
        connect(item, &QAction::triggered, action, &QAction::trigger);
    };
    retimeMenu->addSeparator();
    addRetimeItem(commands.action("startFromPreviousKeepDurationAction"));
    addRetimeItem(commands.action("startFromPreviousKeepEndAction"));
    retimeMenu->addSeparator();
    addRetimeItem(commands.action("endToNextKeepDurationAction"));
    addRetimeItem(commands.action("endToNextKeepStartAction"));
    commands.menu("listContextMenu")->addSeparator();
    commands.menu("listContextMenu")
        ->addActions({commands.action("addItemAction"), commands.action("insertItemAction"),
                      commands.action("deleteItemAction")});
    commands.menu("listContextMenu")->addSeparator();
    commands.menu("listContextMenu")
        ->addActions({commands.action("copyAction"), commands.action("pasteAction"),
                      commands.action("cutAction"), commands.action("clearCellAction")});
    commands.menu("listContextMenu")->addSeparator();
    commands.menu("listContextMenu")->addAction(commands.action("cancelEditingAction"));

    // The action's check mark follows the mode, not the click.
    connect(commands.action("schedulingAction"), &QAction::triggered, this,
            &MainWindow::toggleSchedulingMode);
    connect(commands.button("enterSchedulingButton"), &QToolButton::clicked, this,
            &MainWindow::toggleSchedulingMode);
    connect(commands.button("leaveSchedulingButton"), &QToolButton::clicked, this,
            &MainWindow::toggleSchedulingMode);
    connect(commands.action("addItemAction"), &QAction::triggered, this, &MainWindow::addItem);
    connect(commands.button("addItemButton"), &QToolButton::clicked, this, &MainWindow::addItem);
    connect(commands.action("insertItemAction"), &QAction::triggered, this,
            &MainWindow::insertItem);
    connect(commands.button("insertItemButton"), &QToolButton::clicked, this,
            &MainWindow::insertItem);
    connect(commands.action("deleteItemAction"), &QAction::triggered, this,
            &MainWindow::deleteItem);
    connect(commands.button("deleteItemButton"), &QToolButton::clicked, this,
            &MainWindow::deleteItem);
    connect(commands.action("cancelEditingAction"), &QAction::triggered, this,
            &MainWindow::cancelEditing);
    connect(commands.action("undoAction"), &QAction::triggered, this, &MainWindow::undoEdit);
    connect(commands.action("redoAction"), &QAction::triggered, this, &MainWindow::redoEdit);
    connect(commands.button("cancelEditingButton"), &QToolButton::clicked, this,
            &MainWindow::cancelEditing);
    const std::pair<QAction*, int> retimes[] = {
        {commands.action("startFromPreviousKeepDurationAction"),
         retime_rules::StartFromPreviousKeepDuration},
        {commands.action("startFromPreviousKeepEndAction"), retime_rules::StartFromPreviousKeepEnd},
        {commands.action("endToNextKeepDurationAction"), retime_rules::EndToNextKeepDuration},
        {commands.action("endToNextKeepStartAction"), retime_rules::EndToNextKeepStart},
        {commands.action("fitToNeighboursAction"), retime_rules::BothToNeighbours},
    };
    for (const auto& [action, kind] : retimes)
        connect(action, &QAction::triggered, this,
                [this, kind = kind] { retimeCurrentFrame(kind); });
    connect(commands.action("copyAction"), &QAction::triggered, this, &MainWindow::copyCurrentCell);
    connect(commands.action("pasteAction"), &QAction::triggered, this,
            &MainWindow::pasteIntoCurrentCell);
    connect(commands.action("cutAction"), &QAction::triggered, this, &MainWindow::cutCurrentCell);
    connect(commands.action("clearCellAction"), &QAction::triggered, this,
            &MainWindow::clearCurrentCell);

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

void MainWindow::connectScheduling() {
    connect(&session, &SchedulingSession::activeChanged, this, [this](bool active) {
        if (!active)
            showSchedulingEnded();
    });
    connect(&session, &SchedulingSession::undoStateChanged, this, &MainWindow::updateCommandStates);
}

void MainWindow::toggleSchedulingMode() {
    if (m_views->viewType() != ViewType::List)
        m_views->selectView(ViewType::List);
    if (m_views->listView() == nullptr)
        return;
    if (session.isActive())
        leaveSchedulingMode();
    else
        enterSchedulingMode();
}

void MainWindow::enterSchedulingMode() {
    ScheduleList* list = m_views->listView();
    list->setPrompter(services.prompter);
    list->setConflictChooser(services.conflictChooser);
    list->setEditing(true);
    list->setPopupMenu(commands.menu("listContextMenu"));
    m_views->showSidePanel(true);

    setBackground(schedulingBar, toQColor(modeBarRed));
    titleEdit->setReadOnly(false);
    setBackground(titleEdit, QApplication::palette().color(QPalette::Base));

    commands.button("enterSchedulingButton")->hide();
    commands.button("leaveSchedulingButton")->show();
    commands.action("schedulingAction")->setText(tr("&End Scheduling"));
    updateCommandStates();
}

void MainWindow::leaveSchedulingMode() {
    const bool wasActive = session.isActive();
    bool edited = session.titleEdited() || session.isDirty();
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
    if (session.isActive())
        session.end();
    else if (!wasActive)
        showSchedulingEnded();
    if (edited) {
        m_application.rearmAlarms();
        tickSoon();
    }
}

void MainWindow::showSchedulingEnded() {
    if (ScheduleList* list = m_views->listView()) {
        if (list->isEditing())
            list->finishEditing();
        list->setPopupMenu(nullptr);
    }
    follower.refreshRunningItem();
    m_views->showSidePanel(false);

    setBackground(schedulingBar, buttonFace());
    titleEdit->setReadOnly(true);
    setBackground(titleEdit, buttonFace());

    commands.button("enterSchedulingButton")->show();
    commands.button("leaveSchedulingButton")->hide();
    commands.action("schedulingAction")->setText(tr("Schedulin&g..."));
    updateCommandStates();
}

ScheduleList* MainWindow::editedList() const {
    return session.isActive() ? m_views->listView() : nullptr;
}

ScheduleList* MainWindow::listWithCursor() const {
    ScheduleList* list = m_views->listView();
    return list != nullptr && list->cursorRow() >= 1 ? list : nullptr;
}

void MainWindow::addItem() {
    ScheduleList* list = editedList();
    if (list != nullptr && list->addFrame())
        services.prompter->ask(message(kMsgWarningTitle), message(kMsgScheduleFull),
                               PromptButtons::Ok, PromptIcon::Warning);
}

void MainWindow::insertItem() {
    ScheduleList* list = editedList();
    if (list == nullptr)
        return;
    ScheduleFrame frame;
    frame.setName(freeFrameName());
    frame.setColor(0xFFFFFF);
    if (list->insertFrame(list->currentFrameIndex(), frame))
        services.prompter->ask(message(kMsgWarningTitle), message(kMsgScheduleFull),
                               PromptButtons::Ok, PromptIcon::Warning);
}

void MainWindow::deleteItem() {
    if (ScheduleList* list = editedList())
        list->removeFrame(list->currentFrameIndex());
}

// The title is part of the day: cancelling brings back the one the mode began with.
void MainWindow::cancelEditing() {
    ScheduleList* list = editedList();
    if (list != nullptr && list->cancelEdits(session.titleEdited()))
        document.setTitle(session.committedTitle());
}

void MainWindow::undoEdit() {
    if (ScheduleList* list = editedList())
        list->undo();
}

void MainWindow::redoEdit() {
    if (ScheduleList* list = editedList())
        list->redo();
}

void MainWindow::retimeCurrentFrame(int kind) {
    if (ScheduleList* list = editedList())
        list->retime(kind, list->currentFrameIndex());
}

void MainWindow::copyCurrentCell() {
    if (ScheduleList* list = listWithCursor())
        list->copyCell(list->cursorRow(), list->cursorColumn());
}

void MainWindow::pasteIntoCurrentCell() {
    if (ScheduleList* list = listWithCursor(); list != nullptr && session.isActive())
        list->pasteCell(list->cursorRow(), list->cursorColumn());
}

void MainWindow::cutCurrentCell() {
    if (ScheduleList* list = listWithCursor())
        list->cutCell(list->cursorRow(), list->cursorColumn(), true);
}

void MainWindow::clearCurrentCell() {
    if (ScheduleList* list = listWithCursor())
        list->cutCell(list->cursorRow(), list->cursorColumn(), false);
}

bool MainWindow::handleTitleKey(int key) {
    if (session.isActive() && key == Qt::Key_Escape)
        document.setTitle(session.committedTitle());
    return false;
}

bool MainWindow::handleWindowKey(int key) {
    // The alarm's sound stops on Esc wherever the focus is; the key goes on to the control.
    if (key == Qt::Key_Escape) {
        m_application.stopAlarmSound();
        return false;
    }
    return m_skinMode->openMenuForKey(key);
}
