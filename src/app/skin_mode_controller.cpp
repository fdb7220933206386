// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin_mode_controller.h"

#include "fixed_colors.h"
#include "schedule_pie.h"
#include "schedule_time.h"
#include "schedule_timeline.h"
#include "skin_keys.h"
#include "ticking_label.h"
#include "wayland_session.h"
#include "window_frame.h"

#include <QAction>
#include <QFont>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

namespace {

// The frame pop-up, the one hook the graph's own type carries.
void setOnPopupHidden(GraphCanvas* graph, std::function<void()> handler) {
    if (auto* pie = qobject_cast<SchedulePie*>(graph))
        pie->setOnPopupHidden(std::move(handler));
    else if (auto* timeline = qobject_cast<ScheduleTimeline*>(graph))
        timeline->setOnPopupHidden(std::move(handler));
}

} // namespace

SkinModeController::SkinModeController(SkinWindowParts parts, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)),
      m_menu(new SkinMenu(m_parts.menuCommands, m_parts.window)) {
    // Verdana bold italic, on a transparent background over the graph.
    QFont clockFont = m_parts.clockLabel->font();
    clockFont.setItalic(true);
    m_parts.clockLabel->setFont(clockFont);
    m_parts.clockLabel->setAutoFillBackground(false);

    connect(m_menu, &SkinMenu::sizeRequested, this, &SkinModeController::setSize);
    connect(m_menu, &SkinMenu::transparencyRequested, this, &SkinModeController::setTransparency);
    connect(m_menu, &SkinMenu::stayOnTopToggleRequested, this,
            [this] { setStayOnTop(!m_stayOnTop); });
    connect(m_menu, &SkinMenu::leaveRequested, this, &SkinModeController::leave);
    connect(m_parts.toggleAction, &QAction::triggered, this, [this] {
        if (m_active)
            leave();
        else
            enter();
    });
    connect(m_parts.enterButton, &QToolButton::clicked, this, &SkinModeController::enter);
    // Asked at each opening: a compositing manager may have started or stopped meanwhile.
    connect(m_menu, &QMenu::aboutToShow, this,
            [this] { m_menu->offerTransparency(m_parts.translucency()); });
    connect(m_parts.leaveButton, &QToolButton::clicked, this, &SkinModeController::leave);

    // Check marks of the defaults.
    m_menu->showSize(m_size);
    m_menu->showTransparency(m_transparency);
    m_menu->showStayOnTop(m_stayOnTop);
}

void SkinModeController::placeAtStart() {
    m_skinPosition = framePosition(*m_parts.window);
    m_parts.enterButton->hide();
    m_parts.leaveButton->hide();
    m_parts.clockLabel->hide();
    placeControls();
}

// Both directions size the window first, then change its frame, then place it: a resize
// after the frame change would move it by the old frame.
void SkinModeController::enter() {
    if (m_active || m_parts.shownGraph() == nullptr)
        return;
    m_active = true;
    QMainWindow& window = *m_parts.window;
    m_normalPosition = framePosition(window);
    m_focusBefore = window.focusWidget();

    window.menuBar()->hide();
    m_carriedShortcuts = skin_keys::shortcutActions(*window.menuBar());
    window.addActions(m_carriedShortcuts);
    m_hiddenPanels.clear();
    for (QWidget* panel : std::as_const(m_parts.otherPanels)) {
        if (panel->isVisibleTo(m_parts.mainPanel)) {
            m_hiddenPanels.append(panel);
            panel->hide();
        }
    }
    m_parts.viewPanel->move(0, 0);
    m_parts.enterButton->hide();
    m_parts.leaveButton->show();
    m_parts.clockLabel->show();
    setHandlers(true);
    fitWindow();

    // Plain borderless: the normal window's customised title bar would bring a frame back.
    m_normalFlags = window.windowFlags() & ~Qt::WindowStaysOnTopHint;
    setShownWindowFlags(window, skinWindowFlags());
    setTransparency(m_transparency);
    setStayOnTop(m_stayOnTop);
    moveFrameTo(window, m_skinPosition);
    emit activeChanged(true);
    tellWaylandLimitsOnce();
}

void SkinModeController::tellWaylandLimitsOnce() {
    if (m_waylandLimitsTold || !onWaylandPlatform())
        return;
    m_waylandLimitsTold = true;
    emit desktopLimitsMet(
        tr("On this Wayland desktop the skin window can neither be translucent nor stay on top "
           "of other windows, and the desktop chooses where it shows. Started under Xwayland "
           "(QT_QPA_PLATFORM=xcb), Tidemark has them all."));
}

void SkinModeController::leave() {
    if (!m_active)
        return;
    m_active = false;
    m_dragging = false;
    QMainWindow& window = *m_parts.window;

    setHandlers(false);
    for (QAction* action : std::as_const(m_carriedShortcuts))
        window.removeAction(action);
    m_carriedShortcuts.clear();
    window.menuBar()->show();
    for (const QPointer<QWidget>& panel : std::as_const(m_hiddenPanels))
        if (panel)
            panel->show();
    m_hiddenPanels.clear();
    // The normal layout at the size the screen gives, the graph rebuilt for it.
    m_parts.applyNormalLayout();
    resizePanel(SkinSizeOrg);
    m_parts.enterButton->show();
    m_parts.leaveButton->hide();
    m_parts.clockLabel->hide();
    placeControls();

    window.setWindowOpacity(1.0);
    setShownWindowFlags(window, m_normalFlags);
    moveFrameTo(window, m_normalPosition);
    // The window shown anew with its frame takes the keyboard back, for the user and for
    // assistive tools alike.
    // Once the new native window is mapped: asked for earlier, the activation is lost.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_active)
                return;
            m_parts.window->activateWindow();
            if (m_focusBefore && m_focusBefore->isVisible())
                m_focusBefore->setFocus(Qt::OtherFocusReason);
            else
                m_parts.window->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
    emit activeChanged(false);
}

Qt::WindowFlags SkinModeController::skinWindowFlags() const {
    const Qt::WindowFlags borderless = Qt::Window | Qt::FramelessWindowHint;
    return m_stayOnTop ? borderless | Qt::WindowStaysOnTopHint : borderless;
}

void SkinModeController::setSize(int size) {
    m_size = size;
    m_menu->showSize(size);
    if (!m_active)
        return;
    fitWindow();
    moveFrameTo(*m_parts.window, m_skinPosition);
}

void SkinModeController::setTransparency(int level) {
    m_transparency = level;
    m_menu->showTransparency(level);
    if (m_active)
        m_parts.window->setWindowOpacity(skinAlpha(level) / 255.0);
}

void SkinModeController::setStayOnTop(bool on) {
    m_stayOnTop = on;
    m_menu->showStayOnTop(on);
    if (!m_active || m_parts.window->windowFlags() == skinWindowFlags())
        return;
    setShownWindowFlags(*m_parts.window, skinWindowFlags());
    moveFrameTo(*m_parts.window, m_skinPosition);
}

void SkinModeController::setAvailable(bool available) {
    if (available) {
        m_parts.enterButton->setVisible(!m_active);
        m_parts.leaveButton->setVisible(m_active);
        m_parts.enterButton->raise();
        m_parts.leaveButton->raise();
    } else {
        m_parts.enterButton->hide();
        m_parts.leaveButton->hide();
    }
    m_parts.toggleAction->setEnabled(available);
}

void SkinModeController::showTime(const ScheduleTime& now) {
    if (m_active)
        m_parts.clockLabel->setText(now.formatTime(QLatin1Char(':'), true, false));
}

bool SkinModeController::handleKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!m_active)
        return false;
    if (const auto step = skin_keys::moveStep(key, modifiers)) {
        // Like a drag, which also may take the window past the screen's edge.
        m_skinPosition += *step;
        moveFrameTo(*m_parts.window, m_skinPosition);
        return true;
    }
    if (!skin_keys::opensMenu(key, modifiers))
        return false;
    GraphCanvas* graph = m_parts.shownGraph();
    if (graph == nullptr || graph->popupMenu() == nullptr)
        return false;
    graph->popupMenu()->popup(graph->mapToGlobal(QPoint(0, 0)));
    return true;
}

void SkinModeController::fitWindow() {
    resizePanel(m_size);
    fixWindowSize(*m_parts.window, m_parts.viewPanel->size());
    keepOnScreen();
    placeControls();
}

QSize SkinModeController::panelSize(int size) const {
    const bool timeline = qobject_cast<ScheduleTimeline*>(m_parts.shownGraph()) != nullptr;
    return skinPanelSize(size, timeline, m_parts.normalViewPanelSize());
}

void SkinModeController::resizePanel(int size) {
    m_parts.viewPanel->resize(panelSize(size));
    if (m_active)
        m_parts.mainPanel->resize(m_parts.viewPanel->size());
    if (m_parts.rebuildGraph(skinTimeMarkSize(size)) != nullptr && m_active)
        setHandlers(true);
}

void SkinModeController::keepOnScreen() {
    // Borderless, so the window's size is its client size.
    m_skinPosition = keptOnScreen(QRect(m_skinPosition, m_parts.window->size()), m_parts.screen());
}

void SkinModeController::placeControls() {
    TickingLabel* clock = m_parts.clockLabel;
    // The clock shows only in skin mode: measured at start, its face would be loaded for a
    // first paint that does not show it.
    if (m_active)
        clock->adjustSize();
    const SkinControlPlaces places = skinControlPlaces(
        m_parts.viewPanel->size(), m_parts.enterButton->size(), clock->size(), m_size == SkinSizeS);
    m_parts.enterButton->move(places.buttons);
    m_parts.leaveButton->move(places.buttons);
    if (m_active)
        clock->move(places.label);
    // A graph built after them would cover them.
    m_parts.enterButton->raise();
    m_parts.leaveButton->raise();
    clock->raise();
}

void SkinModeController::setHandlers(bool on) {
    if (GraphCanvas* graph = m_parts.shownGraph()) {
        if (on) {
            graph->setOnMouseDown([this](QMouseEvent* event) { mouseDown(event); });
            graph->setOnMouseUp([this](QMouseEvent*) { mouseUp(); });
            graph->setOnMouseMoveForward([this](QMouseEvent* event) { mouseMove(event); });
            graph->setPopupMenu(m_menu);
            // The frame pop-up may have covered the panel around the graph.
            setOnPopupHidden(graph, [this] { m_parts.viewPanel->update(); });
        } else {
            graph->setOnMouseDown({});
            graph->setOnMouseUp({});
            graph->setOnMouseMoveForward({});
            graph->setPopupMenu(nullptr);
            setOnPopupHidden(graph, {});
        }
    }
    if (on)
        m_parts.viewPanel->installEventFilter(this);
    else
        m_parts.viewPanel->removeEventFilter(this);
    setFixedColors(m_parts.viewPanel, Qt::white);
}

bool SkinModeController::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        mouseDown(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseMove:
        mouseMove(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonRelease:
        mouseUp();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void SkinModeController::mouseDown(QMouseEvent* event) {
    if (!m_active || event->button() != Qt::LeftButton)
        return;
    // A Wayland window cannot place itself: the compositor moves it for the pointer.
    if (onWaylandPlatform() && m_parts.window->windowHandle()->startSystemMove())
        return;
    m_dragStart = event->globalPosition().toPoint();
    m_dragOrigin = m_skinPosition;
    m_dragging = true;
}

void SkinModeController::mouseMove(QMouseEvent* event) {
    if (!m_dragging)
        return;
    // Absolute from the start of the drag, so an event seen twice (graph, then panel)
    // moves the window once.
    m_skinPosition = m_dragOrigin + (event->globalPosition().toPoint() - m_dragStart);
    moveFrameTo(*m_parts.window, m_skinPosition);
}

void SkinModeController::mouseUp() {
    m_dragging = false;
}

void SkinModeController::setSavedState(const SkinStateBlock& state) {
    m_savedState = state;
}

void SkinModeController::restoreSavedState(bool enterWhenItWasOn) {
    if (!m_savedState)
        return;
    const SkinStateBlock& saved = *m_savedState;
    // Kept across starts whether or not the program starts in skin mode: the skin window
    // comes back where and as large as it was left. Outside skin mode these only store.
    setStayOnTop(saved.stayOnTop);
    setSize(saved.skinSize);
    setTransparency(saved.transparency);
    // The screen may be smaller than at the last run: the skin window must land on it.
    m_skinPosition =
        keptOnScreen(QRect(QPoint(saved.left, saved.top), panelSize(m_size)), m_parts.screen());
    if (saved.skinMode && enterWhenItWasOn)
        enter();
}

SkinStateBlock SkinModeController::state() const {
    SkinStateBlock state;
    state.skinMode = m_active;
    state.stayOnTop = m_stayOnTop;
    state.skinSize = quint8(m_size);
    state.transparency = quint8(m_transparency);
    state.top = m_skinPosition.y();
    state.left = m_skinPosition.x();
    return state;
}
