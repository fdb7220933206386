#include "main_window_fixture.h"

#include "alarm_popup.h"
#include "message_window.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

// 仕事 09:00-09:10, then 休憩 until 10:00; the clock starts at 09:00 on a Wednesday.
QString writeWorkDay(MainWindowFixture& f) {
    DayPlan plan;
    const std::pair<const char16_t*, int> items[] = {{u"仕事", 0}, {u"休憩", 10}};
    for (const auto& [name, startMinute] : items) {
        ScheduleFrame frame;
        frame.setStart(ScheduleTime(9, quint8(startMinute), 0));
        frame.setDuration(ScheduleTime(0, quint8(startMinute == 0 ? 10 : 50), 0));
        frame.setName(QString::fromUtf16(name));
        plan.append(frame);
    }
    return f.writeDay(QStringLiteral("work.dts"), plan);
}

// Sound and visible alarms 5 minutes before each end, shown as delivery says.
MainWindow& startWithAlarms(MainWindowFixture& f, AlarmSettings::Delivery delivery) {
    const QString day = writeWorkDay(f);
    MainWindow& window = f.start();
    AlarmSettings& settings = seam(window).alarmSettings();
    settings.setAlarmTypes(AlarmSettings::SoundAlarm | AlarmSettings::PopupAlarm);
    settings.setPointCount(4);
    settings.setPointEnabledMask(0b10);
    settings.setLeadMinutes(1, 5);
    settings.setSoundName(1, QStringLiteral("Chime_2"));
    settings.setDelivery(delivery);
    seam(window).applyAlarmSettings();
    seam(window).openScheduleFile(day, false);
    seam(window).tick();
    return window;
}

void runUntil(MainWindowFixture& f, MainWindow& window, const QTime& until) {
    while (f.clock.now().time() < until) {
        f.clock.advanceSeconds(1);
        seam(window).tick();
    }
}

AlarmPopup* shownPopup() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* popup = qobject_cast<AlarmPopup*>(widget); popup && popup->isVisible())
            return popup;
    return nullptr;
}

} // namespace

class MainWindowAlarmTest : public QObject {
    Q_OBJECT
private slots:
    // How alarms reach the user is kept in the settings file between runs.
    void reachSettingsSurviveARestart() {
        MainWindowFixture f;
        {
            AlarmSettings& settings = seam(f.start()).alarmSettings();
            settings.setSnoozeMinutes(12);
            settings.setRingUntilStopped(true);
            settings.setDelivery(AlarmSettings::ByBoth);
        }
        f.stop();
        const AlarmSettings& read = seam(f.start()).alarmSettings();
        QCOMPARE(read.snoozeMinutes(), 12);
        QVERIFY(read.ringUntilStopped());
        QCOMPARE(read.delivery(), AlarmSettings::ByBoth);
    }

    // A notification tells the item, its times, the time left and the next item; its
    // actions stop the sound and snooze, and the snoozed alarm comes back as a notification.
    void notificationShowsTheAlarmAndAnswersItsActions() {
        MainWindowFixture f;
        MainWindow& window = startWithAlarms(f, AlarmSettings::ByNotification);
        runUntil(f, window, QTime(9, 5));
        QCOMPARE(f.notifier.shown.size(), 1);
        const ScriptedNotifier::Shown& shown = f.notifier.shown[0];
        QVERIFY(shown.summary.contains(u"仕事"_qs) && shown.summary.contains(u'5'));
        QVERIFY(shown.body.contains(u"09:00"_qs) && shown.body.contains(u"09:10"_qs));
        QVERIFY(shown.body.contains(u"休憩"_qs) && shown.body.contains(u"10:00"_qs));
        QVERIFY(shown.withSnooze);
        QVERIFY(shownPopup() == nullptr);
        QVERIFY(f.sound.isPlaying());

        f.notifier.invoke(DesktopNotifier::Action::StopSound);
        QVERIFY(!f.sound.isPlaying());
        f.notifier.invoke(DesktopNotifier::Action::Snooze);
        QVERIFY(seam(window).alarm().isSnoozed());
        runUntil(f, window, QTime(9, 9, 59));
        QCOMPARE(f.notifier.shown.size(), 1);
        runUntil(f, window, QTime(9, 10));
        QCOMPARE(f.notifier.shown.size(), 2);
        QVERIFY(f.notifier.shown[1].summary.contains(u"仕事"_qs));
        QVERIFY(f.sound.isPlaying());
    }

    // After a jump of the clock only the nearest point of the running item rings, and one
    // summary tells what was skipped.
    void aClockJumpRingsOnceAndSummarisesTheRest() {
        MainWindowFixture f;
        MainWindow& window = startWithAlarms(f, AlarmSettings::ByPopup);
        f.clock.advanceSeconds(60);
        seam(window).tick();
        f.clock.setTime(QTime(9, 57)); // past 仕事's 09:05 and 休憩's 09:55 points
        for (int i = 0; i < 3; ++i) {
            f.clock.advanceSeconds(1);
            seam(window).tick();
        }
        QCOMPARE(f.sound.played.size(), 1); // 休憩's, once
        auto* summary = window.findChild<MessageWindow*>(u"missedAlarmsWindow"_qs);
        QVERIFY(summary != nullptr && summary->isVisible());
        const QString text = summary->findChild<QLabel*>()->text();
        QVERIFY(text.contains(u"仕事"_qs) && text.contains(u"09:10"_qs));
        QVERIFY(!text.contains(u"休憩"_qs));

        // As a notification when notifications are asked for.
        summary->close();
        seam(window).alarmSettings().setDelivery(AlarmSettings::ByNotification);
        f.clock.advanceSeconds(24 * 3600); // the next day's 仕事 point is skipped again
        for (int i = 0; i < 3; ++i) {
            f.clock.advanceSeconds(1);
            seam(window).tick();
        }
        QVERIFY(!f.notifier.shown.isEmpty());
        QVERIFY(f.notifier.shown.last().body.contains(u"仕事"_qs));
    }

    // Without a notification service the pop-up shows, so no alarm is lost; with both
    // asked for, both show.
    void popupStandsInWithoutANotificationService_data() {
        QTest::addColumn<int>("delivery");
        QTest::addColumn<bool>("serviceAbsent");
        QTest::addColumn<int>("notifications");
        QTest::newRow("notification, no service")
            << int(AlarmSettings::ByNotification) << true << 0;
        QTest::newRow("both") << int(AlarmSettings::ByBoth) << false << 1;
        QTest::newRow("pop-up only") << int(AlarmSettings::ByPopup) << false << 0;
    }
    void popupStandsInWithoutANotificationService() {
        QFETCH(int, delivery);
        QFETCH(bool, serviceAbsent);
        QFETCH(int, notifications);
        MainWindowFixture f;
        f.notifier.serviceAbsent = serviceAbsent;
        MainWindow& window = startWithAlarms(f, AlarmSettings::Delivery(delivery));
        runUntil(f, window, QTime(9, 5));
        QCOMPARE(f.notifier.shown.size(), notifications);
        AlarmPopup* popup = shownPopup();
        QVERIFY(popup != nullptr);
        // The pop-up's Snooze works as the notification's does.
        QTest::mouseClick(popup->findChild<QToolButton*>(u"snoozeButton"_qs), Qt::LeftButton);
        QVERIFY(seam(window).alarm().isSnoozed());
        QVERIFY(!f.sound.isPlaying());
    }
};

QTEST_MAIN(MainWindowAlarmTest)
#include "main_window_alarm_test.moc"
