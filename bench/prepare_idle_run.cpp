// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what one idle run of the real program starts from: a settings file that reopens
// the given view ("remember the view" on) and the file to open, a day of FRAMES items (13
// unless given; a file holds at most 255, a day reads the first 50) or, with "week", a week
// schedule of seven such days. "seconds" shows the seconds on the side panel's clock;
// "english" the English interface, with item names in ASCII.
//   tdmk_prepare_idle_run ENV_FILE FILE list|pie|timeline|skin [FRAMES] [seconds] [week]
//                         [english]
#include "alarm_settings.h"
#include "bench_files.h"
#include "environment_file.h"
#include "interface_language.h"
#include "week_schedule.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s ENV_FILE FILE list|pie|timeline|skin [FRAMES] [seconds] [week] "
                     "[english]\n",
                     argv[0]);
        return 2;
    }
    const QString view = QString::fromLocal8Bit(argv[3]);
    const QStringList views{QStringLiteral("list"), QStringLiteral("pie"),
                            QStringLiteral("timeline"), QStringLiteral("skin")};
    if (!views.contains(view)) {
        std::fprintf(stderr, "unknown view %s\n", argv[3]);
        return 2;
    }
    int frames = 13;
    bool seconds = false;
    bool week = false;
    bool english = false;
    for (int i = 4; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        bool number = false;
        const int value = arg.toInt(&number);
        if (number && value >= 1 && value <= 255)
            frames = value;
        else if (arg == QLatin1String("seconds"))
            seconds = true;
        else if (arg == QLatin1String("week"))
            week = true;
        else if (arg == QLatin1String("english"))
            english = true;
        else {
            std::fprintf(stderr, "unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    EnvironmentSettings settings;
    settings.language = quint8(english ? kLanguageEnglish : kLanguageJapanese);
    settings.timeMarkOn = true;
    settings.clockSeconds = seconds;
    settings.startWithLastView = true;
    // Skin mode shows the pie.
    settings.lastViewType = quint8(view == views[2] ? 2 : view == views[0] ? 0 : 1);
    settings.skinState.skinMode = view == views[3];
    settings.skinState.stayOnTop = true;
    settings.skinState.skinSize = 2;
    settings.skinState.transparency = 1;

    AlarmSettings alarmSettings(4);
    WeekSchedule weekSchedule;
    EnvironmentFile env(alarmSettings, weekSchedule);
    env.setSettings(settings);
    if (!env.write(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    const QString file = QString::fromLocal8Bit(argv[2]);
    const BenchNames names = english ? BenchNames::Ascii : BenchNames::Japanese;
    if (!(week ? writeBenchWeek(file, frames, names) : writeBenchDay(file, frames, names))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
