// SPDX-License-Identifier: GPL-3.0-or-later
// The tick comes just after a whole second: every second while seconds are on screen, else
// at the next moment something shown or an alarm changes. A window that sleeps between
// those moments shows and rings exactly what a window ticked every second does.

#include "main_window_fixture.h"
#include "ticking_label.h"

#include "alarm_popup.h"
#include "alarm_popup_texts.h"
#include "calendar_side_panel.h"
#include "clock_follower.h"
#include "clock_view.h"
#include "current_item_view.h"
#include "list_time_marker.h"
#include "schedule_list.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace {

// Items that start and end off the minute, and a gap from 10:35:10 to 10:36.
DayPlan oddSecondsDay() {
    DayPlan plan;
    plan.clear(false);
    plan.append(namedFrame(u"自由", ScheduleTime(0, 0, 0), ScheduleTime(10, 0, 0)));
    plan.append(namedFrame(u"仕事", ScheduleTime(10, 0, 0), ScheduleTime(0, 20, 45)));
    plan.append(namedFrame(u"休憩", ScheduleTime(10, 20, 45), ScheduleTime(0, 9, 15)));
    plan.append(namedFrame(u"会議", ScheduleTime(10, 30, 0), ScheduleTime(0, 5, 10)));
    plan.append(namedFrame(u"自由", ScheduleTime(10, 36, 0), ScheduleTime(13, 24, 0)));
    return plan;
}

// A whole day of items off the minute: one across midnight, one of a minute, a gap, items a
// few seconds apart and long ones.
DayPlan wholeDayOffTheMinute() {
    DayPlan plan;
    plan.clear(false);
    plan.append(namedFrame(u"夜", ScheduleTime(23, 50, 30), ScheduleTime(0, 20, 0)));
    plan.append(namedFrame(u"睡眠", ScheduleTime(0, 10, 30), ScheduleTime(6, 49, 15)));
    plan.append(namedFrame(u"朝", ScheduleTime(6, 59, 45), ScheduleTime(0, 1, 0)));
    plan.append(namedFrame(u"支度", ScheduleTime(7, 0, 45), ScheduleTime(0, 44, 20)));
    plan.append(namedFrame(u"仕事", ScheduleTime(8, 0, 0), ScheduleTime(3, 59, 59)));
    plan.append(namedFrame(u"昼食", ScheduleTime(12, 0, 10), ScheduleTime(0, 50, 0)));
    plan.append(namedFrame(u"仕事", ScheduleTime(12, 50, 10), ScheduleTime(5, 10, 7)));
    plan.append(namedFrame(u"休憩", ScheduleTime(18, 0, 17), ScheduleTime(0, 2, 31)));
    plan.append(namedFrame(u"自由", ScheduleTime(18, 2, 48), ScheduleTime(5, 47, 42)));
    return plan;
}

// Sound alarms at each item's end and 5 minutes before it.
MainWindow& startWithDay(MainWindowFixture& f, const QTime& time,
                         const DayPlan& plan = oddSecondsDay()) {
    f.clock.setTime(time);
    const QString day = f.writeDay(QStringLiteral("odd.dts"), plan);
    MainWindow& window = f.start();
    AlarmSettings& settings = seam(window).alarmSettings();
    settings.setAlarmTypes(AlarmSettings::SoundAlarm);
    settings.setPointCount(4);
    settings.setPointEnabledMask(0b11);
    settings.setLeadMinutes(0, 0);
    settings.setLeadMinutes(1, 5);
    settings.setSoundName(0, QStringLiteral("Chime_1"));
    settings.setSoundName(1, QStringLiteral("Chime_2"));
    seam(window).applyAlarmSettings();
    seam(window).openScheduleFile(day, false);
    seam(window).tick();
    return window;
}

// Everything the tick changes on screen, and the sounds rung so far.
QStringList shown(MainWindowFixture& f, MainWindow& window) {
    CalendarSidePanel* panel = seam(window).views().calendarSidePanel();
    CurrentItemView* item = panel->currentItemView;
    const ListTimeMarker* dot = seam(window).views().listView()->marker();
    const QString dotShown = dot == nullptr || dot->isHidden()
                                 ? QString()
                                 : QStringLiteral("%1,%2").arg(dot->pos().x()).arg(dot->pos().y());
    return {panel->clock->clockLabel->text(),
            dotShown,
            item->itemNameEdit->text(),
            item->startTimeEdit->text(),
            item->endTimeEdit->text(),
            item->remainingTimeEdit->text(),
            QString::number(seam(window).views().listView()->runningIndex()),
            f.sound.played.join(QLatin1Char(','))};
}

const QTimer* tickTimer(MainWindow& window) {
    return named<QTimer>(window, "tickTimer");
}

// The message of the alarm pop-up on screen, empty without one.
QString shownAlarmMessage() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* popup = qobject_cast<AlarmPopup*>(widget); popup && popup->isVisible())
            return popup->findChild<QLabel*>(QStringLiteral("alarmMessageLabel"))->text();
    return QString();
}

} // namespace

class MainWindowTickTest : public QObject {
    Q_OBJECT
private slots:
    // Start-up and a view switch each follow the clock once: the view shown at the end of
    // the start does not tick on top of the start's own tick.
    void startAndViewSwitchTickOnce() {
        MainWindowFixture f;
        f.clock.setTime(QTime(10, 20, 30));
        MainWindow& window = f.build(f.services());
        QSignalSpy followed(&seam(window).follower(), &ClockFollower::clockFollowed);
        window.initialize();
        QCOMPARE(followed.count(), 1);
        seam(window).views().selectView(ViewType::Pie);
        QCOMPARE(followed.count(), 2);
        seam(window).views().selectView(ViewType::List);
        QCOMPARE(followed.count(), 3);
    }

    void nextTickComesJustAfterTheNextWholeSecond_data() {
        QTest::addColumn<int>("millisecond");
        QTest::newRow("early in the second") << 10;
        QTest::newRow("late in the second") << 990;
    }
    void nextTickComesJustAfterTheNextWholeSecond() {
        QFETCH(int, millisecond);
        MainWindowFixture f;
        f.clock.setTime(QTime(9, 59, 59, millisecond));
        MainWindow& window = f.start();
        const QTimer* timer = tickTimer(window);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        // Due a few milliseconds into 10:00:00, measured from the tick's own reading.
        const int dueIn = 1000 - millisecond;
        QCOMPARE_GE(timer->interval(), dueIn);
        QCOMPARE_LE(timer->interval(), dueIn + 50);
    }

    // In the last item of the day (it ends on the minute), a tick at 10:40:30.400 unless
    // said otherwise.
    void sleepsUntilSomethingShownChanges_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QTime>("tickAt");
        QTest::addColumn<int>("dueIn");
        const QTime midMinute(10, 40, 30, 400);
        QTest::newRow("nothing but the clock's minutes") << "" << midMinute << 29'600;
        // Whole minutes left turn a second after the minute: 13:20 at 10:40:00, 13:19 from
        // 10:40:01.
        QTest::newRow("the countdown's turn") << "" << QTime(10, 40, 0, 400) << 600;
        QTest::newRow("seconds on the clock") << "seconds" << midMinute << 600;
        QTest::newRow("skin mode's clock") << "skin" << midMinute << 600;
        QTest::newRow("a day just opened") << "open" << midMinute << 600;
        QTest::newRow("an item ending at 10:40:45") << "odd end" << midMinute << 14'600;
    }
    void sleepsUntilSomethingShownChanges() {
        QFETCH(QString, setting);
        QFETCH(QTime, tickAt);
        QFETCH(int, dueIn);
        MainWindowFixture f;
        MainWindow& window = startWithDay(f, tickAt.addSecs(-1));
        f.clock.advanceSeconds(1);
        seam(window).tick(); // the alarms' first check of the running item
        if (setting == QLatin1String("seconds")) {
            named<QAction>(window, "clockSecondsAction")->trigger();
        } else if (setting == QLatin1String("skin")) {
            seam(window).views().selectView(ViewType::Pie);
            seam(window).skinMode().enter();
        } else if (setting == QLatin1String("open")) {
            seam(window).openScheduleFile(f.path(QStringLiteral("odd.dts")), false);
        } else if (setting == QLatin1String("odd end")) {
            seam(window).editPlan(
                [](DayPlan& plan) { plan.item(4)->setDuration(ScheduleTime(0, 4, 45)); });
            seam(window).tick();
        }
        QCOMPARE_GE(tickTimer(window)->interval(), dueIn);
        QCOMPARE_LE(tickTimer(window)->interval(), dueIn + 50);
    }

    // The system clock set ahead onto 仕事's 5-minute point (10:15:45), or back to just
    // before it: the window follows in the same second, not at its next minute, and the
    // pop-up says 5 minutes, with seconds shown or not.
    void aSetClockIsFollowedAtOnce_data() {
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<QTime>("before");
        QTest::addColumn<QTime>("setTo");
        QTest::addColumn<QString>("clockShown");
        QTest::newRow("ahead, minutes")
            << false << QTime(10, 10, 30, 400) << QTime(10, 15, 45, 300) << QStringLiteral("10:15");
        QTest::newRow("ahead, seconds") << true << QTime(10, 10, 30, 400) << QTime(10, 15, 45, 300)
                                        << QStringLiteral("10:15:45");
        QTest::newRow("back, minutes")
            << false << QTime(10, 17, 30, 400) << QTime(10, 15, 44, 300) << QStringLiteral("10:15");
        QTest::newRow("back, seconds") << true << QTime(10, 17, 30, 400) << QTime(10, 15, 44, 300)
                                       << QStringLiteral("10:15:44");
    }
    void aSetClockIsFollowedAtOnce() {
        QFETCH(bool, seconds);
        QFETCH(QTime, before);
        QFETCH(QTime, setTo);
        QFETCH(QString, clockShown);
        MainWindowFixture f;
        MainWindow& window = startWithDay(f, before);
        seam(window).alarmSettings().setAlarmTypes(AlarmSettings::SoundAlarm |
                                                   AlarmSettings::PopupAlarm);
        seam(window).applyAlarmSettings();
        if (seconds)
            named<QAction>(window, "clockSecondsAction")->trigger();
        f.clock.advanceSeconds(1);
        seam(window).tick();
        QVERIFY(shownAlarmMessage().isEmpty());

        f.clock.setTime(setTo);
        f.clockChange.clockSet();
        CalendarSidePanel* panel = seam(window).views().calendarSidePanel();
        QVERIFY2(panel->clock->clockLabel->text().contains(clockShown),
                 qPrintable(panel->clock->clockLabel->text()));
        if (setTo.second() != 45) {
            // Back before the point: the next tick comes on the point's second.
            QCOMPARE_LE(tickTimer(window)->interval(), 1000 - setTo.msec() + 50);
            QVERIFY(shownAlarmMessage().isEmpty());
            f.clock.setTime(setTo.addSecs(1));
            seam(window).tick();
        }
        QCOMPARE(shownAlarmMessage(), alarmMessageText(5));
        QCOMPARE(f.sound.played.size(), 1);
    }

    // Over a whole day and across midnight, a window ticked every second (as with seconds
    // shown) and one that sleeps (seconds off) show the same side panel and list dot each
    // second and ring the same alarms.
    void aSleepingDayMatchesTickingEverySecond() {
        MainWindowFixture everySecond;
        MainWindowFixture sleeping;
        const QTime start(0, 0, 0, 400);
        MainWindow& reference = startWithDay(everySecond, start, wholeDayOffTheMinute());
        MainWindow& sleeper = startWithDay(sleeping, start, wholeDayOffTheMinute());
        QCOMPARE(shown(sleeping, sleeper), shown(everySecond, reference));
        QDateTime sleeperDue = sleeping.clock.now().addMSecs(tickTimer(sleeper)->interval());
        for (int second = 1; second <= 24 * 3600 + 60; ++second) {
            everySecond.clock.advanceSeconds(1);
            seam(reference).tick();
            if (everySecond.clock.now() >= sleeperDue.addMSecs(-500)) {
                sleeping.clock.set(everySecond.clock.now());
                seam(sleeper).tick();
                sleeperDue = sleeping.clock.now().addMSecs(tickTimer(sleeper)->interval());
            }
            const QStringList expected = shown(everySecond, reference);
            const QStringList actual = shown(sleeping, sleeper);
            if (actual != expected)
                QFAIL(qPrintable(everySecond.clock.now().toString(Qt::ISODate) + u' ' +
                                 actual.join(u'|') + QStringLiteral(" != ") + expected.join(u'|')));
        }
        // The end and 5-minute alarms of the items, today's and the next day's first.
        QCOMPARE_GE(everySecond.sound.played.size(), 15);
    }

    // One window ticked every second, one only when its timer asks: each second both show
    // the same clock, item, times, countdown and running row, and have rung the same.
    void sleepingShowsAndRingsAsTickingEverySecond() {
        MainWindowFixture everySecond;
        MainWindowFixture sleeping;
        MainWindow& reference = startWithDay(everySecond, QTime(10, 20, 30, 400));
        MainWindow& sleeper = startWithDay(sleeping, QTime(10, 20, 30, 400));
        QCOMPARE(shown(sleeping, sleeper), shown(everySecond, reference));
        const auto dueSecond = [&sleeper](const QTime& tickAt) {
            return tickAt.addMSecs(tickTimer(sleeper)->interval()).msecsSinceStartOfDay() / 1000;
        };
        int sleeperDue = dueSecond(QTime(10, 20, 30, 400));
        int sleeperTicks = 0;
        for (QTime now(10, 20, 31, 400); now < QTime(10, 38, 0); now = now.addSecs(1)) {
            everySecond.clock.setTime(now);
            seam(reference).tick();
            if (now.msecsSinceStartOfDay() / 1000 == sleeperDue) {
                sleeping.clock.setTime(now);
                seam(sleeper).tick();
                ++sleeperTicks;
                sleeperDue = dueSecond(now);
            }
            QCOMPARE(shown(sleeping, sleeper), shown(everySecond, reference));
        }
        // The end and 5-minute alarms of three items rang.
        QCOMPARE(everySecond.sound.played.size(), 5);
        // A handful of wakes a minute at most, not sixty.
        // A handful of wakes a minute (the list's dot moves a pixel every few seconds on the
        // shortest item), not sixty.
        QCOMPARE_LT(sleeperTicks, 18 * 6);
    }
};

QTEST_MAIN(MainWindowTickTest)
#include "main_window_tick_test.moc"
