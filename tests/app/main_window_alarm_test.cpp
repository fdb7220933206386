// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include "alarm_popup.h"
#include "message_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <QToolButton>
#include <ctime>

namespace {

// 仕事 09:00-09:10, 休憩 until 10:00, 会議 until 10:30, 昼食 until 11:00 and 作業 until
// 11:30; the clock starts at 09:00 on a Wednesday.
QString writeWorkDay(MainWindowFixture& f) {
    DayPlan plan;
    struct Item {
        const char16_t* name;
        int start; // minutes after 09:00
        int minutes;
    };
    const Item items[] = {{u"仕事", 0, 10},
                          {u"休憩", 10, 50},
                          {u"会議", 60, 30},
                          {u"昼食", 90, 30},
                          {u"作業", 120, 30}};
    for (const Item& item : items) {
        ScheduleFrame frame;
        frame.setStart(ScheduleTime(quint8(9 + item.start / 60), quint8(item.start % 60), 0));
        frame.setDuration(ScheduleTime(0, quint8(item.minutes), 0));
        frame.setName(QString::fromUtf16(item.name));
        plan.append(frame);
    }
    return f.writeDay(QStringLiteral("work.dts"), plan);
}

// Sound and visible alarms 5 minutes before each end of the work day, shown as delivery
// says.
void followWorkDayWithAlarms(MainWindowFixture& f, MainWindow& window,
                             AlarmSettings::Delivery delivery) {
    const QString day = writeWorkDay(f);
    setFiveMinuteAlarms(seam(window).alarmSettings(), delivery);
    seam(window).applyAlarmSettings();
    seam(window).openScheduleFile(day, false);
    seam(window).tick();
}

MainWindow& startWithAlarms(MainWindowFixture& f, AlarmSettings::Delivery delivery) {
    MainWindow& window = f.start();
    followWorkDayWithAlarms(f, window, delivery);
    return window;
}

void runUntil(MainWindowFixture& f, MainWindow& window, const QTime& until) {
    while (f.clock.now().time() < until) {
        f.clock.advanceSeconds(1);
        seam(window).tick();
    }
}

// The summary's heading for a cause, in the language the test runs in.
QString summaryHeading(const char* source) {
    return QCoreApplication::translate("MissedAlarms", source).arg(QString());
}

QString shownSummary(const MainWindow& window) {
    const auto* summary = window.findChild<MessageWindow*>(u"missedAlarmsWindow"_qs);
    return summary != nullptr && summary->isVisible() ? summary->findChild<QLabel*>()->text()
                                                      : QString();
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
    // Alarms start off: the first start says so once, until an alarm is switched on or the
    // hint is closed; later starts do not say it again.
    void firstStartSaysAlarmsAreOff() {
        MainWindowFixture f;
        const auto hint = [&f] { return f.window->findChild<QWidget*>(u"alarmsOffHint"_qs); };
        MainWindow& window = f.start();
        window.show();
        QVERIFY(hint() != nullptr && hint()->isVisible());
        QVERIFY(!seam(window).alarmSettings().alarmTypes());
        QVERIFY(!hint()->findChild<QLabel*>()->text().isEmpty());
        // Along the bottom of the view, in front of the list, leaving the corner of the skin
        // mode button free.
        const QWidget* view = named<QWidget>(window, "viewPanel");
        QCOMPARE(hint()->geometry().bottom(), view->geometry().bottom());
        QCOMPARE(hint()->geometry().left(), view->geometry().left());
        const QWidget* skinButton = named<QWidget>(window, "enterSkinButton");
        QVERIFY(hint()->width() > view->width() / 2);
        QVERIFY(!hint()->geometry().intersects(
            QRect(view->mapTo(view->parentWidget(), skinButton->pos()), skinButton->size())));
        const QPoint middle = hint()->rect().center();
        QWidget* front = window.childAt(hint()->mapTo(&window, middle));
        QVERIFY(front == hint() || hint()->isAncestorOf(front));
        // Skin mode shows none of the window around the graph, nor the hint.
        seam(window).views().selectView(ViewType::Pie);
        named<QAction>(window, "skinModeAction")->trigger();
        QVERIFY(!hint()->isVisible());
        named<QAction>(window, "skinModeAction")->trigger();
        QVERIFY(hint()->isVisible());
        named<QAction>(window, "popupAlarmAction")->trigger();
        QTRY_VERIFY(hint() == nullptr);
        f.stop();

        f.start().show();
        QVERIFY(hint() == nullptr);
        f.stop();

        MainWindowFixture closing;
        MainWindow& other = closing.start();
        other.show();
        auto* close = other.findChild<QToolButton*>(u"alarmsOffHintCloseButton"_qs);
        QVERIFY(close != nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY(other.findChild<QWidget*>(u"alarmsOffHint"_qs) == nullptr);
    }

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

    // Daylight saving skips 02:00-03:00 in Berlin on 2027-03-28; the clock is not set, so the
    // summary names the change rather than a clock moved ahead.
    void aDaylightSavingChangeIsNamedInTheSummary() {
        // The program reads the local time as the system gives it: the zone is the process's.
        const bool zoneWasSet = qEnvironmentVariableIsSet("TZ");
        const QByteArray zoneBefore = qgetenv("TZ");
        const auto restoreZone = qScopeGuard([zoneWasSet, &zoneBefore] {
            if (zoneWasSet)
                qputenv("TZ", zoneBefore);
            else
                qunsetenv("TZ");
            tzset();
        });
        qputenv("TZ", "Europe/Berlin");
        tzset();
        MainWindowFixture f;
        f.clock.set(QDateTime(QDate(2027, 3, 28), QTime(1, 58)));
        MainWindow& window = f.start();
        DayPlan plan;
        plan.append(namedFrame(u"夜勤", ScheduleTime(0, 0, 0), ScheduleTime(2, 30, 0)));
        plan.append(namedFrame(u"作業", ScheduleTime(2, 30, 0), ScheduleTime(1, 30, 0)));
        setFiveMinuteAlarms(seam(window).alarmSettings(), AlarmSettings::ByPopup);
        seam(window).applyAlarmSettings();
        seam(window).openScheduleFile(f.writeDay(QStringLiteral("night.dts"), plan), false);
        seam(window).tick();
        for (int i = 0; i < 3 * 60; ++i) {
            f.clock.advanceSeconds(1);
            seam(window).tick();
        }
        QCOMPARE(f.clock.now().time().hour(), 3);
        const QString text = shownSummary(window);
        QVERIFY2(
            text.startsWith(summaryHeading("Skipped by the change to daylight saving time: %1")),
            qPrintable(text));
        QVERIFY(text.contains(u"夜勤"_qs) && text.contains(u"02:30"_qs));
        QVERIFY(f.sound.played.isEmpty());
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
        const QString text = shownSummary(window);
        // No sleep was announced: the clock moved.
        QVERIFY(text.startsWith(summaryHeading("Skipped when the clock moved ahead: %1")));
        QVERIFY(text.contains(u"仕事"_qs) && text.contains(u"09:10"_qs));
        QVERIFY(!text.contains(u"休憩"_qs));

        // As a notification when notifications are asked for.
        window.findChild<MessageWindow*>(u"missedAlarmsWindow"_qs)->close();
        seam(window).alarmSettings().setDelivery(AlarmSettings::ByNotification);
        f.clock.advanceSeconds(24 * 3600); // the next day's 仕事 point is skipped again
        for (int i = 0; i < 3; ++i) {
            f.clock.advanceSeconds(1);
            seam(window).tick();
        }
        QVERIFY(!f.notifier.shown.isEmpty());
        QVERIFY(f.notifier.shown.last().body.contains(u"仕事"_qs));
    }

    // Woken two hours later, Tidemark catches up at once, without waiting for a tick: one
    // ring for the item running now, one summary of the rest in order, and nothing more
    // on the ticks after it.
    void resumeAfterASleepRingsOnceAndSummarisesWhatWasMissed() {
        MainWindowFixture f;
        MainWindow& window = startWithAlarms(f, AlarmSettings::ByPopup);
        runUntil(f, window, QTime(9, 1));
        f.sound.playBuiltIn(QStringLiteral("Chime_1"));
        f.sleepWatcher.goToSleep();
        QVERIFY(!f.sound.isPlaying()); // a ringing alarm falls silent before the sleep
        f.clock.setTime(QTime(11, 27, 30));
        const qsizetype playedBefore = f.sound.played.size();
        f.sleepWatcher.resume();

        QCOMPARE(f.sound.played.size(), playedBefore + 1); // 作業's 11:25 point
        AlarmPopup* popup = shownPopup();
        QVERIFY(popup != nullptr);
        QCOMPARE(popup->findChild<QLineEdit*>(u"currentItemEdit"_qs)->text(), u"作業"_qs);
        const QString text = shownSummary(window);
        QVERIFY2(text.startsWith(summaryHeading("While the computer slept: %1")), qPrintable(text));
        qsizetype at = 0;
        for (const QString& part : {u"仕事"_qs, u"09:10"_qs, u"休憩"_qs, u"10:00"_qs, u"会議"_qs,
                                    u"10:30"_qs, u"昼食"_qs, u"11:00"_qs}) {
            const qsizetype found = text.indexOf(part, at);
            QVERIFY2(found >= at, qPrintable(part + u" in order in "_qs + text));
            at = found + part.size();
        }
        QVERIFY(!text.contains(u"作業"_qs)); // it rang instead

        runUntil(f, window, QTime(11, 27, 40));
        QCOMPARE(f.sound.played.size(), playedBefore + 1);
        QCOMPARE(shownSummary(window), text);
        QCOMPARE(window.findChildren<MessageWindow*>(u"missedAlarmsWindow"_qs).size(), 1);
    }

    // A sleep over within the minute misses nothing: no ring, no summary.
    void sleepWithinTheMinuteChangesNothing() {
        MainWindowFixture f;
        MainWindow& window = startWithAlarms(f, AlarmSettings::ByPopup);
        runUntil(f, window, QTime(9, 1, 10));
        f.sleepWatcher.goToSleep();
        f.clock.setTime(QTime(9, 1, 50));
        f.sleepWatcher.resume();
        runUntil(f, window, QTime(9, 1, 55));
        QVERIFY(f.sound.played.isEmpty());
        QVERIFY(shownPopup() == nullptr);
        QVERIFY(shownSummary(window).isEmpty());
    }

    // Without a system bus nothing announces sleep and nothing complains; the tick's own
    // check of the clock stays.
    void noSystemBusIsNoError() {
        MainWindowFixture f;
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + f.path(u"no-bus"_qs).toLocal8Bit());
        // Any warning but the offscreen platform's lack of a tray.
        QTest::failOnWarning(QRegularExpression(u"^(?!.*systemTrayWindowChanged).*"_qs));
        TidemarkServices services = f.services();
        services.sleepWatcher = nullptr;
        MainWindow& window = f.build(services);
        window.initialize();
        QCoreApplication::processEvents(); // the sleep watcher comes after the first paint
        followWorkDayWithAlarms(f, window, AlarmSettings::ByPopup);
        f.clock.advanceSeconds(3 * 3600);
        seam(window).tick();
        QVERIFY(f.prompter.asked.isEmpty());
        QVERIFY(shownSummary(window).startsWith(
            summaryHeading("Skipped when the clock moved ahead: %1")));
    }

    // With both shown, answering the alarm in one ends it in the other: no live Stop or
    // Snooze is left on the screen.
    void answeredAlarmEndsEverywhere_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("snooze");
        QTest::newRow("notification, stop") << u"notification"_qs << false;
        QTest::newRow("notification, snooze") << u"notification"_qs << true;
        QTest::newRow("pop-up, stop") << u"stopSoundButton"_qs << false;
        QTest::newRow("pop-up, snooze") << u"snoozeButton"_qs << true;
    }
    void answeredAlarmEndsEverywhere() {
        QFETCH(QString, where);
        QFETCH(bool, snooze);
        MainWindowFixture f;
        MainWindow& window = startWithAlarms(f, AlarmSettings::ByBoth);
        runUntil(f, window, QTime(9, 5));
        QCOMPARE(f.notifier.shown.size(), 1);
        QPointer<AlarmPopup> popup = shownPopup();
        QVERIFY(popup != nullptr);
        if (where == u"notification"_qs)
            f.notifier.invoke(snooze ? DesktopNotifier::Action::Snooze
                                     : DesktopNotifier::Action::StopSound);
        else
            QTest::mouseClick(popup->findChild<QAbstractButton*>(where), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(popup.isNull() || !popup->isVisible());
        QCOMPARE(f.notifier.withdrawn, 1);
        QVERIFY(!f.sound.isPlaying());
        QCOMPARE(seam(window).alarm().isSnoozed(), snooze);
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
