// How long the tick that fires an alarm takes until its pop-up is mapped and exposed, with a
// built-in sound, a good sound file and a file that does not play: loading a sound must not
// delay the pop-up. On an X server (QT_QPA_PLATFORM=xcb) the wait ends when the server has
// mapped the window. Runs with or without a sound server (without one every sound fails
// later).
#include "alarm_engine.h"
#include "alarm_popup.h"
#include "alarm_settings.h"
#include "qt_alarm_windows.h"
#include "qt_sound_out.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

enum SoundKind { BuiltIn, GoodFile, BadFile };

bool popupExposed(const QtAlarmWindows& windows) {
    const AlarmPopup* popup = windows.popup();
    return popup && popup->isVisible() && popup->windowHandle() &&
           popup->windowHandle()->isExposed();
}

void BM_AlarmTickToPopupMapped(benchmark::State& state) {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("bell.wav"));
    QFile::copy(QStringLiteral(":/sounds/AlarmBell.wav"), good);
    const QString bad = dir.filePath(QStringLiteral("notsound.wav"));
    QFile badFile(bad);
    if (!badFile.open(QIODevice::WriteOnly))
        state.SkipWithError("no temporary file");
    badFile.write(QByteArray("not a sound\n").repeated(100));
    badFile.close();

    AlarmSettings config(4);
    config.setAlarmTypes(AlarmSettings::SoundAlarm | AlarmSettings::PopupAlarm);
    config.setPointEnabled(0, true);
    config.setLeadMinutes(0, 0);
    config.setSoundName(0, QStringLiteral("Chime_2"));
    const auto kind = SoundKind(state.range(0));
    config.setSoundSource(0, kind == BuiltIn ? 0 : 1);
    config.setSoundFile(0, kind == GoodFile ? good : bad);
    ScheduleFrame item;
    item.setName(QStringLiteral("仕事"));
    item.setStart(ScheduleTime(9, 0, 0));
    item.setDuration(ScheduleTime(1, 0, 0));

    QtSoundOut sound;
    QtAlarmWindows windows;
    AlarmEngine alarm;
    alarm.setSoundOut(&sound);
    alarm.setWindows(&windows);
    alarm.setConfig(&config);
    alarm.applyAlarmTypes();
    const QDateTime firstDay(QDate(2026, 12, 14), QTime(9, 59, 59), Qt::UTC);
    int day = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // One day later each time: another occurrence of the item, whose end has not fired.
        const QDateTime beforeEnd = firstDay.addDays(day++);
        alarm.check(beforeEnd);
        alarm.watch(&item);
        if (windows.popup())
            windows.popup()->hide();
        // The server has unmapped it before the next tick shows it again.
        QDeadlineTimer unmapped(5000);
        while (popupExposed(windows) && !unmapped.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        state.ResumeTiming();
        alarm.check(beforeEnd.addSecs(1)); // the tick at 10:00:00
        if (!windows.popup() || !windows.popup()->isVisible()) {
            state.SkipWithError("no pop-up on the tick that fired");
            break;
        }
        QDeadlineTimer deadline(5000);
        while (!popupExposed(windows) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        state.PauseTiming();
        sound.stop();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AlarmTickToPopupMapped)
    ->ArgName("sound")
    ->Arg(BuiltIn)
    ->Arg(GoodFile)
    ->Arg(BadFile)
    ->Unit(benchmark::kMillisecond);

} // namespace
