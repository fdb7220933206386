// The application on its own, without a window: the alarms follow the day and the clock
// they are fed, and sleep and resume reach them.
#include "tidemark_application.h"

#include "alarm_commands.h"
#include "day_plan.h"
#include "fake_clock.h"
#include "recording_sound_out.h"
#include "scripted_file_dialogs.h"
#include "scripted_notifier.h"
#include "scripted_prompter.h"
#include "scripted_sleep_watcher.h"
#include "test_language.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Items from 09:00 of `minutes` each, named as given.
DayPlan dayOf(std::initializer_list<std::pair<const char16_t*, int>> items) {
    DayPlan plan;
    int start = 9 * 60;
    for (const auto& [name, minutes] : items) {
        ScheduleFrame frame;
        frame.setName(QString::fromUtf16(name));
        frame.setStart(ScheduleTime(quint8(start / 60), quint8(start % 60), 0));
        frame.setDuration(ScheduleTime(0, quint8(minutes), 0));
        plan.append(frame);
        start += minutes;
    }
    return plan;
}

// The application on scripted services, its alarms ringing 5 minutes before each end and
// told by notifications; the clock starts at 09:00.
struct ApplicationRig {
    FakeClock clock;
    RecordingSoundOut sound;
    ScriptedNotifier notifier;
    ScriptedSleepWatcher sleepWatcher;
    ScriptedPrompter prompter;
    ScriptedFileDialogs fileDialogs;
    std::unique_ptr<TidemarkApplication> application;

    ApplicationRig() {
        TidemarkServices services;
        services.prompter = &prompter;
        services.fileDialogs = &fileDialogs;
        services.clock = &clock;
        services.sound = &sound;
        services.notifier = &notifier;
        services.sleepWatcher = &sleepWatcher;
        services.trayAvailable = [] { return false; };
        application = std::make_unique<TidemarkApplication>(services);
        AlarmSettings& settings = application->alarmSettings();
        settings.setAlarmTypes(AlarmSettings::SoundAlarm | AlarmSettings::PopupAlarm);
        settings.setPointCount(4);
        settings.setPointEnabledMask(0b10);
        settings.setLeadMinutes(1, 5);
        settings.setSoundName(1, QStringLiteral("Chime_2"));
        settings.setDelivery(AlarmSettings::ByNotification);
        application->alarmCommands().applyAlarmTypes();
        application->completeStartUp();
    }

    // One tick with the item of `day` that runs now.
    void follow(const DayPlan& day) {
        const QDateTime now = clock.now();
        application->followTime(now, day, day.frameAt(ScheduleTime::fromTime(now.time())));
    }
    void followUntil(const DayPlan& day, const QTime& until) {
        while (clock.now().time() < until) {
            clock.advanceSeconds(1);
            follow(day);
        }
    }
};

} // namespace

class TidemarkApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void init() { useLanguage(kLanguageEnglish); }

    // The alarm tells the next item of the day fed with the tick that rang it, and a day fed
    // after rearmAlarms replaces the one before.
    void alarmsTellTheDayTheyAreFed() {
        ApplicationRig rig;
        const DayPlan work = dayOf({{u"仕事", 10}, {u"休憩", 50}});
        rig.follow(work);
        rig.followUntil(work, QTime(9, 5));
        QCOMPARE(rig.sound.played.size(), 1);
        QCOMPARE(rig.notifier.shown.size(), 1);
        QVERIFY(rig.notifier.shown[0].summary.contains(u"仕事"_qs));
        QVERIFY(rig.notifier.shown[0].body.contains(u"休憩"_qs));

        const DayPlan edited = dayOf({{u"会議", 20}, {u"昼食", 40}});
        rig.application->rearmAlarms();
        rig.followUntil(edited, QTime(9, 15));
        QCOMPARE(rig.notifier.shown.size(), 2);
        QVERIFY(rig.notifier.shown[1].summary.contains(u"会議"_qs));
        QVERIFY(rig.notifier.shown[1].body.contains(u"昼食"_qs));
        QCOMPARE(rig.application->alarm().watchedItem().name(), u"会議"_qs);
    }

    // Woken, the application asks for the clock at once; what the tick then finds missed is
    // told as missed during the sleep, from the day that tick fed.
    void resumeAsksForTheClockWhileStillCountingAsAsleep() {
        ApplicationRig rig;
        const DayPlan work = dayOf({{u"仕事", 10}, {u"休憩", 50}, {u"会議", 30}});
        rig.followUntil(work, QTime(9, 1));
        rig.sound.playBuiltIn(QStringLiteral("Chime_1"));
        rig.sleepWatcher.goToSleep();
        QVERIFY(!rig.sound.isPlaying());

        QSignalSpy resumed(rig.application.get(), &TidemarkApplication::resumedFromSleep);
        connect(rig.application.get(), &TidemarkApplication::resumedFromSleep, this,
                [&] { rig.follow(work); });
        rig.clock.setTime(QTime(10, 27, 30));
        rig.sleepWatcher.resume();
        QCOMPARE(resumed.size(), 1);
        const ScriptedNotifier::Shown& summary = rig.notifier.shown.constLast();
        QCOMPARE(summary.summary, u"Alarms missed during sleep"_qs);
        QVERIFY(summary.body.contains(u"仕事"_qs) && summary.body.contains(u"休憩"_qs));

        // A jump of the clock while awake is told as such: the next morning's 仕事 point.
        rig.clock.set(QDateTime(QDate(2026, 12, 17), QTime(9, 57)));
        rig.follow(work);
        QCOMPARE(rig.notifier.shown.constLast().summary, u"Missed alarms"_qs);
        QVERIFY(rig.notifier.shown.constLast().body.contains(u"仕事"_qs));
    }
};

QTEST_MAIN(TidemarkApplicationTest)
#include "tidemark_application_test.moc"
