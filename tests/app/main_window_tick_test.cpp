// The one-second tick comes just after each whole second, so an alarm's pop-up shows at
// the start of its minute rather than up to a second late.

#include "main_window_fixture.h"

#include <QTimer>
#include <QtTest>

class MainWindowTickTest : public QObject {
    Q_OBJECT
private slots:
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
        const QTimer* timer = named<QTimer>(window, "tickTimer");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        // Due a few milliseconds into 10:00:00, measured from the tick's own reading.
        const int dueIn = 1000 - millisecond;
        QCOMPARE_GE(timer->interval(), dueIn);
        QCOMPARE_LE(timer->interval(), dueIn + 50);
    }
};

QTEST_MAIN(MainWindowTickTest)
#include "main_window_tick_test.moc"
