// SPDX-License-Identifier: GPL-3.0-or-later
// The application on its own, without a window: the alarms follow the day and the clock
// they are fed, and sleep and resume reach them.
#include "main_window_fixture.h"

#include "alarm_commands.h"
#include "test_language.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Items one after another from 09:00, each named and lasting as many minutes as given.
DayPlan dayOf(std::initializer_list<std::pair<const char16_t*, int>> items) {
    DayPlan plan;
    int start = 9 * 60;
    for (const auto& [name, minutes] : items) {
        plan.append(namedFrame(name, ScheduleTime(quint8(start / 60), quint8(start % 60), 0),
                               ScheduleTime(0, quint8(minutes), 0)));
        start += minutes;
    }
    return plan;
}

// The application alone on the fixture's scripted services, its alarms ringing 5 minutes
// before each end and told by notifications; the clock starts at 09:00.
struct ApplicationRig {
    MainWindowFixture f;
    TidemarkApplication* application = nullptr;

    ApplicationRig() {
        f.application = std::make_unique<TidemarkApplication>(f.services());
        application = f.application.get();
        setFiveMinuteAlarms(application->alarmSettings(), AlarmSettings::ByNotification);
        application->alarmCommands().applyAlarmTypes();
        application->completeStartUp();
    }

    // One tick with the item of `day` that runs now.
    void follow(const DayPlan& day) {
        const QDateTime now = f.clock.now();
        application->followTime(now, day, day.frameAt(ScheduleTime::fromTime(now.time())));
    }
    void followUntil(const DayPlan& day, const QTime& until) {
        while (f.clock.now().time() < until) {
            f.clock.advanceSeconds(1);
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
        QCOMPARE(rig.f.sound.played.size(), 1);
        QCOMPARE(rig.f.notifier.shown.size(), 1);
        QVERIFY(rig.f.notifier.shown[0].summary.contains(u"仕事"_qs));
        QVERIFY(rig.f.notifier.shown[0].body.contains(u"休憩"_qs));

        const DayPlan edited = dayOf({{u"会議", 20}, {u"昼食", 40}});
        rig.application->rearmAlarms();
        rig.followUntil(edited, QTime(9, 15));
        QCOMPARE(rig.f.notifier.shown.size(), 2);
        QVERIFY(rig.f.notifier.shown[1].summary.contains(u"会議"_qs));
        QVERIFY(rig.f.notifier.shown[1].body.contains(u"昼食"_qs));
        QCOMPARE(rig.application->alarm().watchedItem().name(), u"会議"_qs);
    }

    // Woken, the application asks for the clock at once; what the tick then finds missed is
    // told as missed during the sleep, from the day that tick fed.
    void resumeAsksForTheClockWhileStillCountingAsAsleep() {
        ApplicationRig rig;
        const DayPlan work = dayOf({{u"仕事", 10}, {u"休憩", 50}, {u"会議", 30}});
        rig.followUntil(work, QTime(9, 1));
        rig.f.sound.playBuiltIn(QStringLiteral("Chime_1"));
        rig.f.sleepWatcher.goToSleep();
        QVERIFY(!rig.f.sound.isPlaying());

        QSignalSpy resumed(rig.application, &TidemarkApplication::resumedFromSleep);
        connect(rig.application, &TidemarkApplication::resumedFromSleep, this,
                [&] { rig.follow(work); });
        rig.f.clock.setTime(QTime(10, 27, 30));
        rig.f.sleepWatcher.resume();
        QCOMPARE(resumed.size(), 1);
        const ScriptedNotifier::Shown& summary = rig.f.notifier.shown.constLast();
        QCOMPARE(summary.summary, u"Alarms missed during sleep"_qs);
        QVERIFY(summary.body.contains(u"仕事"_qs) && summary.body.contains(u"休憩"_qs));

        // A jump of the clock while awake is told as such: the next morning's 仕事 point.
        rig.f.clock.set(QDateTime(QDate(2026, 12, 17), QTime(9, 57)));
        rig.follow(work);
        QCOMPARE(rig.f.notifier.shown.constLast().summary, u"Missed alarms"_qs);
        QVERIFY(rig.f.notifier.shown.constLast().body.contains(u"仕事"_qs));
    }
};

QTEST_MAIN(TidemarkApplicationTest)
#include "tidemark_application_test.moc"
