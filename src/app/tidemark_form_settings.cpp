// The environment file: read once at start-up, written once at shutdown.

#include "file_log_on_menu.h"
#include "j_tidemark_env.h"
#include "tidemark_form.h"

#include <algorithm>

#include <QFileInfo>

// Carries the window's options between runs in a file handled by JTidemarkEnv, which is built on
// the form's own alarm and week configurations. Reading stops before any setter runs when the file
// does not exist or read returns non-zero; otherwise the options go through the setters, then the
// week and alarm settings are applied. Both directions share one path, and a non-empty path in
// services wins over the default.
QString TTidemarkForm::environmentPath() const {
    return services.environmentPath.isEmpty() ? JTidemarkEnv::environmentPath()
                                              : services.environmentPath;
}

void TTidemarkForm::readEnvironment() {
    const QString path = environmentPath();
    if (!QFileInfo::exists(path))
        return;
    JTidemarkEnv env(alarmConfig, weekConfig, services.prompter);
    if (env.read(path) != 0)
        return;
    // The stored language is not applied: the window keeps its own.
    const EnvironmentSettings& settings = env.settings();
    setClock24H(settings.clock24H, nullptr);
    setClockSeconds(settings.clockSeconds, nullptr);
    setOneHourScale(settings.oneHourScale);
    setStartWithLastView(settings.startWithLastView);
    lastViewType = settings.lastViewType;
    savedSkinState = settings.skinState;
    setTimeMarkOn(settings.timeMarkOn);
    // Walking from the back undoes the reversal made at writing, so the paths are added in the
    // order paths() gave them.
    for (auto it = settings.recentFiles.crbegin(); it != settings.recentFiles.crend(); ++it)
        recentFiles->add(*it);
    applyWeekSettings();
    applyAlarmSettings();
}

void TTidemarkForm::writeEnvironment() {
    JTidemarkEnv env(alarmConfig, weekConfig, services.prompter);
    EnvironmentSettings settings;
    settings.language = quint8(language);
    settings.clock24H = clock24H;
    settings.clockSeconds = clockSeconds;
    settings.timeMarkOn = timeMarkOn;
    settings.oneHourScale = oneHourScale;
    settings.startWithLastView = startWithLastView;
    settings.lastViewType = quint8(viewType);
    savedSkinState = packSkinState();
    settings.skinState = savedSkinState;
    QStringList newestFirst = recentFiles->paths();
    std::reverse(newestFirst.begin(), newestFirst.end());
    settings.recentFiles = newestFirst;
    env.setSettings(settings);
    env.write(environmentPath());
}
