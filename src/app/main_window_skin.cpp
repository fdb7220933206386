// Skin mode: the compact, translucent, always-on-top window that shows only the graph
// and a clock and is dragged with the mouse.

#include "main_window.h"
#include "schedule_pie.h"
#include "schedule_timeline.h"
#include "skin_clock_label.h"
#include "skin_geometry.h"

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

// What skin mode hangs on the shown graph and the view panel: the window's drag handlers,
// its pop-up menu and a repaint of the panel.
struct SkinHandlers {
    std::function<void(QMouseEvent*)> down;
    std::function<void(QMouseEvent*)> move;
    std::function<void(QMouseEvent*)> up;
    QMenu* menu = nullptr;
    std::function<void()> popupHidden;
};

namespace {

// The view panel's mouse events go to the drag handlers.
class SkinPanelMouse : public QObject {
public:
    SkinPanelMouse(const SkinHandlers& handlers, QObject* parent)
        : QObject(parent), handlers(handlers) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            handlers.down(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseMove:
            handlers.move(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            handlers.up(static_cast<QMouseEvent*>(event));
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    SkinHandlers handlers;
};

// Null handlers take the graph's skin handlers away.
template <class Graph> void setGraphSkinHandlers(Graph* graph, const SkinHandlers* handlers) {
    if (graph == nullptr)
        return;
    if (handlers == nullptr) {
        graph->setOnMouseDown({});
        graph->setOnMouseUp({});
        graph->setOnMouseMoveForward({});
        graph->setPopupMenu(nullptr);
        graph->setOnPopupHidden({});
        return;
    }
    graph->setOnMouseDown(handlers->down);
    graph->setOnMouseUp(handlers->up);
    graph->setOnMouseMoveForward(handlers->move);
    graph->setPopupMenu(handlers->menu);
    // The frame pop-up may have covered the panel around the graph.
    graph->setOnPopupHidden(handlers->popupHidden);
}

// New window flags hide a shown window; it is shown again.
void setShownWindowFlags(QWidget* window, Qt::WindowFlags flags) {
    if (window->windowFlags() == flags)
        return;
    const bool shown = window->isVisible();
    window->setWindowFlags(flags);
    if (shown)
        window->show();
}

} // namespace

void MainWindow::setupSkinCommands() {
    skinPanelMouse = new SkinPanelMouse(skinHandlers(), this);
    // Verdana bold italic, on a transparent background over the graph.
    QFont clockFont = skinClockLabel->font();
    clockFont.setItalic(true);
    skinClockLabel->setFont(clockFont);
    skinClockLabel->setAutoFillBackground(false);

    QMenu* menu = skinContextMenu;
    skinStayOnTopAction = addAction(menu, "skinStayOnTopAction");
    skinStayOnTopAction->setCheckable(true);
    menu->addSeparator();

    QMenu* sizeMenu = menu->addMenu(QString());
    sizeMenu->setObjectName(QStringLiteral("skinSizeMenu"));
    skinSizeActions[SkinSizeL] = addAction(sizeMenu, "skinSizeLAction");
    skinSizeActions[SkinSizeM1] = addAction(sizeMenu, "skinSizeM1Action");
    skinSizeActions[SkinSizeM2] = addAction(sizeMenu, "skinSizeM2Action");
    skinSizeActions[SkinSizeS] = addAction(sizeMenu, "skinSizeSAction");
    sizeMenu->addSeparator();
    skinSizeActions[SkinSizeOrg] = addAction(sizeMenu, "skinSizeOriginalAction");

    QMenu* transparencyMenu = menu->addMenu(QString());
    transparencyMenu->setObjectName(QStringLiteral("skinTransparencyMenu"));
    for (int level = 1; level <= 6; ++level) {
        const int shown = level % 6; // 1 .. 5, then 0 after a separator
        if (shown == 0)
            transparencyMenu->addSeparator();
        const QByteArray name = "skinTransparency" + QByteArray::number(shown) + "Action";
        skinTransparencyActions[shown] = addAction(transparencyMenu, name.constData());
    }

    menu->addAction(commands.action("oneHourScaleAction"));
    menu->addSeparator();
    menu->addAction(stopSoundAction);
    menu->addAction(alarmSettingsAction);
    menu->addSeparator();
    leaveSkinAction = addAction(menu, "leaveSkinAction");
    menu->addSeparator();
    // The File menu's Exit under the caption this menu gives it.
    QAction* exitItem = addAction(menu, "skinQuitAction");
    connect(exitItem, &QAction::triggered, commands.action("quitAction"), &QAction::trigger);

    for (int size = 0; size < 5; ++size) {
        skinSizeActions[size]->setCheckable(true);
        connect(skinSizeActions[size], &QAction::triggered, this,
                [this, size] { setSkinSize(size); });
    }
    for (int level = 0; level < 6; ++level) {
        skinTransparencyActions[level]->setCheckable(true);
        connect(skinTransparencyActions[level], &QAction::triggered, this,
                [this, level] { setSkinTransparency(level); });
    }
    connect(skinStayOnTopAction, &QAction::triggered, this,
            [this] { setSkinStayOnTop(!skinStayOnTop); });
    connect(leaveSkinAction, &QAction::triggered, this, &MainWindow::leaveSkinMode);
    connect(skinModeAction, &QAction::triggered, this, [this] {
        if (skinMode)
            leaveSkinMode();
        else
            enterSkinMode();
    });
    connect(enterSkinButton, &QToolButton::clicked, this, &MainWindow::enterSkinMode);
    connect(leaveSkinButton, &QToolButton::clicked, this, &MainWindow::leaveSkinMode);

    // Check marks of the defaults; outside skin mode the setters change nothing else.
    setSkinSize(skinSize);
    setSkinTransparency(skinTransparency);
    setSkinStayOnTop(skinStayOnTop);
}

// Both directions size the window first, then change its frame, then place it: a resize
// after the frame change would move it by the old frame.
void MainWindow::enterSkinMode() {
    if (skinMode || (pieView == nullptr && timelineView == nullptr))
        return;
    skinMode = true;
    normalPosition = framePosition();

    menuBar()->hide();
    skinHiddenWidgets.clear();
    for (QWidget* panel :
         std::initializer_list<QWidget*>{viewButtonPanel, editButtonPanel, titlePanel, weekPanel,
                                         schedulingBar, sidePanelArea}) {
        if (panel->isVisibleTo(mainPanel)) {
            skinHiddenWidgets.append(panel);
            panel->hide();
        }
    }
    viewPanel->move(0, 0);
    enterSkinButton->hide();
    leaveSkinButton->show();
    skinClockLabel->show();
    setSkinHandlers(true);
    fitSkinWindow();

    // Plain borderless: the normal window's customised title bar would bring a frame back.
    normalWindowFlags = windowFlags() & ~Qt::WindowStaysOnTopHint;
    setShownWindowFlags(this, skinWindowFlags());
    setSkinTransparency(skinTransparency);
    setSkinStayOnTop(skinStayOnTop);
    moveFrameTo(skinPosition);
    // The clock label shows the time at once, not a second later.
    onTimerTick();
}

void MainWindow::leaveSkinMode() {
    if (!skinMode)
        return;
    skinMode = false;
    skinDragging = false;

    setSkinHandlers(false);
    menuBar()->show();
    for (const QPointer<QWidget>& panel : std::as_const(skinHiddenWidgets))
        if (panel)
            panel->show();
    skinHiddenWidgets.clear();
    // The normal layout at the size the screen gives, the graph rebuilt for it.
    applyLayout();
    resizeSkinPanel(SkinSizeOrg);
    enterSkinButton->show();
    leaveSkinButton->hide();
    skinClockLabel->hide();
    placeSkinControls();

    setWindowOpacity(1.0);
    setShownWindowFlags(this, normalWindowFlags);
    moveFrameTo(normalPosition);
}

Qt::WindowFlags MainWindow::skinWindowFlags() const {
    const Qt::WindowFlags borderless = Qt::Window | Qt::FramelessWindowHint;
    return skinStayOnTop ? borderless | Qt::WindowStaysOnTopHint : borderless;
}

void MainWindow::setSkinSize(int size) {
    skinSize = size;
    const int checked = size >= SkinSizeL && size <= SkinSizeS ? size : SkinSizeOrg;
    for (int i = 0; i < 5; ++i)
        skinSizeActions[i]->setChecked(i == checked);
    if (!skinMode)
        return;
    fitSkinWindow();
    moveFrameTo(skinPosition);
}

void MainWindow::fitSkinWindow() {
    resizeSkinPanel(skinSize);
    fixWindowSize(viewPanel->size());
    keepOnScreen();
    placeSkinControls();
}

void MainWindow::resizeSkinPanel(int size) {
    const bool timeline = pieView == nullptr && timelineView != nullptr;
    viewPanel->resize(
        skinPanelSize(size, timeline, QSize(layout.listAreaWidth, layout.listAreaHeight)));
    if (skinMode)
        mainPanel->resize(viewPanel->size());

    // The graphs lay themselves out for the panel when they are built.
    if (pieView != nullptr) {
        delete pieView;
        pieView = nullptr;
        buildPieView();
        pieView->setTimeMarkSize(skinTimeMarkSize(size));
    } else if (timelineView != nullptr) {
        delete timelineView;
        timelineView = nullptr;
        buildTimelineView();
        timelineView->setTimeMarkSize(skinTimeMarkSize(size));
    } else {
        return;
    }
    showPlanInView();
    if (skinMode)
        setSkinHandlers(true);
    moveTimeMark(timeOfDayNow());
}

void MainWindow::setSkinTransparency(int level) {
    skinTransparency = level;
    for (int i = 0; i < 6; ++i)
        skinTransparencyActions[i]->setChecked(i == level);
    if (skinMode)
        setWindowOpacity(skinAlpha(level) / 255.0);
}

void MainWindow::setSkinStayOnTop(bool on) {
    skinStayOnTop = on;
    skinStayOnTopAction->setChecked(on);
    if (!skinMode || windowFlags() == skinWindowFlags())
        return;
    setShownWindowFlags(this, skinWindowFlags());
    moveFrameTo(skinPosition);
}

SkinHandlers MainWindow::skinHandlers() {
    SkinHandlers handlers;
    handlers.down = [this](QMouseEvent* event) { skinMouseDown(event); };
    handlers.move = [this](QMouseEvent* event) { skinMouseMove(event); };
    handlers.up = [this](QMouseEvent* event) { skinMouseUp(event); };
    handlers.menu = skinContextMenu;
    handlers.popupHidden = [this] { viewPanel->update(); };
    return handlers;
}

void MainWindow::setSkinHandlers(bool on) {
    const SkinHandlers handlers = skinHandlers();
    setGraphSkinHandlers(pieView, on ? &handlers : nullptr);
    setGraphSkinHandlers(timelineView, on ? &handlers : nullptr);
    if (on)
        viewPanel->installEventFilter(skinPanelMouse);
    else
        viewPanel->removeEventFilter(skinPanelMouse);
    QPalette palette = viewPanel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    viewPanel->setPalette(palette);
}

QRect MainWindow::skinScreen() const {
    if (services.screenSize.isValid())
        return QRect(QPoint(0, 0), services.screenSize);
    const QScreen* shown = screen();
    return shown != nullptr ? shown->geometry() : QRect(0, 0, 1366, 768);
}

void MainWindow::keepOnScreen() {
    // Borderless, so the window's size is its client size.
    skinPosition = keptOnScreen(QRect(skinPosition, size()), skinScreen());
}

QPoint MainWindow::framePosition() const {
    const QWindow* window = windowHandle();
    return window != nullptr ? window->framePosition() : pos();
}

void MainWindow::moveFrameTo(QPoint position) {
    // Before the window is created, move() takes a frame position as well.
    if (QWindow* window = windowHandle())
        window->setFramePosition(position);
    else
        move(position);
}

void MainWindow::fixWindowSize(QSize size) {
    setFixedSize(size);
}

void MainWindow::placeSkinControls() {
    // The clock shows only in skin mode: measured at start, its face would be loaded for a
    // first paint that does not show it.
    if (skinMode)
        skinClockLabel->adjustSize();
    const SkinControlPlaces places = skinControlPlaces(
        viewPanel->size(), enterSkinButton->size(), skinClockLabel->size(), skinSize == SkinSizeS);
    enterSkinButton->move(places.buttons);
    leaveSkinButton->move(places.buttons);
    if (skinMode)
        skinClockLabel->move(places.label);
    // A graph built after them would cover them.
    enterSkinButton->raise();
    leaveSkinButton->raise();
    skinClockLabel->raise();
}

void MainWindow::skinMouseDown(QMouseEvent* event) {
    if (!skinMode || event->button() != Qt::LeftButton)
        return;
    skinDragStart = event->globalPosition().toPoint();
    skinDragOrigin = skinPosition;
    skinDragging = true;
}

void MainWindow::skinMouseMove(QMouseEvent* event) {
    if (!skinDragging)
        return;
    // Absolute from the start of the drag, so an event seen twice (graph, then panel)
    // moves the window once.
    skinPosition = skinDragOrigin + (event->globalPosition().toPoint() - skinDragStart);
    moveFrameTo(skinPosition);
}

void MainWindow::skinMouseUp(QMouseEvent*) {
    skinDragging = false;
}

SkinStateBlock MainWindow::packSkinState() {
    SkinStateBlock state;
    state.skinMode = skinMode;
    state.stayOnTop = skinStayOnTop;
    state.skinSize = quint8(skinSize);
    state.transparency = quint8(skinTransparency);
    state.top = skinPosition.y();
    state.left = skinPosition.x();
    return state;
}

void MainWindow::restoreSkinMode() {
    restoreSkinSettings();
    if (!savedSkinState.skinMode)
        return;
    applySavedSkinState();
    enterSkinMode();
}

void MainWindow::restoreSkinSettings() {
    skinStayOnTop = savedSkinState.stayOnTop;
    skinSize = savedSkinState.skinSize;
    skinTransparency = savedSkinState.transparency;
    // The screen may be smaller than at the last run: the skin window must land on it.
    const QSize panel = skinPanelSize(skinSize, viewType == ViewType::Timeline,
                                      QSize(layout.listAreaWidth, layout.listAreaHeight));
    skinPosition =
        keptOnScreen(QRect(QPoint(savedSkinState.left, savedSkinState.top), panel), skinScreen());
}

void MainWindow::applySavedSkinState() {
    setSkinStayOnTop(skinStayOnTop);
    setSkinSize(skinSize);
    setSkinTransparency(skinTransparency);
}
