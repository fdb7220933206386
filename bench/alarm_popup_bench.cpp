// SPDX-License-Identifier: GPL-3.0-or-later
// How long the tick that fires an alarm takes until its pop-up is mapped and exposed, with a
// built-in sound, a good sound file and a file that does not play: loading a sound must not
// delay the pop-up. The program's own sound output is used, so the first alarm of a run
// also loads the sound module (BM_FirstAlarmTickToPopupMapped, once per process, first).
// On an X server (QT_QPA_PLATFORM=xcb) the wait ends when the server has mapped the window.
// Runs with or without a sound server (without one every sound fails later).
#include "alarm_engine.h"
#include "alarm_popup.h"
#include "alarm_settings.h"
#include "loading_sound_out.h"
#include "qt_alarm_windows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <functional>

#include <benchmark/benchmark.h>

namespace {

enum SoundKind { BuiltIn, GoodFile, BadFile };

bool popupExposed(const QtAlarmWindows& windows) {
    const AlarmPopup* popup = windows.popup();
    return popup && popup->isVisible() && popup->windowHandle() &&
           popup->windowHandle()->isExposed();
}

void waitFor(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// An alarm at the end of an item, with pop-up and sound, on the program's sound output.
class PopupRig {
public:
    explicit PopupRig(SoundKind kind) : config_(4) {
        const QString good = dir_.filePath(QStringLiteral("bell.wav"));
        QFile::copy(QStringLiteral(":/sounds/AlarmBell.wav"), good);
        const QString bad = dir_.filePath(QStringLiteral("notsound.wav"));
        QFile badFile(bad);
        if (badFile.open(QIODevice::WriteOnly))
            badFile.write(QByteArray("not a sound\n").repeated(100));
        badFile.close();

        config_.setAlarmTypes(AlarmSettings::SoundAlarm | AlarmSettings::PopupAlarm);
        config_.setPointEnabled(0, true);
        config_.setLeadMinutes(0, 0);
        config_.setSoundName(0, QStringLiteral("Chime_2"));
        config_.setSoundSource(0, kind == BuiltIn ? 0 : 1);
        config_.setSoundFile(0, kind == GoodFile ? good : bad);
        item_.setName(QStringLiteral("仕事"));
        item_.setStart(ScheduleTime(9, 0, 0));
        item_.setDuration(ScheduleTime(1, 0, 0));
        alarm_.setSoundOut(&sound_);
        alarm_.setWindows(&windows_);
        alarm_.setConfig(&config_);
        alarm_.applyAlarmTypes();
    }

    // One day later each time: another occurrence of the item, whose end has not fired.
    // The pop-up of the last one is unmapped by the server when this returns.
    void arm() {
        beforeEnd_ = QDateTime(QDate(2026, 12, 14), QTime(9, 59, 59), Qt::UTC).addDays(day_++);
        alarm_.check(beforeEnd_);
        alarm_.watch(&item_);
        if (windows_.popup())
            windows_.popup()->hide();
        waitFor([this] { return !popupExposed(windows_); });
    }

    // The tick at 10:00:00, until the pop-up is exposed; false (the run skipped) when no
    // pop-up came.
    bool fire(benchmark::State& state) {
        alarm_.check(beforeEnd_.addSecs(1));
        if (!windows_.popup() || !windows_.popup()->isVisible()) {
            state.SkipWithError("no pop-up on the tick that fired");
            return false;
        }
        waitFor([this] { return popupExposed(windows_); });
        return true;
    }

    void silence() {
        sound_.stop();
        QCoreApplication::processEvents();
    }

    LoadingSoundOut& sound() { return sound_; }

private:
    QTemporaryDir dir_;
    AlarmSettings config_;
    ScheduleFrame item_;
    LoadingSoundOut sound_;
    QtAlarmWindows windows_;
    AlarmEngine alarm_;
    QDateTime beforeEnd_;
    int day_ = 0;
};

// The run's first alarm: its sound loads the sound module meanwhile. The counter
// module_ms is the time from the tick until the module's output is there: a pop-up time
// below it shows the pop-up did not wait for the module.
void BM_FirstAlarmTickToPopupMapped(benchmark::State& state) {
    // As in the program, a window is up already: the pop-up is not the first window of the
    // process (which would load the platform's window plugins too).
    QWidget mainWindow;
    mainWindow.resize(400, 300);
    mainWindow.show();
    waitFor([&mainWindow] {
        return mainWindow.windowHandle() && mainWindow.windowHandle()->isExposed();
    });
    PopupRig rig(BuiltIn);
    for (auto _ : state) {
        state.PauseTiming();
        if (rig.sound().isLoaded()) {
            state.SkipWithError("the sound module was loaded before the first alarm");
            break;
        }
        rig.arm();
        QElapsedTimer sinceTick;
        state.ResumeTiming();
        sinceTick.start();
        if (!rig.fire(state))
            break;
        state.PauseTiming();
        waitFor([&rig] { return rig.sound().isLoaded(); });
        state.counters["module_ms"] = double(sinceTick.nsecsElapsed()) / 1e6;
        rig.silence();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstAlarmTickToPopupMapped)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AlarmTickToPopupMapped(benchmark::State& state) {
    PopupRig rig(SoundKind(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        rig.arm();
        state.ResumeTiming();
        if (!rig.fire(state))
            break;
        state.PauseTiming();
        rig.silence();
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
