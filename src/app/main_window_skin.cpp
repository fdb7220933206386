// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of skin mode: the controls and the work it hands the controller, and
// the tick following the mode.

#include "day_views.h"
#include "main_window.h"
#include "prompter.h"
#include "skin_mode_controller.h"
#include "window_translucency.h"

void MainWindow::setupSkinMode() {
    SkinWindowParts parts;
    parts.window = this;
    parts.mainPanel = m_mainPanel;
    parts.viewPanel = m_viewPanel;
    parts.otherPanels = {m_viewButtonPanel, m_editButtonPanel, m_titlePanel,
                         m_weekPanel,       m_schedulingBar,   m_sidePanelArea};
    parts.enterButton = m_enterSkinButton;
    parts.leaveButton = m_leaveSkinButton;
    parts.clockLabel = m_skinClockLabel;
    parts.toggleAction = m_commands.action("skinModeAction");
    parts.menuCommands = {
        m_commands.action("oneHourScaleAction"), m_commands.action("stopSoundAction"),
        m_commands.action("alarmSettingsAction"), m_commands.action("quitAction")};
    parts.shownGraph = [this] { return m_views->shownGraph(); };
    parts.rebuildGraph = [this](int timeMarkSize) { return m_views->rebuildGraph(timeMarkSize); };
    parts.applyNormalLayout = [this] { applyLayout(); };
    parts.normalViewPanelSize = [this] {
        return QSize(m_layout.listAreaWidth, m_layout.listAreaHeight);
    };
    parts.screen = [this] { return screenGeometry(); };
    parts.translucency =
        m_services.translucency ? m_services.translucency : std::function(windowTranslucency);
    m_skinMode = new SkinModeController(std::move(parts), this);
    // Told after the skin window has shown.
    connect(
        m_skinMode, &SkinModeController::desktopLimitsMet, this,
        [this](const QString& text) {
            m_services.prompter->inform(QStringLiteral("Tidemark"), text, PromptIcon::Information);
        },
        Qt::QueuedConnection);
    // Entering: the clock shows the time at once, and the tick wakes every second from now.
    connect(m_skinMode, &SkinModeController::activeChanged, this, [this](bool active) {
        if (active)
            onTimerTick();
    });
}
