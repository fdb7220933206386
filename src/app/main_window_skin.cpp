// The window's side of skin mode: the controls and the work it hands the controller, and
// the tick following the mode.

#include "day_views.h"
#include "main_window.h"
#include "skin_mode_controller.h"

void MainWindow::setupSkinMode() {
    SkinWindowParts parts;
    parts.window = this;
    parts.mainPanel = mainPanel;
    parts.viewPanel = viewPanel;
    parts.otherPanels = {viewButtonPanel, editButtonPanel, titlePanel,
                         weekPanel,       schedulingBar,   sidePanelArea};
    parts.enterButton = enterSkinButton;
    parts.leaveButton = leaveSkinButton;
    parts.clockLabel = skinClockLabel;
    parts.toggleAction = commands.action("skinModeAction");
    parts.menuCommands = {commands.action("oneHourScaleAction"), commands.action("stopSoundAction"),
                          commands.action("alarmSettingsAction"), commands.action("quitAction")};
    parts.shownGraph = [this] { return m_views->shownGraph(); };
    parts.rebuildGraph = [this](int timeMarkSize) { return m_views->rebuildGraph(timeMarkSize); };
    parts.applyNormalLayout = [this] { applyLayout(); };
    parts.normalViewPanelSize = [this] {
        return QSize(layout.listAreaWidth, layout.listAreaHeight);
    };
    parts.screen = [this] { return screenGeometry(); };
    m_skinMode = new SkinModeController(std::move(parts), this);
    // Entering: the clock shows the time at once, and the tick wakes every second from now.
    connect(m_skinMode, &SkinModeController::activeChanged, this, [this](bool active) {
        if (active)
            onTimerTick();
    });
}
