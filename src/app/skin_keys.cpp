// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin_keys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace skin_keys {

namespace {

// Interprets keys for skin mode and gathers the menu bar's shortcut actions, keeping no state
// between calls. An action that opens a submenu is descended into and not listed itself, so the
// result holds only leaf actions, in menu order.
void collectShortcuts(const QList<QAction*>& actions, QList<QAction*>& found) {
    for (QAction* action : actions) {
        if (QMenu* menu = action->menu())
            collectShortcuts(menu->actions(), found);
        else if (!action->shortcuts().isEmpty())
            found.append(action);
    }
}

} // namespace

bool opensMenu(int key, Qt::KeyboardModifiers modifiers) {
    // Plain F10 does not count, nor does F10 with a further modifier such as Ctrl. The keys tested
    // below count whatever modifiers are held.
    if (key == Qt::Key_F10)
        return (modifiers & ~Qt::KeypadModifier) == Qt::ShiftModifier;
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Menu;
}

std::optional<QPoint> moveStep(int key, Qt::KeyboardModifiers modifiers) {
    // Arrows on the numeric keypad carry this modifier and would otherwise be turned away by the
    // next test. Ctrl+Left gives (-1, 0) from either set of arrows.
    modifiers &= ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier)
        return std::nullopt;
    const int step = modifiers == Qt::ControlModifier ? 1 : 10;
    switch (key) {
    case Qt::Key_Left:
        return QPoint(-step, 0);
    case Qt::Key_Right:
        return QPoint(step, 0);
    case Qt::Key_Up:
        return QPoint(0, -step);
    case Qt::Key_Down:
        return QPoint(0, step);
    default:
        return std::nullopt;
    }
}

QList<QAction*> shortcutActions(const QMenuBar& menuBar) {
    QList<QAction*> found;
    collectShortcuts(menuBar.actions(), found);
    return found;
}

} // namespace skin_keys
