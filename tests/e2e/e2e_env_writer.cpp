// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a Tidemark environment file for the end-to-end journeys, so a journey can start
// the program with the alarm types, alarm points and recent files it needs.
//
//   e2e_env_writer OUT [--popup] [--sound] [--alarm LEAD]... [--notification]
//                      [--snooze MIN] [--keep-in-tray] [--english] [--recent PATH]...
//                      [--last-view N] [--skin LEFT TOP]
//
// Each --alarm adds an enabled alarm point LEAD minutes before an item's end, playing the
// first built-in sound. --keep-in-tray sets "keep running in the tray", --english the interface
// language. Recent files are given newest first. --skin stores skin mode as on (size M1, opaque, on
// top) with the skin window's top-left corner at LEFT, TOP.

#include "alarm_settings.h"
#include "built_in_alarm_sounds.h"
#include "environment_file.h"
#include "interface_language.h"
#include "week_schedule.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args.isEmpty() || args.first().startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr,
                     "usage: e2e_env_writer OUT [--popup] [--sound] [--alarm LEAD]... "
                     "[--notification] [--both] [--snooze MIN] [--keep-in-tray] [--english] "
                     "[--recent PATH]... [--last-view N] "
                     "[--skin LEFT TOP]\n");
        return 2;
    }
    const QString out = args.takeFirst();

    AlarmSettings alarmSettings(4);
    WeekSchedule weekSchedule;
    EnvironmentSettings settings;
    settings.timeMarkOn = true;
    qint32 types = 0;
    int points = 0;
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--popup")) {
            types |= AlarmSettings::PopupAlarm;
        } else if (option == QLatin1String("--sound")) {
            types |= AlarmSettings::SoundAlarm;
        } else if (option == QLatin1String("--alarm") && !args.isEmpty() &&
                   points < alarmSettings.pointCount()) {
            alarmSettings.setLeadMinutes(points, args.takeFirst().toInt());
            alarmSettings.setSoundName(points, QString::fromUtf16(BuiltInAlarmSounds[0].name));
            alarmSettings.setPointEnabled(points, true);
            ++points;
        } else if (option == QLatin1String("--notification")) {
            alarmSettings.setDelivery(AlarmSettings::ByNotification);
        } else if (option == QLatin1String("--both")) {
            alarmSettings.setDelivery(AlarmSettings::ByBoth);
        } else if (option == QLatin1String("--english")) {
            settings.language = quint8(kLanguageEnglish);
        } else if (option == QLatin1String("--keep-in-tray")) {
            alarmSettings.setKeepRunningInTray(true);
        } else if (option == QLatin1String("--snooze") && !args.isEmpty()) {
            alarmSettings.setSnoozeMinutes(args.takeFirst().toInt());
        } else if (option == QLatin1String("--recent") && !args.isEmpty()) {
            settings.recentFiles.append(args.takeFirst());
        } else if (option == QLatin1String("--last-view") && !args.isEmpty()) {
            settings.startWithLastView = true;
            settings.lastViewType = quint8(args.takeFirst().toInt());
        } else if (option == QLatin1String("--skin") && args.size() >= 2) {
            settings.skinState.skinMode = true;
            settings.skinState.stayOnTop = true;
            settings.skinState.skinSize = 2;
            settings.skinState.transparency = 0;
            settings.skinState.left = args.takeFirst().toInt();
            settings.skinState.top = args.takeFirst().toInt();
        } else {
            std::fprintf(stderr, "e2e_env_writer: bad option %s\n", qPrintable(option));
            return 2;
        }
    }
    alarmSettings.setAlarmTypes(types);

    EnvironmentFile env(alarmSettings, weekSchedule);
    env.setSettings(settings);
    if (!env.write(out)) {
        std::fprintf(stderr, "e2e_env_writer: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
