// Skin mode: the compact, translucent, always-on-top window that shows only the graph
// and a clock and is dragged with the mouse.

#include "j_t_schedule_pie.h"
#include "j_t_schedule_timeline.h"
#include "skin_geometry.h"
#include "tidemark_form.h"

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>

namespace {

// The view panel's mouse events go to the window's drag handlers.
class SkinPanelMouse : public QObject {
public:
    // The form is also the QObject parent, so it deletes the filter and the pointer kept here
    // stays valid for the filter's whole life.
    explicit SkinPanelMouse(TTidemarkForm* form) : QObject(form), form(form) {}

    // The filter only watches: the base implementation returns false, so the panel still receives
    // each event after the drag handlers have seen it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            form->skinMouseDown(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseMove:
            form->skinMouseMove(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            form->skinMouseUp(static_cast<QMouseEvent*>(event));
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TTidemarkForm* form;
};

// One template serves both graph types, and a null graph is accepted so that callers can pass both
// views without testing which one exists. Switching off replaces the handlers with empty ones and
// detaches the shared pop-up menu.
template <class Graph> void setGraphSkinHandlers(Graph* graph, TTidemarkForm* form, bool on) {
    if (graph == nullptr)
        return;
    if (!on) {
        graph->setOnMouseDown({});
        graph->setOnMouseUp({});
        graph->setOnMouseMoveForward({});
        graph->setPopupMenu(nullptr);
        graph->setOnPopupHidden({});
        return;
    }
    graph->setOnMouseDown([form](QMouseEvent* event) { form->skinMouseDown(event); });
    graph->setOnMouseUp([form](QMouseEvent* event) { form->skinMouseUp(event); });
    graph->setOnMouseMoveForward([form](QMouseEvent* event) { form->skinMouseMove(event); });
    graph->setPopupMenu(form->SkinModePopupMenu);
    // The frame pop-up may have covered the panel around the graph.
    graph->setOnPopupHidden([form] { form->SchListPanel->update(); });
}

// New window flags hide a shown window; it is shown again.
void setShownWindowFlags(QWidget* window, Qt::WindowFlags flags) {
    if (window->windowFlags() == flags)
        return;
    // Visibility has to be read before the flags change, because setWindowFlags hides the window
    // and the answer would then be false.
    const bool shown = window->isVisible();
    window->setWindowFlags(flags);
    if (shown)
        window->show();
}

} // namespace

// Fills the skin pop-up menu and connects the skin commands. It needs the clock label from
// buildControls and the pop-up menu and FileExit1 from buildMenus, so both must have run before
// it.
void TTidemarkForm::setupSkinCommands() {
    skinPanelMouse = new SkinPanelMouse(this);
    // Verdana bold italic, on a transparent background over the graph.
    QFont clockFont = SkinModeClockLabel->font();
    clockFont.setItalic(true);
    SkinModeClockLabel->setFont(clockFont);
    SkinModeClockLabel->setAutoFillBackground(false);

    QMenu* menu = SkinModePopupMenu;
    SkinModeStayOnTop = addAction(menu, "SkinModeStayOnTop", QStringLiteral("常に手前に表示(&V)"));
    SkinModeStayOnTop->setCheckable(true);
    menu->addSeparator();

    QMenu* sizeMenu = menu->addMenu(QStringLiteral("サイズ(&S)"));
    sizeMenu->setObjectName(QStringLiteral("SkinModeSizeMenu"));
    SkinModeSizeActions[SkinSizeL] =
        addAction(sizeMenu, "SkinModeSize_L", QStringLiteral("サイズ L(&L)"));
    SkinModeSizeActions[SkinSizeM1] =
        addAction(sizeMenu, "SkinModeSize_M1", QStringLiteral("サイズ M１(&M)"));
    SkinModeSizeActions[SkinSizeM2] =
        addAction(sizeMenu, "SkinModeSize_M2", QStringLiteral("サイズ M２(&N)"));
    SkinModeSizeActions[SkinSizeS] =
        addAction(sizeMenu, "SkinModeSize_S", QStringLiteral("サイズ S(&S)"));
    sizeMenu->addSeparator();
    SkinModeSizeActions[SkinSizeOrg] =
        addAction(sizeMenu, "SkinModeSize_ORG", QStringLiteral("元のサイズ (&O)"));

    QMenu* transparencyMenu = menu->addMenu(QStringLiteral("透過度(&T)"));
    transparencyMenu->setObjectName(QStringLiteral("SkinModeTranspMenu"));
    const QString levelCaptions[] = {
        QStringLiteral("０－透過無し(&0)"), QStringLiteral("１(&1)"), QStringLiteral("２(&2)"),
        QStringLiteral("３(&3)"),           QStringLiteral("４(&4)"), QStringLiteral("５(&5)"),
    };
    for (int level = 1; level <= 6; ++level) {
        const int shown = level % 6; // 1 .. 5, then 0 after a separator
        if (shown == 0)
            transparencyMenu->addSeparator();
        const QByteArray name = "SkinModeTransp_" + QByteArray::number(shown);
        SkinModeTranspActions[shown] =
            addAction(transparencyMenu, name.constData(), levelCaptions[shown]);
    }

    menu->addAction(ViewOneHourGScale);
    menu->addSeparator();
    menu->addAction(AlarmSoundStop);
    menu->addAction(AlarmOption);
    menu->addSeparator();
    SkinModeExit = addAction(menu, "SkinModeExit", QStringLiteral("通常モードに戻る"));
    menu->addSeparator();
    // The File menu's Exit under the caption this menu gives it.
    QAction* exitItem =
        addAction(menu, "SkinModeFileExit", QStringLiteral("アプリケーションを終了する(&X)"));
    // The item forwards to FileExit1, so leaving from here takes the same route as the File menu.
    connect(exitItem, &QAction::triggered, FileExit1, &QAction::trigger);

    // A click toggles a checkable item by itself; the setter then rewrites the marks of the whole
    // group, so exactly one stays checked even when the current choice is clicked again.
    for (int size = 0; size < 5; ++size) {
        SkinModeSizeActions[size]->setCheckable(true);
        connect(SkinModeSizeActions[size], &QAction::triggered, this,
                [this, size] { setSkinSize(size); });
    }
    for (int level = 0; level < 6; ++level) {
        SkinModeTranspActions[level]->setCheckable(true);
        connect(SkinModeTranspActions[level], &QAction::triggered, this,
                [this, level] { setSkinTransparency(level); });
    }
    connect(SkinModeStayOnTop, &QAction::triggered, this,
            [this] { setSkinStayOnTop(!skinStayOnTop); });
    connect(SkinModeExit, &QAction::triggered, this, &TTidemarkForm::leaveSkinMode);
    connect(ViewSkinMode, &QAction::triggered, this, [this] {
        if (skinMode)
            leaveSkinMode();
        else
            enterSkinMode();
    });
    connect(EnterSkinModeButton, &QToolButton::clicked, this, &TTidemarkForm::enterSkinMode);
    connect(ExitSkinModeButton, &QToolButton::clicked, this, &TTidemarkForm::leaveSkinMode);

    // Check marks of the defaults; outside skin mode the setters change nothing else.
    setSkinSize(skinSize);
    setSkinTransparency(skinTransparency);
    setSkinStayOnTop(skinStayOnTop);
}

// Turns the normal window into the skin window. Nothing happens when skin mode is already on or
// when neither a pie nor a timeline graph exists.
void TTidemarkForm::enterSkinMode() {
    if (skinMode || (pieView == nullptr && timelineView == nullptr))
        return;
    // Set before the setters below run, since they touch the window only while this flag is true.
    skinMode = true;
    normalPosition = pos();

    // Plain borderless: the normal window's customised title bar would bring a frame back.
    normalWindowFlags = windowFlags() & ~Qt::WindowStaysOnTopHint;
    // These flags replace the old set completely, so a stay-on-top hint is lost here and is added
    // again by setSkinStayOnTop further down.
    setShownWindowFlags(this, Qt::Window | Qt::FramelessWindowHint);
    menuBar()->hide();
    skinHiddenWidgets.clear();
    for (QWidget* panel : {ControlPanel1, ControlPanel2, SchTitlePanel, WeekPanel,
                           SchModDispBarPanel, sidePanelArea}) {
        // isVisibleTo asks about the panel's own state even if the window itself is hidden. Panels
        // that were already hidden are not recorded, so leaving skin mode does not reveal them.
        if (panel->isVisibleTo(PanelMainView_1)) {
            skinHiddenWidgets.append(panel);
            panel->hide();
        }
    }
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SchListPanel->move(0, 0);

    setSkinTransparency(skinTransparency);
    EnterSkinModeButton->hide();
    ExitSkinModeButton->show();
    SkinModeClockLabel->show();
    setSkinHandlers(true);

    // This builds on the current window flags, so it has to follow the switch to a borderless
    // window.
    setSkinStayOnTop(skinStayOnTop);
    setSkinSize(skinSize);
    // setSkinSize has just adjusted the window from its normal position; the remembered skin
    // position replaces that.
    move(skinPosition);
    // The clock label shows the time at once, not a second later.
    clockTick();
}

// Undoes enterSkinMode and rebuilds the graph for the normal layout. The chosen skin size,
// transparency and stay-on-top setting are kept for the next entry.
void TTidemarkForm::leaveSkinMode() {
    if (!skinMode)
        return;
    // Cleared first, so that resizeSkinPanel below leaves the main panel at its normal size and
    // puts no drag handlers on the new graph.
    skinMode = false;
    skinDragging = false;
    // Taken before the layout and the final move change the window's position.
    skinPosition = pos();

    setSkinHandlers(false);
    menuBar()->show();
    // The list holds guarded pointers: a panel deleted during skin mode reads as null and is
    // skipped.
    for (const QPointer<QWidget>& panel : std::as_const(skinHiddenWidgets))
        if (panel)
            panel->show();
    skinHiddenWidgets.clear();
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWindowOpacity(1.0);
    setShownWindowFlags(this, normalWindowFlags);

    // The normal layout at the size the screen gives, the graph rebuilt for it.
    applyLayout();
    // The size is passed directly instead of through setSkinSize, so skinSize still holds the
    // user's choice.
    resizeSkinPanel(SkinSizeOrg);
    move(normalPosition);

    EnterSkinModeButton->show();
    ExitSkinModeButton->hide();
    SkinModeClockLabel->hide();
    placeSkinControls();
}

// Remembers the size and updates the menu in either mode, but resizes only in skin mode. A value
// outside SkinSizeL to SkinSizeS ticks the original-size item, while skinSize keeps the value as
// given.
void TTidemarkForm::setSkinSize(int size) {
    skinSize = size;
    const int checked = size >= SkinSizeL && size <= SkinSizeS ? size : SkinSizeOrg;
    for (int i = 0; i < 5; ++i)
        SkinModeSizeActions[i]->setChecked(i == checked);
    if (!skinMode)
        return;
    // Each step feeds the next: the panel's size sets the window's, that size decides how far the
    // window must be pulled back, and the controls go on top of the rebuilt graph.
    resizeSkinPanel(size);
    resize(SchListPanel->size());
    keepOnScreen();
    placeSkinControls();
}

// Sizes the list panel and replaces the current graph with a new one. If both graphs exist the pie
// is taken; with neither, only the panel is resized.
void TTidemarkForm::resizeSkinPanel(int size) {
    const bool timeline = pieView == nullptr && timelineView != nullptr;
    SchListPanel->resize(
        skinPanelSize(size, timeline, QSize(layout.listAreaWidth, layout.listAreaHeight)));
    // In skin mode the scrolled panel shrinks with the list panel; otherwise it keeps the size
    // applyLayout gave it.
    if (skinMode)
        PanelMainView_1->resize(SchListPanel->size());

    // The graphs lay themselves out for the panel when they are built.
    if (pieView != nullptr) {
        delete pieView;
        // Cleared before the rebuild, so that no code run by it can reach the deleted graph
        // through this member.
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
    // The new graph starts without the plan, the skin handlers or the current time mark, so all
    // three are supplied again.
    showPlanInView();
    if (skinMode)
        setSkinHandlers(true);
    moveTimeMark(timeOfDayNow());
}

void TTidemarkForm::setSkinTransparency(int level) {
    skinTransparency = level;
    for (int i = 0; i < 6; ++i)
        SkinModeTranspActions[i]->setChecked(i == level);
    // Alpha runs to 255 and Qt's opacity to 1.0, so an alpha of 51 becomes 0.2. Outside skin mode
    // the level is only remembered.
    if (skinMode)
        setWindowOpacity(skinAlpha(level) / 255.0);
}

void TTidemarkForm::setSkinStayOnTop(bool on) {
    skinStayOnTop = on;
    SkinModeStayOnTop->setChecked(on);
    if (skinMode)
        setShownWindowFlags(this, on ? windowFlags() | Qt::WindowStaysOnTopHint
                                     : windowFlags() & ~Qt::WindowStaysOnTopHint);
}

// Safe to repeat with true after each rebuild: Qt keeps a single registration when the same filter
// is installed again on an object. The panel's white background is set in both directions.
void TTidemarkForm::setSkinHandlers(bool on) {
    setGraphSkinHandlers(pieView, this, on);
    setGraphSkinHandlers(timelineView, this, on);
    if (on)
        SchListPanel->installEventFilter(skinPanelMouse);
    else
        SchListPanel->removeEventFilter(skinPanelMouse);
    QPalette palette = SchListPanel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    SchListPanel->setPalette(palette);
}

// A valid size in services takes precedence and is placed at the origin. Without it the window's
// own screen is used, and a fixed rectangle if there is none.
QRect TTidemarkForm::skinScreen() const {
    if (services.screenSize.isValid())
        return QRect(QPoint(0, 0), services.screenSize);
    const QScreen* shown = screen();
    return shown != nullptr ? shown->geometry() : QRect(0, 0, 1366, 768);
}

void TTidemarkForm::keepOnScreen() {
    // Borderless, so the window's size is its client size.
    move(keptOnScreen(QRect(pos(), size()), skinScreen()));
}

void TTidemarkForm::placeSkinControls() {
    // The label must have its final size first, because the placement is calculated from it.
    SkinModeClockLabel->adjustSize();
    const SkinControlPlaces places =
        skinControlPlaces(SchListPanel->size(), EnterSkinModeButton->size(),
                          SkinModeClockLabel->size(), skinSize == SkinSizeS);
    // Both buttons share one place, since only one of them is shown at a time.
    EnterSkinModeButton->move(places.buttons);
    ExitSkinModeButton->move(places.buttons);
    SkinModeClockLabel->move(places.label);
    // A graph built after them would cover them.
    EnterSkinModeButton->raise();
    ExitSkinModeButton->raise();
    SkinModeClockLabel->raise();
}

void TTidemarkForm::skinMouseDown(QMouseEvent* event) {
    if (!skinMode || event->button() != Qt::LeftButton)
        return;
    // Global coordinates are needed because the window moves under the pointer, which would shift
    // local ones during the drag.
    skinDragStart = event->globalPosition().toPoint();
    skinDragOrigin = pos();
    skinDragging = true;
}

// With a press at (500, 300) and the window at (100, 50), a pointer at (530, 290) puts the window
// at (130, 40).
void TTidemarkForm::skinMouseMove(QMouseEvent* event) {
    if (!skinDragging)
        return;
    // Absolute from the start of the drag, so an event seen twice (graph, then panel)
    // moves the window once.
    move(skinDragOrigin + (event->globalPosition().toPoint() - skinDragStart));
}

void TTidemarkForm::skinMouseUp(QMouseEvent* event) {
    // Releasing any button ends the drag, but only the left one records the position.
    skinDragging = false;
    if (skinMode && event->button() == Qt::LeftButton)
        skinPosition = pos();
}

// Collects the skin settings for writeEnvironment. In skin mode the live window position is
// stored, otherwise the one remembered from the last time.
SkinStateBlock TTidemarkForm::packSkinState() {
    SkinStateBlock state;
    state.skinMode = skinMode;
    state.stayOnTop = skinStayOnTop;
    state.skinSize = quint8(skinSize);
    state.transparency = quint8(skinTransparency);
    // A size change may have pulled the skin window in since the last drag.
    const QPoint position = skinMode ? pos() : skinPosition;
    state.top = position.y();
    state.left = position.x();
    return state;
}

// The settings are restored even if the last run did not end in skin mode, so that a later entry
// uses them. readEnvironment must have filled savedSkinState before this.
void TTidemarkForm::restoreSkinMode() {
    restoreSkinSettings();
    if (!savedSkinState.skinMode)
        return;
    applySavedSkinState();
    enterSkinMode();
}

// Assigns the fields directly, so the menu marks follow only when the setters run, from
// applySavedSkinState or enterSkinMode. The layout must already be set, as the panel size is
// derived from it.
void TTidemarkForm::restoreSkinSettings() {
    skinStayOnTop = savedSkinState.stayOnTop;
    skinSize = savedSkinState.skinSize;
    skinTransparency = savedSkinState.transparency;
    // The screen may be smaller than at the last run: the skin window must land on it.
    const QSize panel =
        skinPanelSize(skinSize, viewType == 2, QSize(layout.listAreaWidth, layout.listAreaHeight));
    skinPosition =
        keptOnScreen(QRect(QPoint(savedSkinState.left, savedSkinState.top), panel), skinScreen());
}

// restoreSkinMode calls this before skin mode is on, so the setters only update fields and check
// marks; enterSkinMode then applies the values to the window.
void TTidemarkForm::applySavedSkinState() {
    setSkinStayOnTop(skinStayOnTop);
    setSkinSize(skinSize);
    setSkinTransparency(skinTransparency);
}
