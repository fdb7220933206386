// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <Qt>

#include <optional>

class QAction;
class QMenuBar;

// The keyboard in skin mode, where the menu bar is hidden.
namespace skin_keys {

// Return, Enter, the Menu key and Shift+F10 open the skin window's menu.
bool opensMenu(int key, Qt::KeyboardModifiers modifiers);
// How far an arrow key moves the skin window: 10 pixels, 1 with Ctrl; none for other keys.
std::optional<QPoint> moveStep(int key, Qt::KeyboardModifiers modifiers);
// Every action with a shortcut in the menu bar's menus, submenus included: the window
// carries them while the menu bar is hidden, so their shortcuts keep working.
QList<QAction*> shortcutActions(const QMenuBar& menuBar);

} // namespace skin_keys
