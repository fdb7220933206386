// SPDX-License-Identifier: GPL-3.0-or-later
// The environment file: read once at start-up, written when it changes and at shutdown.

#include "day_views.h"
#include "environment_file.h"
#include "interface_language.h"
#include "main_window.h"
#include "recent_files_menu.h"
#include "skin_mode_controller.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString MainWindow::environmentPath() const {
    return m_services.environmentPath.isEmpty() ? EnvironmentFile::environmentPath()
                                                : m_services.environmentPath;
}

void MainWindow::applyStoredLanguage() {
    // The language chosen last; at first start (or without usable settings) the one in
    // effect, which the program took from the desktop.
    // Read into scratch copies: the other settings are applied later, by readEnvironment.
    AlarmSettings alarms;
    WeekSchedule week;
    EnvironmentFile env(alarms, week, nullptr);
    const QString path = environmentPath();
    if (QFileInfo::exists(path)) {
        env.read(path);
        if (env.readReport().kept(EnvironmentReadReport::WindowSettings))
            setUiLanguage(env.settings().language);
    }
    // The window is built in this language from here on: the change the switch posted to it
    // would only translate it a second time.
    QCoreApplication::removePostedEvents(this, QEvent::LanguageChange);
}

void MainWindow::readEnvironment() {
    // A first start, or a file whose alarms were lost: alarms that are ready to be switched on.
    m_application.alarmSettings().copyFrom(AlarmSettings::firstStart());
    const QString path = environmentPath();
    if (!QFileInfo::exists(path)) {
        applyAlarmSettings();
        return;
    }
    EnvironmentFile env(m_application.alarmSettings(), m_week.schedule(), m_services.prompter);
    env.read(path);
    // A damaged file gives what it still holds; the parts it lost keep their defaults.
    if (!env.readReport().kept(EnvironmentReadReport::WindowSettings)) {
        applyAlarmSettings();
        return;
    }
    const EnvironmentSettings& settings = env.settings();
    ViewOptions options;
    options.clock24H = settings.clock24H;
    options.clockSeconds = settings.clockSeconds;
    options.timeMarkOn = settings.timeMarkOn;
    options.oneHourScale = settings.oneHourScale;
    options.startWithLastView = settings.startWithLastView;
    m_views->setOptions(options);
    m_views->setLastView(viewTypeFromStored(settings.lastViewType));
    m_skinMode->setSavedState(settings.skinState);
    for (auto it = settings.recentFiles.crbegin(); it != settings.recentFiles.crend(); ++it)
        m_recentFiles->add(*it);
    m_weekPanel->showAutoOpen();
    applyAlarmSettings();
}

void MainWindow::writeEnvironment() {
    EnvironmentFile env(m_application.alarmSettings(), m_week.schedule(), m_services.prompter);
    EnvironmentSettings settings;
    settings.language = quint8(uiLanguage());
    const ViewOptions& options = m_views->options();
    settings.clock24H = options.clock24H;
    settings.clockSeconds = options.clockSeconds;
    settings.timeMarkOn = options.timeMarkOn;
    settings.oneHourScale = options.oneHourScale;
    settings.startWithLastView = options.startWithLastView;
    settings.lastViewType = quint8(m_views->viewType());
    settings.skinState = m_skinMode->state();
    QStringList newestFirst = m_recentFiles->paths();
    std::reverse(newestFirst.begin(), newestFirst.end());
    // What is open is what the next start reopens, though another file was listed after it
    // (a week shown again from the View menu, a week's day saved under another name).
    if (const QString inUse = m_fileCommands.fileInUse(); !inUse.isEmpty()) {
        const QString path = QDir::cleanPath(QFileInfo(inUse).absoluteFilePath());
        newestFirst.removeAll(path);
        newestFirst.prepend(path);
        while (newestFirst.size() > m_recentFiles->recentCapacity())
            newestFirst.removeLast();
    }
    settings.recentFiles = newestFirst;
    env.setSettings(settings);
    env.write(environmentPath());
}
