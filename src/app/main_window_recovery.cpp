// SPDX-License-Identifier: GPL-3.0-or-later
// The day's recovery copy, the settings written when they change, and the answers to the
// session: what keeps the user's work when the program does not end by its own Exit.

#include "day_recovery.h"
#include "day_views.h"
#include "main_window.h"
#include "recovery_offer.h"
#include "session_manager_answer.h"
#include "skin_mode_controller.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace {
// Settings changes come in bursts (a view switch sets several); one write after them.
constexpr int kSettingsWriteDelayMs = 500;
} // namespace

void MainWindow::keepWorkSafe() {
    auto* settingsWrite = new QTimer(this);
    settingsWrite->setSingleShot(true);
    settingsWrite->setInterval(kSettingsWriteDelayMs);
    connect(settingsWrite, &QTimer::timeout, this, &MainWindow::writeEnvironment);
    const auto writeSettingsSoon = [settingsWrite] { settingsWrite->start(); };
    connect(m_views, &DayViews::optionsChanged, settingsWrite, writeSettingsSoon);
    connect(m_views, &DayViews::viewShown, settingsWrite, writeSettingsSoon);
    connect(&m_fileCommands, &DayFileCommands::fileUsed, settingsWrite, writeSettingsSoon);
    connect(m_skinMode, &SkinModeController::activeChanged, settingsWrite, writeSettingsSoon);
    // The alarm, language and week settings change only through these commands (and their
    // dialogs, which have closed when these connections run); a command that changed nothing
    // leaves the file alone (EnvironmentFile::write compares).
    QList<QAction*> settingsCommands = m_commands.menu("languageMenu")->actions();
    for (const char* name : {"soundAlarmAction", "popupAlarmAction", "alarmSettingsAction",
                             "weekAutoOpenAction", "weekScheduleDialogAction"})
        settingsCommands.append(m_commands.action(name));
    for (QAction* command : settingsCommands)
        connect(command, &QAction::triggered, settingsWrite, writeSettingsSoon);
    connect(&m_application, &TidemarkApplication::settingsChanged, settingsWrite,
            writeSettingsSoon);
    connect(&m_application, &TidemarkApplication::endingAtOnce, this,
            &MainWindow::writeEnvironment);

    // Tests and benchmarks give no folder: their days leave no copy behind.
    if (m_services.recoveryFolder.isEmpty())
        return;
    auto* recovery =
        new DayRecovery(m_document, m_session, *m_services.clock, m_services.recoveryFolder, this);
    offerLeftRecoveryCopy(*recovery, m_document, m_fileCommands, *m_services.prompter,
                          *m_services.clock);
    connect(&m_application, &TidemarkApplication::endingAtOnce, recovery, &DayRecovery::writeNow);
    connect(&m_application, &TidemarkApplication::endingByExit, recovery, &DayRecovery::dropCopy);
    new SessionManagerAnswer({[this] { return m_fileCommands.askSaveChanges(); },
                              [recovery] { recovery->writeNow(); },
                              [this] { return m_document.filePath(); }},
                             this);
}
