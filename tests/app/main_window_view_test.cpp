// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"
#include "ticking_label.h"

#include "calendar_side_panel.h"
#include "clock_view.h"
#include "count_bar_graph.h"
#include "current_item_view.h"
#include "item_name_pool.h"
#include "message_catalogue.h"
#include "rim_ticks.h"
#include "schedule_file.h"
#include "schedule_list.h"
#include "schedule_pie.h"
#include "schedule_timeline.h"
#include "scheduling_side_panel.h"
#include "side_graph_view.h"
#include "skin_mode_controller.h"
#include "unnamed_tab_stops.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

// The second pair of numbers is a duration, not an end time: frameOf(18, 0, 6, 0, ...) runs from
// 18:00 to midnight. The casts narrow to quint8, so the arguments have to be plain clock values;
// seconds are fixed at 0.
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
    // The six frames join without a gap and fill the day: 7 + 2 + 3 + 1 + 5 + 6 = 24 hours. 仕事
    // appears twice with the same colour, 3 and 5 hours long, so the counting tests can see equal
    // names folded into one row.
    seam(window).editPlan([](DayPlan& plan) {
        plan.clear(false);
        plan.append(frameOf(0, 0, 7, 0, QStringLiteral("睡眠"), 0xFFC0C0));
        plan.append(frameOf(7, 0, 2, 0, QStringLiteral("朝食"), 0x80FFFF));
        plan.append(frameOf(9, 0, 3, 0, QStringLiteral("仕事"), 0x0000FF));
        plan.append(frameOf(12, 0, 1, 0, QStringLiteral("昼食"), 0x00FF00));
        plan.append(frameOf(13, 0, 5, 0, QStringLiteral("仕事"), 0x0000FF));
        plan.append(frameOf(18, 0, 6, 0, QStringLiteral("自由"), 0xFFFFFF));
    });
    // Selecting the type that is already in force makes the view on screen take up the new plan,
    // so a caller may load the frames with the list or a graph showing.
    seam(window).views().selectView(seam(window).views().viewType());
}

// The screen size has to be in the services before build() gets them, because the panel sizes
// follow from it. Tests that don't care about the size use the fixture's start() instead.
MainWindow& startOn(MainWindowFixture& f, QSize screen) {
    TidemarkServices services = f.services();
    services.screenSize = screen;
    MainWindow& window = f.build(services);
    window.initialize();
    return window;
}

// Leaves a picture for a person to look at; no test compares it, and the result of save() is not
// checked, so a failed write does not fail a test. The events are processed first so that pending
// layout and paint work is done before the grab. The window stays shown afterwards.
void saveGrab(MainWindow& window, const char* name) {
    window.show();
    QCoreApplication::processEvents();
    window.grab().save(QStringLiteral("/tmp/tidemark_view_%1.png").arg(QLatin1String(name)));
}

} // namespace

// Each test builds its own fixture, so no window, option or open file carries over from one to the
// next. A slot whose name ends in _data fills the table for the slot of the same name, which
// QtTest then runs once per row.
class MainWindowViewTest : public QObject {
    Q_OBJECT
private slots:
    // Every Tab stop of the window has a name in every view and in scheduling mode: the
    // view buttons by their words, the title field by its label.
    void everyTabStopIsNamed() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        window.show();
        for (const ViewType view : {ViewType::List, ViewType::Pie, ViewType::Timeline,
                                    ViewType::DayCount, ViewType::WeekCount}) {
            seam(window).views().selectView(view);
            QCOMPARE(unnamedTabStops(&window), QStringList());
        }
        // Scheduling mode has the list as its view but swaps in another side panel, so it brings
        // Tab stops that the loop above has not met.
        seam(window).views().selectView(ViewType::List);
        named<QAction>(window, "schedulingAction")->trigger();
        QCOMPARE(unnamedTabStops(&window), QStringList());
        // Reads the name that a screen reader would speak. The checks before this only ask that no
        // name is missing; the two below also pin the wording to the button's own hint text.
        const auto nameOf = [&window](const char* control) {
            return QAccessible::queryAccessibleInterface(named<QWidget>(window, control))
                ->text(QAccessible::Name);
        };
        QCOMPARE(nameOf("pieViewButton"), buttonHint(u"pieViewButton"));
        QCOMPARE(nameOf("enterSkinButton"), buttonHint(u"enterSkinButton"));
    }

    // Showing the day again (as opening or leaving scheduling mode does) paints each graph
    // once, and the picture is the one a graph that shows the day for the first time paints.
    void aRedrawPaintsTheGraphOnceWithTheSamePixels() {
        for (ViewType view : {ViewType::Pie, ViewType::Timeline}) {
            MainWindowFixture redrawn;
            MainWindow& window = redrawn.start();
            seam(window).views().selectView(view);
            loadSixFrames(window);
            // Index 3, counted from 0, is 昼食. Recolouring it after the graph has already painted
            // the plan means that a redraw which left old pixels behind would differ from a first
            // paint.
            seam(window).editPlan([](DayPlan& plan) { plan.item(3)->setColor(0xFF0000); });
            // Only the view on screen exists and the getter of the other returns null, so a
            // non-null pieView() tells which graph to ask.
            const auto drawCount = [&window] {
                return seam(window).views().pieView()
                           ? seam(window).views().pieView()->drawCount()
                           : seam(window).views().timelineView()->drawCount();
            };
            // Read after the edits, since they may paint too; only what showPlanInView() adds is
            // counted. No new draw would mean a stale picture, two would mean wasted work.
            const int before = drawCount();
            seam(window).views().showPlanInView();
            QCOMPARE(drawCount(), before + 1);

            // The second window takes the same steps in another order: plan and colour are set
            // while the list is up, and the graph is made last. Its first paint therefore already
            // has the final data and serves as the reference.
            MainWindowFixture fresh;
            MainWindow& first = fresh.start();
            loadSixFrames(first);
            seam(first).editPlan([](DayPlan& plan) { plan.item(3)->setColor(0xFF0000); });
            seam(first).views().selectView(view);
            const QImage& expected = view == ViewType::Pie
                                         ? seam(first).views().pieView()->picture()
                                         : seam(first).views().timelineView()->picture();
            const QImage& actual = view == ViewType::Pie
                                       ? seam(window).views().pieView()->picture()
                                       : seam(window).views().timelineView()->picture();
            QCOMPARE(actual, expected);
        }
    }

    // Every pie the window shows has its eight rim ticks, 5 px outside the circle; the
    // scheduling side panel's four at the quarters are 2 px wide.
    void everyPieHasItsRimTicks_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QList<int>>("widths");
        const QList<int> thin{1, 1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("main pie") << QStringLiteral("main") << thin;
        QTest::newRow("skin pie") << QStringLiteral("skin") << thin;
        // The widths go round the rim, so the 2s at places 0, 2, 4 and 6 are the quarters and the
        // 1s lie between them.
        QTest::newRow("side panel pie")
            << QStringLiteral("side") << QList<int>{2, 1, 2, 1, 2, 1, 2, 1};
    }
    // The three pies are reached by different ways: the small one exists only in scheduling mode,
    // while the main and the skin pie both come from pieView(), before and after skin mode is
    // entered.
    void everyPieHasItsRimTicks() {
        QFETCH(QString, where);
        QFETCH(QList<int>, widths);
        MainWindowFixture f;
        MainWindow& window = f.start();
        loadSixFrames(window);
        const SchedulePie* pie = nullptr;
        if (where == QStringLiteral("side")) {
            seam(window).toggleSchedulingMode();
            pie = seam(window).views().schedulingSidePanel()->graphView->pieGraph();
        } else {
            seam(window).views().selectView(ViewType::Pie);
            if (where == QStringLiteral("skin")) {
                // Taken before skin mode is entered, because pieView() answers for the skin's pie
                // afterwards. The smaller radius proves that the row really measures another pie
                // than the "main" row does.
                const int normalRadius = seam(window).views().pieView()->radius();
                seam(window).skinMode().enter();
                QVERIFY(seam(window).views().pieView()->radius() < normalRadius);
            }
            pie = seam(window).views().pieView();
        }
        // QVERIFY leaves the slot when it fails, so the tick helpers below never get a null or an
        // unpainted pie.
        QVERIFY(pie != nullptr && pie->isDrawn());
        QCOMPARE(rim_ticks::widths(*pie), widths);
        QVERIFY(rim_ticks::clearBesideTicks(*pie));
    }

    void viewPanelAndPieFollowTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<int>("radius");
        // Only the height of the panel differs between the two screens. Both radii fit half that
        // height, rounded down, less 30: 704 / 2 - 30 = 322 and 595 / 2 - 30 = 267.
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
        QCOMPARE(seam(window).views().listView()->size().width(), panel.width());
        seam(window).views().selectView(ViewType::Pie);
        QCOMPARE(seam(window).views().pieView()->radius(), radius);
        // Centred in the panel.
        QCOMPARE(seam(window).views().pieView()->x(),
                 (panel.width() - seam(window).views().pieView()->width()) / 2);
        QCOMPARE(seam(window).views().pieView()->y(),
                 (panel.height() - seam(window).views().pieView()->height()) / 2);
        seam(window).views().selectView(ViewType::Timeline);
        // On the 1920x1080 row the timeline widget is 718 x 664, its axis 644 long and its bar 645
        // wide. The axis is thus 20 px shorter than the widget, which leaves room at its ends.
        QCOMPARE(seam(window).views().timelineView()->axis.length, panel.height() - 60);
        QCOMPARE(seam(window).views().timelineView()->size(),
                 QSize(panel.width() - 32, panel.height() - 40));
        QCOMPARE(seam(window).views().timelineView()->axis.barWidth, panel.width() - 105);
        // The side panel fills the strip on the right.
        QVERIFY(seam(window).views().calendarSidePanel() != nullptr);
        // mapTo gives the position within mainPanel whatever widgets lie between, where pos()
        // would be relative to the direct parent. The side panel starts where the view panel ends,
        // at x = 750, and its 250 px bring the total to 1000.
        QCOMPARE(seam(window).views().calendarSidePanel()->mapTo(
                     named<QWidget>(window, "mainPanel"), QPoint(0, 0)),
                 QPoint(panel.width(), 0));
        QCOMPARE(seam(window).views().calendarSidePanel()->size(),
                 QSize(250, seam(window).layout().clientHeight));
    }

    void journeyThroughTheViewsKeepsTheListCursor() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        loadSixFrames(window);
        QVERIFY(seam(window).views().listView() != nullptr);
        QVERIFY(seam(window).views().itemPool() != nullptr);
        QVERIFY(seam(window).views().itemPool()->count() > 0);
        // A cell away from the home position (1, 1), so that the check at the end can tell a
        // restored cursor from the one a new list starts with.
        seam(window).views().listView()->moveCursorTo(5, 3);

        QTest::mouseClick(named<QToolButton>(window, "pieViewButton"), Qt::LeftButton);
        QCOMPARE(seam(window).views().viewType(), ViewType::Pie);
        // Switching away destroys the list, so pointers to a view must not be kept across
        // selectView(). The cursor has to be remembered outside the list to come back.
        QVERIFY(seam(window).views().listView() == nullptr);
        QVERIFY(seam(window).views().pieView() != nullptr &&
                seam(window).views().pieView()->isDrawn());
        QVERIFY(named<QAction>(window, "pieViewAction")->isChecked());
        QVERIFY(!named<QAction>(window, "listViewAction")->isChecked());
        // Skin mode is offered while the pie is up. With the day count, further down, the same
        // action is disabled and the button hidden.
        QVERIFY(named<QAction>(window, "skinModeAction")->isEnabled());
        QVERIFY(!named<QToolButton>(window, "enterSkinButton")->isHidden());
        saveGrab(window, "pie");

        named<QAction>(window, "timelineViewAction")->trigger();
        QCOMPARE(seam(window).views().viewType(), ViewType::Timeline);
        QVERIFY(seam(window).views().pieView() == nullptr);
        QVERIFY(seam(window).views().timelineView() != nullptr &&
                seam(window).views().timelineView()->isDrawn());
        QVERIFY(named<QAction>(window, "timelineViewAction")->isChecked());
        saveGrab(window, "timeline");

        QTest::mouseClick(named<QToolButton>(window, "dayCountViewButton"), Qt::LeftButton);
        QCOMPARE(seam(window).views().viewType(), ViewType::DayCount);
        QVERIFY(seam(window).views().timelineView() == nullptr);
        QVERIFY(!named<QAction>(window, "skinModeAction")->isEnabled());
        QVERIFY(named<QToolButton>(window, "enterSkinButton")->isHidden());
        // A margin of 20 px on every side: the 750 x 595 panel leaves 710 x 555 for the count.
        QCOMPARE(seam(window).views().countView()->pos(), QPoint(20, 20));
        QCOMPARE(seam(window).views().countView()->size(), QSize(750 - 40, 595 - 40));
        QCOMPARE(seam(window).views().countView()->rowCount(), 5); // 仕事 counted once, 8 hours
        // Rows stand in the order in which the names first appear in the plan, not by length: 睡眠,
        // 朝食, then 仕事 at index 2 with 3 + 5 = 8 hours.
        QCOMPARE(seam(window).views().countView()->paintedRows()[2].valueText,
                 QStringLiteral("08:00"));
        QVERIFY(named<QAction>(window, "dayCountViewAction")->isChecked());
        saveGrab(window, "count");

        // No week schedule open: the error, and the count view stays with its check mark.
        QTest::mouseClick(named<QToolButton>(window, "weekCountViewButton"), Qt::LeftButton);
        // The refused switch happens before anything is torn down: the view type, the count widget
        // and its check mark are all as they were.
        QCOMPARE(seam(window).views().viewType(), ViewType::DayCount);
        QCOMPARE(f.prompter.asked.last().text, message(kMsgWeekFileNotOpen));
        QCOMPARE(f.prompter.asked.last().title, message(kMsgErrorTitle));
        QVERIFY(named<QAction>(window, "dayCountViewAction")->isChecked());
        QVERIFY(seam(window).views().countView() != nullptr);

        QTest::mouseClick(named<QToolButton>(window, "listViewButton"), Qt::LeftButton);
        QCOMPARE(seam(window).views().viewType(), ViewType::List);
        QVERIFY(seam(window).views().countView() == nullptr);
        QVERIFY(named<QAction>(window, "listViewAction")->isChecked());
        QCOMPARE(seam(window).views().listView()->cursorRow(), 5);
        QCOMPARE(seam(window).views().listView()->cursorColumn(), 3);
        saveGrab(window, "list");
    }

    // Rows count from 1 and frames from 0, so row 6 is the frame at index 5. It is removed while
    // the pie is up, when there is no list to correct its own cursor, and the remembered row 6 no
    // longer exists once the list is built for five frames.
    void aShorterPlanPutsTheCursorHome() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        loadSixFrames(window);
        seam(window).views().listView()->moveCursorTo(6, 2);
        seam(window).views().selectView(ViewType::Pie);
        seam(window).editPlan([](DayPlan& plan) { plan.removeAt(5); });
        seam(window).views().selectView(ViewType::List);
        // The cursor goes home in both row and column rather than to the nearest row left, which
        // would be 5. The saved row is reset as well, so the outdated 6 cannot return at a later
        // switch.
        QCOMPARE(seam(window).views().listView()->cursorRow(), 1);
        QCOMPARE(seam(window).views().listView()->cursorColumn(), 1);
        QCOMPARE(seam(window).views().savedListRow(), 1);
    }

    void schedulingModeRefusesOtherViewsAndSwapsThePanels() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        QVERIFY(seam(window).views().calendarSidePanel() != nullptr);
        QVERIFY(seam(window).views().schedulingSidePanel() == nullptr);
        seam(window).toggleSchedulingMode();
        QVERIFY(seam(window).isSchedulingMode());
        QVERIFY(seam(window).views().calendarSidePanel() == nullptr);
        QVERIFY(seam(window).views().schedulingSidePanel() != nullptr);
        SideGraphView* graph = seam(window).views().schedulingSidePanel()->graphView;
        // Both sides are pointers, so this proves that the graph reads the working copy itself and
        // not a duplicate. That is why an edit of the copy needs only a redraw to be seen.
        QCOMPARE(graph->plan(), seam(window).listWorkPlan());
        QCOMPARE(graph->pieGraph()->radius(), 100);
        // A radius of 100 makes a circle 200 px across; the 220 px square leaves 10 px on each
        // side, enough for ticks that stand 5 px outside the circle.
        QCOMPARE(graph->pieGraph()->geometry(), QRect(7, 33, 220, 220));
        saveGrab(window, "scheduling");

        for (ViewType type :
             {ViewType::Pie, ViewType::Timeline, ViewType::DayCount, ViewType::WeekCount}) {
            seam(window).views().selectView(type);
            QCOMPARE(seam(window).views().viewType(), ViewType::List);
            QCOMPARE(f.prompter.asked.last().text, message(kMsgNoViewSwitchWhileScheduling));
        }
        QVERIFY(seam(window).views().listView() != nullptr);

        // An edit redraws the small graph of the working copy.
        QTest::mouseClick(graph->countSelectButton, Qt::LeftButton);
        // The new document holds a single frame, so there is one row. Adding a frame of the same
        // name leaves the number of rows unchanged, and only the rename below makes it 2.
        QCOMPARE(graph->countGraph()->rowCount(), 1);
        named<QAction>(window, "addItemAction")->trigger();
        QCOMPARE(graph->countGraph()->rowCount(), 1); // the new frame is also 自由
        // The name is set directly on the plan, past the window's own edit actions, so the test
        // has to ask for the redraw itself.
        seam(window).listWorkPlan()->item(1)->setName(QStringLiteral("仕事"));
        seam(window).views().redrawSchedulingGraphs();
        QCOMPARE(graph->countGraph()->rowCount(), 2);

        seam(window).session().discard();
        seam(window).toggleSchedulingMode();
        QVERIFY(!seam(window).isSchedulingMode());
        QVERIFY(seam(window).views().schedulingSidePanel() == nullptr);
        QVERIFY(seam(window).views().calendarSidePanel() != nullptr);
    }

    void theTickFeedsTheSidePanelAndTheList() {
        MainWindowFixture f;
        f.clock.setTime(QTime(10, 25, 0));
        MainWindow& window = f.start();
        loadSixFrames(window);
        seam(window).tick();
        CurrentItemView* current = seam(window).views().calendarSidePanel()->currentItemView;
        QCOMPARE(current->itemNameEdit->text(), QStringLiteral("仕事"));
        QCOMPARE(current->itemNameEdit->toolTip(), QStringLiteral("仕事"));
        // 仕事 starts at 09:00 and lasts 3 hours, so at 10:25 there is 12:00 - 10:25 = 01:35 left.
        QCOMPARE(current->remainingTimeEdit->text(), QStringLiteral("01:35"));
        QCOMPARE(current->startTimeEdit->text(), QStringLiteral("AM 09:00"));
        QCOMPARE(seam(window).views().calendarSidePanel()->clock->clockLabel->text(),
                 QStringLiteral("10:25"));
        // The running index counts frames from 0, unlike the cursor rows, which start at 1.
        QCOMPARE(seam(window).views().listView()->runningIndex(), 2);

        // The same second again repaints nothing.
        const int redraws = seam(window).views().calendarSidePanel()->clock->redrawCount();
        seam(window).tick();
        QCOMPARE(seam(window).views().calendarSidePanel()->clock->redrawCount(), redraws);

        // Between two items the panel keeps the last item's texts.
        seam(window).editPlan([](DayPlan& plan) { plan.removeAt(3); });
        f.clock.setTime(QTime(12, 30, 0));
        seam(window).tick();
        // With 昼食 gone nothing covers 12:30. The plan's capacity, not -1, stands for "no item
        // runs", so the index must be compared with it before it is used to reach a frame.
        QCOMPARE(seam(window).currentIndex(), seam(window).plan().capacity());
        QCOMPARE(current->itemNameEdit->text(), QStringLiteral("仕事"));
    }

    // One clock reading, 13:05:09, gives a different text for each format: 01:05 with PM, 13:05
    // and 13:05:09. The clock never moves and no tick is called here, so each new text comes from
    // the option change alone.
    void clockOptionsFromTheMenuAndFromTheClock() {
        MainWindowFixture f;
        f.clock.setTime(QTime(13, 5, 9));
        MainWindow& window = f.start();
        ClockView* clock = seam(window).views().calendarSidePanel()->clock;
        QVERIFY(named<QAction>(window, "clock12HourAction")->isChecked());
        QVERIFY(!clock->use24H());
        QCOMPARE(clock->amPmLabel->text(), QStringLiteral("PM"));
        QCOMPARE(clock->clockLabel->text(), QStringLiteral("01:05"));

        named<QAction>(window, "clock24HourAction")->trigger();
        QVERIFY(seam(window).views().options().clock24H);
        QVERIFY(named<QAction>(window, "clock24HourAction")->isChecked());
        QVERIFY(!named<QAction>(window, "clock12HourAction")->isChecked());
        QVERIFY(clock->_24H_CheckBox->isChecked());
        QCOMPARE(clock->clockLabel->text(), QStringLiteral("13:05"));
        // The item's times follow the clock's format too. The day of a new document starts at
        // midnight, which turns into 00:00 and, with seconds on, 00:00:00.
        QCOMPARE(seam(window).views().calendarSidePanel()->currentItemView->startTimeEdit->text(),
                 QStringLiteral("00:00"));

        // The clock's SEC box reports to the window, which updates its check mark and the
        // current schedule's texts.
        window.show();
        // The click is aimed near the left edge, at the box itself. A check box reacts only to
        // clicks on its indicator and label, and the middle of a wide widget may miss both.
        QTest::mouseClick(clock->secondsCheckBox, Qt::LeftButton, {},
                          QPoint(8, clock->secondsCheckBox->height() / 2));
        QVERIFY(seam(window).views().options().clockSeconds);
        QVERIFY(named<QAction>(window, "clockSecondsAction")->isChecked());
        QCOMPARE(clock->clockLabel->text(), QStringLiteral("13:05:09"));
        QCOMPARE(seam(window).views().calendarSidePanel()->currentItemView->startTimeEdit->text(),
                 QStringLiteral("00:00:00"));

        // The options survive the panel swap of scheduling mode.
        seam(window).toggleSchedulingMode();
        // The scheduling side panel has a clock of its own, which must be given the options. The
        // pointer held in clock belongs to the calendar side panel, which is gone after the
        // toggle, so it is not used from here on.
        QVERIFY(seam(window).views().schedulingSidePanel()->clock->use24H());
        QVERIFY(seam(window).views().schedulingSidePanel()->clock->showSeconds());
        seam(window).toggleSchedulingMode();
    }

    void oneHourScaleAndTimeMarkOptions() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        seam(window).views().selectView(ViewType::Pie);
        // One label every three hours gives 24 / 3 = 8; the one-hour scale gives 24.
        const int threeHourly = int(seam(window).views().pieView()->hourLabels().size());
        QCOMPARE(threeHourly, 8);
        named<QAction>(window, "oneHourScaleAction")->trigger();
        QVERIFY(seam(window).views().options().oneHourScale);
        QVERIFY(named<QAction>(window, "oneHourScaleAction")->isChecked());
        QCOMPARE(int(seam(window).views().pieView()->hourLabels().size()), 24);

        QVERIFY(seam(window).views().pieView()->timeMarkRect().has_value());
        named<QAction>(window, "timeMarkAction")->trigger();
        QVERIFY(!seam(window).views().options().timeMarkOn);
        QVERIFY(!named<QAction>(window, "timeMarkAction")->isChecked());
        QVERIFY(!seam(window).views().pieView()->timeMarkRect().has_value());

        // Built later, the timeline takes both options.
        seam(window).views().selectView(ViewType::Timeline);
        // The options are kept with the views as a whole and not in the pie, which no longer
        // exists by now. The timeline reads them when it is built: a step of 1 hour and no time
        // mark.
        QCOMPARE(seam(window).views().timelineView()->hourLabelStep(), 1);
        QVERIFY(!seam(window).views().timelineView()->timeMarkOn());
        seam(window).views().selectView(ViewType::List);
        QVERIFY(seam(window).views().listView()->marker() == nullptr);
        // Turning the mark on reaches the list already on screen; it gets its marker at once,
        // without a view switch.
        seam(window).views().setTimeMarkOn(true);
        QVERIFY(seam(window).views().listView()->marker() != nullptr);

        named<QAction>(window, "startWithLastViewAction")->trigger();
        QVERIFY(seam(window).views().options().startWithLastView);
        QVERIFY(named<QAction>(window, "startWithLastViewAction")->isChecked());
    }

    // Each day is 15 hours of 仕事 and 9 of 睡眠. Seven days use the same file, then index 3 is
    // pointed at one that was never written, which leaves six days to count.
    void weekScheduleCountOverTheWeekFiles() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        DayPlan day;
        day.append(frameOf(9, 0, 15, 0, QStringLiteral("仕事"), 0x0000FF));
        day.append(frameOf(0, 0, 9, 0, QStringLiteral("睡眠"), 0xFFC0C0));
        ScheduleFile file;
        file.setPath(f.path(QStringLiteral("day.dts")));
        // write() returns 0 on success; the week count below would have no day to load without
        // this file.
        QCOMPARE(file.write(day), 0);
        // The test never writes week.dtw itself. Having a week path set is what lets the week
        // count open, and the day files are put straight into the schedule in memory.
        seam(window).week().setWeekFilePath(f.path(QStringLiteral("week.dtw")));
        for (int i = 0; i < 7; ++i)
            seam(window).week().schedule().setDayFile(i, f.path(QStringLiteral("day.dts")));
        seam(window).week().schedule().setDayFile(3, f.path(QStringLiteral("missing.dts")));

        named<QAction>(window, "weekCountViewAction")->trigger();
        QCOMPARE(seam(window).views().viewType(), ViewType::WeekCount);
        QCOMPARE(named<QLineEdit>(window, "titleEdit")->text(),
                 QStringLiteral("週間スケジュール集計"));
        // A day that cannot be loaded is left out and the rest still counts: 6 x 15 = 90 and 6 x 9
        // = 54 hours. Totals are not wrapped at 24 hours.
        QCOMPARE(seam(window).views().countView()->rowCount(), 2);
        QCOMPARE(seam(window).views().countView()->paintedRows()[0].valueText,
                 QStringLiteral("90:00"));
        QCOMPARE(seam(window).views().countView()->paintedRows()[1].valueText,
                 QStringLiteral("54:00"));
        QVERIFY(!named<QAction>(window, "weekCountViewAction")->isChecked());
        saveGrab(window, "weekcount");

        // Back to the day count: the count view survives and the title is the day's.
        seam(window).views().selectView(ViewType::DayCount);
        // The single row is the window's own day again, which the week count did not touch. The
        // title field is shared by both, so the switch has to put the document's title back.
        QCOMPARE(seam(window).views().countView()->rowCount(), 1);
        QCOMPARE(named<QLineEdit>(window, "titleEdit")->text(), seam(window).document().title());

        // No loadable day: the error and an empty graph.
        for (int i = 0; i < 7; ++i)
            seam(window).week().schedule().setDayFile(i, QString());
        // The week path is still set, so the message differs from the one for a week that is not
        // open. The rows of the day count must be gone as well, or they would pass for the week's.
        seam(window).views().selectView(ViewType::WeekCount);
        QCOMPARE(f.prompter.asked.last().text, message(kMsgNoValidDayInWeek));
        QVERIFY(seam(window).views().countView()->paintedRows().empty());
    }

    void lastViewIsRestoredExceptTheWeekCount() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        // Restoring takes two things, the option and the remembered type; both are set by hand
        // here in place of a real restart.
        seam(window).views().setStartWithLastView(true);
        seam(window).views().setLastView(ViewType::Timeline);
        seam(window).views().restoreLastView();
        QCOMPARE(seam(window).views().viewType(), ViewType::Timeline);
        QVERIFY(seam(window).views().timelineView() != nullptr);

        // The list is put up first, so that the check below sees whether the restore moved away
        // from it. A remembered week count is not restored: that view needs an open week schedule,
        // and this window has none.
        seam(window).views().selectView(ViewType::List);
        seam(window).views().setLastView(ViewType::WeekCount);
        seam(window).views().restoreLastView();
        QCOMPARE(seam(window).views().viewType(), ViewType::List);
        QVERIFY(seam(window).views().listView() != nullptr);
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include has to follow the
// class, because a Q_OBJECT class declared in a .cpp file needs its meta-object code compiled into
// the same unit.
QTEST_MAIN(MainWindowViewTest)
#include "main_window_view_test.moc"
