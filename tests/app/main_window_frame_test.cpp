// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

// The normal window: a fixed layout in a window of fixed size, placed at the top of the
// screen, showing no scroll bar.
class MainWindowFrameTest : public QObject {
    Q_OBJECT
private slots:
    void fixedSizeAtTheTopOfTheScreen() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // No maximise: the layout is made for this one size.
        QCOMPARE(window.minimumSize(), window.size());
        QCOMPARE(window.maximumSize(), window.size());
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCoreApplication::processEvents();
        const QRect frame = window.frameGeometry();
        QCOMPARE(frame.top(), 2);
        // Centred, give or take the frame's sides (unknown before the window is shown).
        QVERIFY2(qAbs(frame.left() - (1366 - frame.width()) / 2) <= frame.width() - window.width(),
                 qPrintable(QStringLiteral("frame %1, %2").arg(frame.left()).arg(frame.width())));
    }

    void noScrollBarInAnyView() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* area = named<QScrollArea>(window, "scrollArea");
        for (ViewType view :
             {ViewType::List, ViewType::Pie, ViewType::Timeline, ViewType::DayCount}) {
            seam(window).views().selectView(view);
            QCoreApplication::processEvents();
            const QByteArray shown = "view " + QByteArray::number(int(view));
            QVERIFY2(!area->horizontalScrollBar()->isVisible(), shown.constData());
            QVERIFY2(!area->verticalScrollBar()->isVisible(), shown.constData());
            QCOMPARE(area->viewport()->size(), named<QWidget>(window, "mainPanel")->size());
        }
    }
};

QTEST_MAIN(MainWindowFrameTest)
#include "main_window_frame_test.moc"
