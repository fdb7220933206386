// SPDX-License-Identifier: GPL-3.0-or-later
#include "work_safeguard.h"

#include "command_registry.h"
#include "day_document.h"
#include "day_file_commands.h"
#include "day_recovery.h"
#include "day_views.h"
#include "recovery_offer.h"
#include "session_manager_answer.h"
#include "skin_mode_controller.h"
#include "tidemark_application.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace {
// Settings changes come in bursts (a view switch sets several); one write after them.
constexpr int kSettingsWriteDelayMs = 500;
} // namespace

// Connects the program's change and ending signals to two savers: a delayed settings write and a
// recovery copy of the day. Changes restart a single timer, while an immediate ending skips it and
// writes directly. The write function is copied, but the objects that the two structs refer to are
// used long after the constructor returns, so they must outlive this object. The settings
// connections are made first.
WorkSafeguard::WorkSafeguard(TidemarkApplication& application, const Day& day,
                             const Settings& settings, QObject* parent)
    : QObject(parent), m_writeSettings(settings.write) {
    writeSettingsWhenChanged(application, day, settings);
    keepUnsavedDay(application, day);
}

void WorkSafeguard::writeSettingsWhenChanged(TidemarkApplication& application, const Day& day,
                                             const Settings& settings) {
    m_settingsWrite = new QTimer(this);
    m_settingsWrite->setSingleShot(true);
    m_settingsWrite->setInterval(kSettingsWriteDelayMs);
    connect(m_settingsWrite, &QTimer::timeout, this, [this] { m_writeSettings(); });
    connect(&settings.views, &DayViews::optionsChanged, this, &WorkSafeguard::writeSettingsSoon);
    connect(&settings.views, &DayViews::viewShown, this, &WorkSafeguard::writeSettingsSoon);
    connect(&day.fileCommands, &DayFileCommands::fileUsed, this, &WorkSafeguard::writeSettingsSoon);
    connect(&settings.skinMode, &SkinModeController::activeChanged, this,
            &WorkSafeguard::writeSettingsSoon);
    // The alarm, language and week settings change only through these commands (and their
    // dialogs, which have closed when these connections run); a command that changed nothing
    // leaves the file alone (EnvironmentFile::write compares).
    QList<QAction*> settingsCommands = settings.commands.menu("languageMenu")->actions();
    // The actions are looked up by these names, so renaming one in the registry means renaming it
    // here.
    for (const char* name : {"soundAlarmAction", "popupAlarmAction", "alarmSettingsAction",
                             "weekAutoOpenAction", "weekScheduleDialogAction"})
        settingsCommands.append(settings.commands.action(name));
    for (QAction* command : settingsCommands)
        connect(command, &QAction::triggered, this, &WorkSafeguard::writeSettingsSoon);
    connect(&application, &TidemarkApplication::settingsChanged, this,
            &WorkSafeguard::writeSettingsSoon);
    // Written directly, since the program may be gone before the timer fires.
    connect(&application, &TidemarkApplication::endingAtOnce, this, [this] { m_writeSettings(); });
}

void WorkSafeguard::keepUnsavedDay(TidemarkApplication& application, const Day& day) {
    const TidemarkServices& services = application.services();
    // Tests and benchmarks give no folder: their days leave no copy behind.
    if (services.recoveryFolder.isEmpty())
        return;
    auto* recovery =
        new DayRecovery(day.document, day.session, *services.clock, services.recoveryFolder, this);
    offerLeftRecoveryCopy(*recovery, day.document, day.fileCommands, *services.prompter,
                          *services.clock);
    // The two endings differ: one that comes at once writes the copy, and an ordinary exit drops
    // it because it is no longer needed.
    connect(&application, &TidemarkApplication::endingAtOnce, recovery, &DayRecovery::writeNow);
    connect(&application, &TidemarkApplication::endingByExit, recovery, &DayRecovery::dropCopy);
    // The callbacks keep pointers to the document and the file commands, not to `day`, which may
    // be gone once the constructor returns.
    new SessionManagerAnswer(
        {[fileCommands = &day.fileCommands] { return fileCommands->askSaveChanges(); },
         [recovery] { recovery->writeNow(); },
         [document = &day.document] { return document->filePath(); }},
        this);
}

void WorkSafeguard::writeSettingsSoon() {
    // Starting a running timer restarts it: changes at 0, 200 and 400 ms give one write at 900 ms.
    m_settingsWrite->start();
}
