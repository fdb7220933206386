#include "main_window_fixture.h"

#include "calendar_side_panel.h"
#include "clock_view.h"
#include "count_bar_graph.h"
#include "current_item_view.h"
#include "item_name_pool.h"
#include "message_catalogue.h"
#include "schedule_file.h"
#include "schedule_list.h"
#include "schedule_pie.h"
#include "schedule_timeline.h"
#include "scheduling_side_panel.h"
#include "side_graph_view.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

ScheduleFrame frameOf(int hour, int minute, int hours, int minutes, const QString& name,
                      quint32 color) {
    ScheduleFrame frame;
    frame.setStart(ScheduleTime(quint8(hour), quint8(minute), 0));
    frame.setDuration(ScheduleTime(quint8(hours), quint8(minutes), 0));
    frame.setName(name);
    frame.setColor(color);
    return frame;
}

// Six frames through the day, so the list has a row 5.
void loadSixFrames(MainWindow& window) {
    seam(window).editPlan([](DayPlan& plan) {
        plan.clear(false);
        plan.append(frameOf(0, 0, 7, 0, QStringLiteral("睡眠"), 0xFFC0C0));
        plan.append(frameOf(7, 0, 2, 0, QStringLiteral("朝食"), 0x80FFFF));
        plan.append(frameOf(9, 0, 3, 0, QStringLiteral("仕事"), 0x0000FF));
        plan.append(frameOf(12, 0, 1, 0, QStringLiteral("昼食"), 0x00FF00));
        plan.append(frameOf(13, 0, 5, 0, QStringLiteral("仕事"), 0x0000FF));
        plan.append(frameOf(18, 0, 6, 0, QStringLiteral("自由"), 0xFFFFFF));
    });
    seam(window).selectView(seam(window).viewType());
}

MainWindow& startOn(MainWindowFixture& f, QSize screen) {
    TidemarkServices services = f.services();
    services.screenSize = screen;
    MainWindow& window = f.build(services);
    window.initialize();
    return window;
}

void saveGrab(MainWindow& window, const char* name) {
    window.show();
    QCoreApplication::processEvents();
    window.grab().save(QStringLiteral("/tmp/tidemark_view_%1.png").arg(QLatin1String(name)));
}

} // namespace

class MainWindowViewTest : public QObject {
    Q_OBJECT
private slots:
    // Showing the day again (as opening or leaving scheduling mode does) paints each graph
    // once, and the picture is the one a graph that shows the day for the first time paints.
    void aRedrawPaintsTheGraphOnceWithTheSamePixels() {
        for (ViewType view : {ViewType::Pie, ViewType::Timeline}) {
            MainWindowFixture redrawn;
            MainWindow& window = redrawn.start();
            seam(window).selectView(view);
            loadSixFrames(window);
            seam(window).editPlan([](DayPlan& plan) { plan.item(3)->setColor(0xFF0000); });
            const auto drawCount = [&window] {
                return seam(window).pieView() ? seam(window).pieView()->drawCount()
                                              : seam(window).timelineView()->drawCount();
            };
            const int before = drawCount();
            seam(window).showPlanInView();
            QCOMPARE(drawCount(), before + 1);

            MainWindowFixture fresh;
            MainWindow& first = fresh.start();
            loadSixFrames(first);
            seam(first).editPlan([](DayPlan& plan) { plan.item(3)->setColor(0xFF0000); });
            seam(first).selectView(view);
            const QImage& expected = view == ViewType::Pie ? seam(first).pieView()->picture()
                                                           : seam(first).timelineView()->picture();
            const QImage& actual = view == ViewType::Pie ? seam(window).pieView()->picture()
                                                         : seam(window).timelineView()->picture();
            QCOMPARE(actual, expected);
        }
    }

    void viewPanelAndPieFollowTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<int>("radius");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(750, 704) << 322;
        QTest::newRow("1366x768") << QSize(1366, 768) << QSize(750, 595) << 267;
    }
    void viewPanelAndPieFollowTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(QSize, panel);
        QFETCH(int, radius);
        MainWindowFixture f;
        MainWindow& window = startOn(f, screen);
        QCOMPARE(named<QWidget>(window, "viewPanel")->size(), panel);
        QCOMPARE(seam(window).listView()->size().width(), panel.width());
        seam(window).selectView(ViewType::Pie);
        QCOMPARE(seam(window).pieView()->radius(), radius);
        // Centred in the panel.
        QCOMPARE(seam(window).pieView()->x(),
                 (panel.width() - seam(window).pieView()->width()) / 2);
        QCOMPARE(seam(window).pieView()->y(),
                 (panel.height() - seam(window).pieView()->height()) / 2);
        seam(window).selectView(ViewType::Timeline);
        QCOMPARE(seam(window).timelineView()->axis.length, panel.height() - 60);
        QCOMPARE(seam(window).timelineView()->size(),
                 QSize(panel.width() - 32, panel.height() - 40));
        QCOMPARE(seam(window).timelineView()->axis.barWidth, panel.width() - 105);
        // The side panel fills the strip on the right.
        QVERIFY(seam(window).calendarSidePanel() != nullptr);
        QCOMPARE(seam(window).calendarSidePanel()->mapTo(named<QWidget>(window, "mainPanel"),
                                                         QPoint(0, 0)),
                 QPoint(panel.width(), 0));
        QCOMPARE(seam(window).calendarSidePanel()->size(),
                 QSize(250, seam(window).layout().clientHeight));
    }

    void journeyThroughTheViewsKeepsTheListCursor() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        loadSixFrames(window);
        QVERIFY(seam(window).listView() != nullptr);
        QVERIFY(seam(window).itemPool() != nullptr);
        QVERIFY(seam(window).itemPool()->count() > 0);
        seam(window).listView()->moveCursorTo(5, 3);

        QTest::mouseClick(named<QToolButton>(window, "pieViewButton"), Qt::LeftButton);
        QCOMPARE(seam(window).viewType(), ViewType::Pie);
        QVERIFY(seam(window).listView() == nullptr);
        QVERIFY(seam(window).pieView() != nullptr && seam(window).pieView()->isDrawn());
        QVERIFY(named<QAction>(window, "pieViewAction")->isChecked());
        QVERIFY(!named<QAction>(window, "listViewAction")->isChecked());
        QVERIFY(named<QAction>(window, "skinModeAction")->isEnabled());
        QVERIFY(!named<QToolButton>(window, "enterSkinButton")->isHidden());
        saveGrab(window, "pie");

        named<QAction>(window, "timelineViewAction")->trigger();
        QCOMPARE(seam(window).viewType(), ViewType::Timeline);
        QVERIFY(seam(window).pieView() == nullptr);
        QVERIFY(seam(window).timelineView() != nullptr && seam(window).timelineView()->isDrawn());
        QVERIFY(named<QAction>(window, "timelineViewAction")->isChecked());
        saveGrab(window, "timeline");

        QTest::mouseClick(named<QToolButton>(window, "dayCountViewButton"), Qt::LeftButton);
        QCOMPARE(seam(window).viewType(), ViewType::DayCount);
        QVERIFY(seam(window).timelineView() == nullptr);
        QVERIFY(!named<QAction>(window, "skinModeAction")->isEnabled());
        QVERIFY(named<QToolButton>(window, "enterSkinButton")->isHidden());
        QCOMPARE(seam(window).countView()->pos(), QPoint(20, 20));
        QCOMPARE(seam(window).countView()->size(), QSize(750 - 40, 595 - 40));
        QCOMPARE(seam(window).countView()->rowCount(), 5); // 仕事 counted once, 8 hours
        QCOMPARE(seam(window).countView()->paintedRows()[2].valueText, QStringLiteral("08:00"));
        QVERIFY(named<QAction>(window, "dayCountViewAction")->isChecked());
        saveGrab(window, "count");

        // No week schedule open: the error, and the count view stays with its check mark.
        QTest::mouseClick(named<QToolButton>(window, "weekCountViewButton"), Qt::LeftButton);
        QCOMPARE(seam(window).viewType(), ViewType::DayCount);
        QCOMPARE(f.prompter.asked.last().text, message(kMsgWeekFileNotOpen));
        QCOMPARE(f.prompter.asked.last().title, message(kMsgErrorTitle));
        QVERIFY(named<QAction>(window, "dayCountViewAction")->isChecked());
        QVERIFY(seam(window).countView() != nullptr);

        QTest::mouseClick(named<QToolButton>(window, "listViewButton"), Qt::LeftButton);
        QCOMPARE(seam(window).viewType(), ViewType::List);
        QVERIFY(seam(window).countView() == nullptr);
        QVERIFY(named<QAction>(window, "listViewAction")->isChecked());
        QCOMPARE(seam(window).listView()->cursorRow(), 5);
        QCOMPARE(seam(window).listView()->cursorColumn(), 3);
        saveGrab(window, "list");
    }

    void aShorterPlanPutsTheCursorHome() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        loadSixFrames(window);
        seam(window).listView()->moveCursorTo(6, 2);
        seam(window).selectView(ViewType::Pie);
        seam(window).editPlan([](DayPlan& plan) { plan.removeAt(5); });
        seam(window).selectView(ViewType::List);
        QCOMPARE(seam(window).listView()->cursorRow(), 1);
        QCOMPARE(seam(window).listView()->cursorColumn(), 1);
        QCOMPARE(seam(window).savedListRow(), 1);
    }

    void schedulingModeRefusesOtherViewsAndSwapsThePanels() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        QVERIFY(seam(window).calendarSidePanel() != nullptr);
        QVERIFY(seam(window).schedulingSidePanel() == nullptr);
        seam(window).toggleSchedulingMode();
        QVERIFY(seam(window).isSchedulingMode());
        QVERIFY(seam(window).calendarSidePanel() == nullptr);
        QVERIFY(seam(window).schedulingSidePanel() != nullptr);
        SideGraphView* graph = seam(window).schedulingSidePanel()->graphView;
        QCOMPARE(graph->plan(), seam(window).listWorkPlan());
        QCOMPARE(graph->pieGraph()->radius(), 100);
        QCOMPARE(graph->pieGraph()->geometry(), QRect(7, 33, 220, 220));
        saveGrab(window, "scheduling");

        for (ViewType type :
             {ViewType::Pie, ViewType::Timeline, ViewType::DayCount, ViewType::WeekCount}) {
            seam(window).selectView(type);
            QCOMPARE(seam(window).viewType(), ViewType::List);
            QCOMPARE(f.prompter.asked.last().text, message(kMsgNoViewSwitchWhileScheduling));
        }
        QVERIFY(seam(window).listView() != nullptr);

        // An edit redraws the small graph of the working copy.
        QTest::mouseClick(graph->countSelectButton, Qt::LeftButton);
        QCOMPARE(graph->countGraph()->rowCount(), 1);
        named<QAction>(window, "addItemAction")->trigger();
        QCOMPARE(graph->countGraph()->rowCount(), 1); // the new frame is also 自由
        seam(window).listWorkPlan()->item(1)->setName(QStringLiteral("仕事"));
        seam(window).redrawSchedulingGraphs();
        QCOMPARE(graph->countGraph()->rowCount(), 2);

        seam(window).session().discard();
        seam(window).toggleSchedulingMode();
        QVERIFY(!seam(window).isSchedulingMode());
        QVERIFY(seam(window).schedulingSidePanel() == nullptr);
        QVERIFY(seam(window).calendarSidePanel() != nullptr);
    }

    void theTickFeedsTheSidePanelAndTheList() {
        MainWindowFixture f;
        f.clock.setTime(QTime(10, 25, 0));
        MainWindow& window = f.start();
        loadSixFrames(window);
        seam(window).tick();
        CurrentItemView* current = seam(window).calendarSidePanel()->currentItemView;
        QCOMPARE(current->itemNameEdit->text(), QStringLiteral("仕事"));
        QCOMPARE(current->itemNameEdit->toolTip(), QStringLiteral("仕事"));
        QCOMPARE(current->remainingTimeEdit->text(), QStringLiteral("01:35"));
        QCOMPARE(current->startTimeEdit->text(), QStringLiteral("AM 09:00"));
        QCOMPARE(seam(window).calendarSidePanel()->clock->clockLabel->text(),
                 QStringLiteral("10:25"));
        QCOMPARE(seam(window).listView()->runningIndex(), 2);

        // The same second again repaints nothing.
        const int redraws = seam(window).calendarSidePanel()->clock->redrawCount();
        seam(window).tick();
        QCOMPARE(seam(window).calendarSidePanel()->clock->redrawCount(), redraws);

        // Between two items the panel keeps the last item's texts.
        seam(window).editPlan([](DayPlan& plan) { plan.removeAt(3); });
        f.clock.setTime(QTime(12, 30, 0));
        seam(window).tick();
        QCOMPARE(seam(window).currentIndex(), seam(window).plan().capacity());
        QCOMPARE(current->itemNameEdit->text(), QStringLiteral("仕事"));
    }

    void clockOptionsFromTheMenuAndFromTheClock() {
        MainWindowFixture f;
        f.clock.setTime(QTime(13, 5, 9));
        MainWindow& window = f.start();
        ClockView* clock = seam(window).calendarSidePanel()->clock;
        QVERIFY(named<QAction>(window, "clock12HourAction")->isChecked());
        QVERIFY(!clock->use24H());
        QCOMPARE(clock->amPmLabel->text(), QStringLiteral("PM"));
        QCOMPARE(clock->clockLabel->text(), QStringLiteral("01:05"));

        named<QAction>(window, "clock24HourAction")->trigger();
        QVERIFY(seam(window).clock24H());
        QVERIFY(named<QAction>(window, "clock24HourAction")->isChecked());
        QVERIFY(!named<QAction>(window, "clock12HourAction")->isChecked());
        QVERIFY(clock->_24H_CheckBox->isChecked());
        QCOMPARE(clock->clockLabel->text(), QStringLiteral("13:05"));
        QCOMPARE(seam(window).calendarSidePanel()->currentItemView->startTimeEdit->text(),
                 QStringLiteral("00:00"));

        // The clock's SEC box reports to the window, which updates its check mark and the
        // current schedule's texts.
        window.show();
        QTest::mouseClick(clock->secondsCheckBox, Qt::LeftButton, {},
                          QPoint(8, clock->secondsCheckBox->height() / 2));
        QVERIFY(seam(window).clockSeconds());
        QVERIFY(named<QAction>(window, "clockSecondsAction")->isChecked());
        QCOMPARE(clock->clockLabel->text(), QStringLiteral("13:05:09"));
        QCOMPARE(seam(window).calendarSidePanel()->currentItemView->startTimeEdit->text(),
                 QStringLiteral("00:00:00"));

        // The options survive the panel swap of scheduling mode.
        seam(window).toggleSchedulingMode();
        QVERIFY(seam(window).schedulingSidePanel()->clock->use24H());
        QVERIFY(seam(window).schedulingSidePanel()->clock->showSeconds());
        seam(window).toggleSchedulingMode();
    }

    void oneHourScaleAndTimeMarkOptions() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        seam(window).selectView(ViewType::Pie);
        const int threeHourly = int(seam(window).pieView()->hourLabels().size());
        QCOMPARE(threeHourly, 8);
        named<QAction>(window, "oneHourScaleAction")->trigger();
        QVERIFY(seam(window).oneHourScale());
        QVERIFY(named<QAction>(window, "oneHourScaleAction")->isChecked());
        QCOMPARE(int(seam(window).pieView()->hourLabels().size()), 24);

        QVERIFY(seam(window).pieView()->timeMarkRect().has_value());
        named<QAction>(window, "timeMarkAction")->trigger();
        QVERIFY(!seam(window).timeMarkOn());
        QVERIFY(!named<QAction>(window, "timeMarkAction")->isChecked());
        QVERIFY(!seam(window).pieView()->timeMarkRect().has_value());

        // Built later, the timeline takes both options.
        seam(window).selectView(ViewType::Timeline);
        QCOMPARE(seam(window).timelineView()->hourLabelStep(), 1);
        QVERIFY(!seam(window).timelineView()->timeMarkOn());
        seam(window).selectView(ViewType::List);
        QVERIFY(seam(window).listView()->marker() == nullptr);
        seam(window).setTimeMarkOn(true);
        QVERIFY(seam(window).listView()->marker() != nullptr);

        named<QAction>(window, "startWithLastViewAction")->trigger();
        QVERIFY(seam(window).startWithLastView());
        QVERIFY(named<QAction>(window, "startWithLastViewAction")->isChecked());
    }

    void weekScheduleCountOverTheWeekFiles() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        DayPlan day;
        day.append(frameOf(9, 0, 15, 0, QStringLiteral("仕事"), 0x0000FF));
        day.append(frameOf(0, 0, 9, 0, QStringLiteral("睡眠"), 0xFFC0C0));
        ScheduleFile file;
        file.setPath(f.path(QStringLiteral("day.dts")));
        QCOMPARE(file.write(day), 0);
        seam(window).week().setWeekFilePath(f.path(QStringLiteral("week.dtw")));
        for (int i = 0; i < 7; ++i)
            seam(window).week().schedule().setDayFile(i, f.path(QStringLiteral("day.dts")));
        seam(window).week().schedule().setDayFile(3, f.path(QStringLiteral("missing.dts")));

        named<QAction>(window, "weekCountViewAction")->trigger();
        QCOMPARE(seam(window).viewType(), ViewType::WeekCount);
        QCOMPARE(named<QLineEdit>(window, "titleEdit")->text(),
                 QStringLiteral("週間スケジュール集計"));
        QCOMPARE(seam(window).countView()->rowCount(), 2);
        QCOMPARE(seam(window).countView()->paintedRows()[0].valueText, QStringLiteral("90:00"));
        QCOMPARE(seam(window).countView()->paintedRows()[1].valueText, QStringLiteral("54:00"));
        QVERIFY(!named<QAction>(window, "weekCountViewAction")->isChecked());
        saveGrab(window, "weekcount");

        // Back to the day count: the count view survives and the title is the day's.
        seam(window).selectView(ViewType::DayCount);
        QCOMPARE(seam(window).countView()->rowCount(), 1);
        QCOMPARE(named<QLineEdit>(window, "titleEdit")->text(), seam(window).document().title());

        // No loadable day: the error and an empty graph.
        for (int i = 0; i < 7; ++i)
            seam(window).week().schedule().setDayFile(i, QString());
        seam(window).selectView(ViewType::WeekCount);
        QCOMPARE(f.prompter.asked.last().text, message(kMsgNoValidDayInWeek));
        QVERIFY(seam(window).countView()->paintedRows().empty());
    }

    void lastViewIsRestoredExceptTheWeekCount() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        seam(window).setStartWithLastView(true);
        seam(window).setLastView(ViewType::Timeline);
        seam(window).restoreLastView();
        QCOMPARE(seam(window).viewType(), ViewType::Timeline);
        QVERIFY(seam(window).timelineView() != nullptr);

        seam(window).selectView(ViewType::List);
        seam(window).setLastView(ViewType::WeekCount);
        seam(window).restoreLastView();
        QCOMPARE(seam(window).viewType(), ViewType::List);
        QVERIFY(seam(window).listView() != nullptr);
    }
};

QTEST_MAIN(MainWindowViewTest)
#include "main_window_view_test.moc"
