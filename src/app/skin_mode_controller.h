// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "environment_settings.h"
#include "skin_geometry.h"
#include "skin_menu.h"
#include "window_translucency.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

class GraphCanvas;
class QAction;
class QMainWindow;
class QMouseEvent;
class QToolButton;
class QWidget;
class ScheduleTime;
class TickingLabel;

// What skin mode works on: the main window's controls, and the window's own work it asks for.
struct SkinWindowParts {
    QMainWindow* window = nullptr;
    // The client area and, in it, the view panel: the one panel the skin window shows.
    QWidget* mainPanel = nullptr;
    QWidget* viewPanel = nullptr;
    // The client area's other panels: those shown hide in skin mode and show again after it.
    QList<QWidget*> otherPanels;
    // The enter and exit buttons at the view panel's corner and the clock over the graph.
    QToolButton* enterButton = nullptr;
    QToolButton* leaveButton = nullptr;
    TickingLabel* clockLabel = nullptr;
    // The View menu's toggle.
    QAction* toggleAction = nullptr;
    SkinMenu::WindowCommands menuCommands;
    // The pie or the timeline while one is shown, else null.
    std::function<GraphCanvas*()> shownGraph;
    // Builds the shown graph anew for the view panel's size with a time mark of the given
    // side, shows the day on it and places the mark; the new graph, null when none is shown.
    std::function<GraphCanvas*(int timeMarkSize)> rebuildGraph;
    // The normal window's layout at the size the screen gives.
    std::function<void()> applyNormalLayout;
    // The view panel's size in the normal layout.
    std::function<QSize()> normalViewPanelSize;
    // The screen the window is kept on.
    std::function<QRect()> screen;
    // Whether the skin window can be translucent now.
    std::function<Translucency()> translucency;
};

// Skin mode: the main window as a small borderless, translucent window that shows only the
// graph and a clock, is dragged by the mouse and is worked from its pop-up menu. The mode's
// state, its menu and what the settings keep of it live here; the window forwards to it.
class SkinModeController : public QObject {
    Q_OBJECT
public:
    SkinModeController(SkinWindowParts parts, QObject* parent);

    bool isActive() const { return m_active; }
    // Sizes as in skin_geometry.h.
    int size() const { return m_size; }
    bool staysOnTop() const { return m_stayOnTop; }
    bool isDragging() const { return m_dragging; }
    // The skin window's frame position, kept while the normal window shows.
    QPoint skinPosition() const { return m_skinPosition; }
    // Where the normal window's frame was when skin mode began, and goes back to.
    QPoint normalPosition() const { return m_normalPosition; }

    // Start-up, once the normal window is placed: the first skin window takes its place.
    void placeAtStart();
    // Only from the pie or the timeline view.
    void enter();
    void leave();
    // Applied to the window in skin mode, remembered otherwise.
    void setSize(int size);
    // 0 opaque .. 5 most transparent.
    void setTransparency(int level);
    void setStayOnTop(bool on);
    // Offered in the pie and timeline views only.
    void setAvailable(bool available);
    // The tick: the clock shows the time while in skin mode.
    void showTime(const ScheduleTime& now);
    // The keyboard in skin mode: Return, Enter, the Menu key and Shift+F10 open the graph's
    // menu, the arrow keys move the window. True when the key was used.
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);

    // What the settings read at start-up kept of the last run.
    void setSavedState(const SkinStateBlock& state);
    // Start-up, after the last view is restored: the saved size, place, transparency and
    // stay-on-top, then skin mode when it was on at the last close and enterWhenItWasOn.
    void restoreSavedState(bool enterWhenItWasOn);
    // What the settings keep at the close.
    SkinStateBlock state() const;

signals:
    // Entered (true) or left; the window's tick follows the mode.
    void activeChanged(bool active);
    // What the desktop does not let skin mode do, to be told to the user; once a run.
    void desktopLimitsMet(const QString& text);

protected:
    // The view panel's mouse events drag the window like the graph's.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The skin window at m_size, its position pulled onto the screen (not moved there yet).
    void fitWindow();
    // The view panel's size at a skin size, for the graph shown.
    QSize panelSize(int size) const;
    // The view panel at a skin size, with the shown graph rebuilt to fit it.
    void resizePanel(int size);
    // Pulls the skin window's position back inside its screen.
    void keepOnScreen();
    void placeControls();
    // The drag handlers and the pop-up menu on the shown graph and the view panel.
    void setHandlers(bool on);
    // Borderless, on top when m_stayOnTop.
    Qt::WindowFlags skinWindowFlags() const;
    void mouseDown(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseUp();
    void tellWaylandLimitsOnce();

    SkinWindowParts m_parts;
    SkinMenu* m_menu = nullptr;
    bool m_active = false;
    int m_size = SkinSizeM1;
    int m_transparency = 1;
    bool m_stayOnTop = true;
    QPoint m_skinPosition;
    QPoint m_normalPosition;
    // None at a first start: the defaults stay.
    std::optional<SkinStateBlock> m_savedState;
    bool m_dragging = false;
    // The skin window's position and the pointer's screen position when the drag began.
    QPoint m_dragOrigin;
    QPoint m_dragStart;
    // Panels that entering hid and leaving shows again.
    QList<QPointer<QWidget>> m_hiddenPanels;
    // The normal window's flags, back when skin mode ends.
    Qt::WindowFlags m_normalFlags;
    // The menu bar's shortcut actions the window carries while the menu bar is hidden.
    QList<QAction*> m_carriedShortcuts;
    // Where the keyboard focus was when skin mode began; it goes back there.
    QPointer<QWidget> m_focusBefore;
    bool m_waylandLimitsTold = false;
};
