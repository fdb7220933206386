#include "main_window_fixture.h"

#include <QTest>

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
};

QTEST_MAIN(MainWindowAlarmTest)
#include "main_window_alarm_test.moc"
