// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_translucency.h"

#include <QMenu>

class QAction;

// The skin window's pop-up menu, its only way to the commands: stay on top, the size and
// transparency sub-menus, a few of the main window's own commands, back to the normal
// window and Exit. It reports what was chosen and shows the check marks it is told.
class SkinMenu : public QMenu {
    Q_OBJECT
public:
    // The main window's commands the menu offers too.
    struct WindowCommands {
        QAction* oneHourScale = nullptr;
        QAction* stopSound = nullptr;
        QAction* alarmSettings = nullptr;
        // The File menu's Exit, under the caption this menu gives it.
        QAction* quit = nullptr;
    };

    SkinMenu(const WindowCommands& commands, QWidget* parent);

    // Sizes as in skin_geometry.h; any size not on the menu checks Original Size.
    void showSize(int size);
    // 0 opaque .. 5 most transparent.
    void showTransparency(int level);
    void showStayOnTop(bool on);
    // The translucent levels are offered only when the window can be translucent; otherwise
    // they are greyed out and say why.
    void offerTransparency(Translucency translucency);

signals:
    void sizeRequested(int size);
    void transparencyRequested(int level);
    void stayOnTopToggleRequested();
    void leaveRequested();

private:
    QAction* m_stayOnTop = nullptr;
    QMenu* m_transparencyMenu = nullptr;
    // Why the translucent levels are greyed out, once they have been.
    QAction* m_transparencyReason = nullptr;
    // Indexed by size: skinSizeOriginalAction, _L, _M1, _M2, _S.
    QAction* m_sizes[5] = {};
    // Indexed by level: skinTransparency0Action .. 5.
    QAction* m_transparencies[6] = {};
};
