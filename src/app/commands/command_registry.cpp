// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_registry.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace {

// Makes the window's actions, buttons and menus and files each under its object name in one of
// three hashes. Lookups by name end the program when the name is absent, whereas apply() passes
// over names it does not find.
constexpr int toolButtonHeight = 30;

} // namespace

CommandRegistry::CommandRegistry(QWidget* window) : QObject(window), m_window(window) {}

QAction* CommandRegistry::addAction(QMenu* menu, const char* name) {
    // QMenu::addAction() takes no ownership, so the window deletes the action, whichever menu
    // shows it.
    auto* action = new QAction(m_window);
    action->setObjectName(QLatin1String(name));
    if (menu != nullptr)
        menu->addAction(action);
    // Names must be unique: a second action of the same name would replace the first in lookups.
    m_actions.insert(action->objectName(), action);
    return action;
}

void CommandRegistry::addActions(QMenu* menu, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (name == nullptr)
            menu->addSeparator();
        else
            addAction(menu, name);
    }
}

QToolButton* CommandRegistry::addButton(QWidget* parent, const char* name, int left, int width,
                                        const QString& symbol) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setText(symbol);
    // Placed by hand, one pixel below the parent's top: left 10 and width 60 cover x 10 to 69 and
    // y 1 to 30.
    button->setGeometry(left, 1, width, toolButtonHeight);
    m_buttons.insert(button->objectName(), button);
    return button;
}

QMenu* CommandRegistry::addMenu(QMenuBar* bar, const char* name) {
    QMenu* menu = bar != nullptr ? bar->addMenu(QString()) : new QMenu(m_window);
    menu->setObjectName(QLatin1String(name));
    m_menus.insert(menu->objectName(), menu);
    return menu;
}

QAction* CommandRegistry::action(const char* name) const {
    QAction* found = m_actions.value(QLatin1String(name));
    if (found == nullptr)
        qFatal("no command named %s", name);
    return found;
}

QToolButton* CommandRegistry::button(const char* name) const {
    QToolButton* found = m_buttons.value(QLatin1String(name));
    if (found == nullptr)
        qFatal("no button named %s", name);
    return found;
}

QMenu* CommandRegistry::menu(const char* name) const {
    QMenu* found = m_menus.value(QLatin1String(name));
    if (found == nullptr)
        qFatal("no menu named %s", name);
    return found;
}

void CommandRegistry::apply(const QList<CommandState>& states) const {
    for (const CommandState& state : states) {
        const QString name = QLatin1String(state.name);
        // Actions are looked up first; a button takes the state only when no action carries the
        // name.
        if (QAction* action = m_actions.value(name)) {
            action->setEnabled(state.enabled);
            // This emits toggled() but not triggered(), so handlers of triggered() do not run when
            // a state is applied.
            if (state.checkable)
                action->setChecked(state.checked);
        } else if (QToolButton* button = m_buttons.value(name)) {
            button->setEnabled(state.enabled);
        }
    }
}
