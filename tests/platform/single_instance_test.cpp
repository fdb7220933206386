#include "single_instance.h"

#include <QLocalServer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Two real objects stand for two starts; the second talks to the first over the socket.
class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void secondStartReachesTheFirst() {
        const QString name =
            QStringLiteral("tidemark-test-%1").arg(QCoreApplication::applicationPid());
        SingleInstance first(name);
        QVERIFY(first.listen());
        QSignalSpy spy(&first, &SingleInstance::activationRequested);

        SingleInstance second(name);
        bool forwarded = false;
        // The forwarding side blocks while waiting for the answer, so run it from the loop.
        QTimer::singleShot(0,
                           [&] { forwarded = second.forwardToRunning(QStringLiteral("raise")); });
        QTRY_COMPARE(spy.count(), 1);
        QTRY_VERIFY(forwarded);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("raise"));
    }

    void staleSocketDoesNotBlockTheNextStart() {
        const QString name =
            QStringLiteral("tidemark-stale-%1").arg(QCoreApplication::applicationPid());
        {
            // A server whose process is gone leaves its socket file behind.
            QLocalServer crashed;
            QVERIFY(crashed.listen(name));
            crashed.setSocketOptions(QLocalServer::UserAccessOption);
        }
        SingleInstance next(name);
        QVERIFY(!next.forwardToRunning(QString()));
        QVERIFY(next.listen());
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
