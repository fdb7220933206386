// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_states.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <initializer_list>

class QAction;
class QMenu;
class QMenuBar;
class QToolButton;
class QWidget;

// The window's commands: actions and tool buttons made here, known by the object names
// they carry (which tests and the texts use too), and kept in the states the context gives.
class CommandRegistry : public QObject {
    Q_OBJECT
public:
    // Actions belong to `window`, so its shortcuts reach them wherever the focus is.
    explicit CommandRegistry(QWidget* window);

    // A command in `menu`; without a menu it is reached from other menus or keys only.
    QAction* addAction(QMenu* menu, const char* name);
    // Commands in `menu` in this order; a null name is a separator.
    void addActions(QMenu* menu, std::initializer_list<const char*> names);
    // A flat tool button at `left` in `parent`; its caption comes from the texts unless it
    // shows a symbol.
    QToolButton* addButton(QWidget* parent, const char* name, int left, int width,
                           const QString& symbol = QString());

    // A menu of the menu bar, or a pop-up menu of the window when `bar` is null.
    QMenu* addMenu(QMenuBar* bar, const char* name);

    // The command of that name; a name never added is a programming error.
    QAction* action(const char* name) const;
    QToolButton* button(const char* name) const;
    QMenu* menu(const char* name) const;

    // Every command named in the states takes its state.
    void apply(const QList<CommandState>& states) const;

private:
    QWidget* m_window;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QToolButton*> m_buttons;
    QHash<QString, QMenu*> m_menus;
};
