// Writes what one idle run of the real program starts from: a settings file that reopens
// the given view ("remember the view" on) and a full day to open.
//   tdmk_prepare_idle_run ENV_FILE DAY_FILE list|pie|timeline|skin
#include "alarm_settings.h"
#include "bench_plan.h"
#include "environment_file.h"
#include "schedule_file.h"
#include "week_schedule.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ENV_FILE DAY_FILE list|pie|timeline|skin\n", argv[0]);
        return 2;
    }
    const QString view = QString::fromLocal8Bit(argv[3]);
    const QStringList views{QStringLiteral("list"), QStringLiteral("pie"),
                            QStringLiteral("timeline"), QStringLiteral("skin")};
    if (!views.contains(view)) {
        std::fprintf(stderr, "unknown view %s\n", argv[3]);
        return 2;
    }
    EnvironmentSettings settings;
    settings.timeMarkOn = true;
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
    ScheduleFile day;
    day.setPath(QString::fromLocal8Bit(argv[2]));
    day.setTitle(QStringLiteral("平日"));
    day.setSaveFlags(0);
    if (day.write(benchPlan(13)) != 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
