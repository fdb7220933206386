/*
 * Drives a whole TTidemarkForm under Qt Test and checks how it moves between its views: list (0),
 * pie (1), timeline (2), day count (3) and week count (4). The tests act by menu action, mouse
 * click or direct call, then read the outcome from the form's public members. Leaving a view sets
 * its pointer to null, so a view has to be fetched from the form again after a switch; only the
 * two counts share countView. The fixture supplies the clock and the prompter: a test sets the
 * time before calling clockTick() and finds the messages that were raised in prompter.asked.
 */
#include "form_fixture.h"

#include "j_schedule_file.h"
#include "j_t_sch_time_count.h"
#include "j_t_schedule_pie.h"
#include "j_t_schedule_timeline.h"
#include "j_toption_panel_i.h"
#include "j_toption_panel_ii.h"
#include "message_catalogue.h"
#include "schedule_item_pool.h"
#include "schedule_list.h"
#include "tj_clock.h"
#include "tj_cur_sch_view.h"
#include "tj_sch_graph_view.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

// The first pair of numbers is the start time, the second the duration, not the end. Both are
// narrowed to quint8, so values have to stay within 0 to 255.
JScheduleFrame frameOf(int hour, int minute, int hours, int minutes, const QString& name,
                       quint32 color) {
    JScheduleFrame frame;
    frame.setStart(JSchTime(quint8(hour), quint8(minute), 0));
    frame.setDuration(JSchTime(quint8(hours), quint8(minutes), 0));
    frame.setName(name);
    frame.setColor(color);
    return frame;
}

// Six frames through the day, so the list has a row 5.
void loadSixFrames(TTidemarkForm& form) {
    // The frames join without a gap from 0:00 to 24:00 (7 + 2 + 3 + 1 + 5 + 6 hours). 仕事 appears
    // twice on purpose, with 3 and 5 hours, so that the count view has something to add up.
    form.dayPlan.clear(false);
    form.dayPlan.append(frameOf(0, 0, 7, 0, QStringLiteral("睡眠"), 0xFFC0C0));
    form.dayPlan.append(frameOf(7, 0, 2, 0, QStringLiteral("朝食"), 0x80FFFF));
    form.dayPlan.append(frameOf(9, 0, 3, 0, QStringLiteral("仕事"), 0x0000FF));
    form.dayPlan.append(frameOf(12, 0, 1, 0, QStringLiteral("昼食"), 0x00FF00));
    form.dayPlan.append(frameOf(13, 0, 5, 0, QStringLiteral("仕事"), 0x0000FF));
    form.dayPlan.append(frameOf(18, 0, 6, 0, QStringLiteral("自由"), 0xFFFFFF));
    // The frames went into dayPlan behind the form's back; selecting the current view again brings
    // the display in line with them.
    form.selectView(form.viewType);
}

// Does by hand what f.start() offers, because the screen size has to be in the services before the
// form is constructed. The fixture owns the form, so the returned reference lasts only as long as
// f.form holds it.
TTidemarkForm& startOn(FormFixture& f, QSize screen) {
    TidemarkServices services = f.services();
    services.screenSize = screen;
    f.form = std::make_unique<TTidemarkForm>(services);
    f.form->FormCreate();
    return *f.form;
}

// The events are processed between show() and grab() so that pending layout and paint work is done
// before the picture is taken. A failed save doesn't fail the test, and the form stays shown
// afterwards.
void saveGrab(TTidemarkForm& form, const char* name) {
    form.show();
    QCoreApplication::processEvents();
    form.grab().save(QStringLiteral("/tmp/tidemark_view_%1.png").arg(QLatin1String(name)));
}

} // namespace

// Qt Test runs each private slot as a test of its own, and each builds its own FormFixture, so no
// form or plan carries over from one to the next.
class TidemarkFormViewTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot with the _data suffix first and then runs the test of the same name
    // once for each row.
    void viewPanelAndPieFollowTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<int>("radius");
        // The radius is half of the panel height less 60, rounded down: (704 - 60) / 2 = 322, and
        // (595 - 60) / 2 = 267.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(750, 704) << 322;
        QTest::newRow("1366x768") << QSize(1366, 768) << QSize(750, 595) << 267;
    }
    void viewPanelAndPieFollowTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(QSize, panel);
        QFETCH(int, radius);
        FormFixture f;
        TTidemarkForm& form = startOn(f, screen);
        QCOMPARE(form.SchListPanel->size(), panel);
        QCOMPARE(form.listView->size().width(), panel.width());
        form.selectView(1);
        QCOMPARE(form.pieView->radius(), radius);
        // Centred in the panel.
        QCOMPARE(form.pieView->x(), (panel.width() - form.pieView->width()) / 2);
        QCOMPARE(form.pieView->y(), (panel.height() - form.pieView->height()) / 2);
        form.selectView(2);
        // With the 704 high panel the axis is 644 long, the view 718 x 664 and the bar 645 wide;
        // with the 595 high one the length is 535 and the view 718 x 555, while the bar keeps its
        // width.
        QCOMPARE(form.timelineView->axis.length, panel.height() - 60);
        QCOMPARE(form.timelineView->size(), QSize(panel.width() - 32, panel.height() - 40));
        QCOMPARE(form.timelineView->axis.barWidth, panel.width() - 105);
        // The side panel fills the strip on the right.
        QVERIFY(form.optionPanelI != nullptr);
        // The position is mapped into PanelMainView_1, so the check holds however many parents lie
        // between. mapTo() requires that widget to be an ancestor of the side panel.
        QCOMPARE(form.optionPanelI->mapTo(form.PanelMainView_1, QPoint(0, 0)),
                 QPoint(panel.width(), 0));
        QCOMPARE(form.optionPanelI->size(), QSize(250, form.layoutInUse().clientHeight));
    }

    // The list view is destroyed on the first switch, so its cursor can only come back at the end
    // if the form keeps the position outside the view.
    void journeyThroughTheViewsKeepsTheListCursor() {
        FormFixture f;
        TTidemarkForm& form = f.start();
        loadSixFrames(form);
        QVERIFY(form.listView != nullptr);
        QVERIFY(form.itemPool != nullptr);
        QVERIFY(form.itemPool->count() > 0);
        form.listView->moveCursorTo(5, 3);

        QTest::mouseClick(form.SchPieViewButton, Qt::LeftButton);
        QCOMPARE(form.viewType, 1);
        QVERIFY(form.listView == nullptr);
        QVERIFY(form.pieView != nullptr && form.pieView->isDrawn());
        QVERIFY(form.ViewTypePie->isChecked());
        QVERIFY(!form.ViewTypeList->isChecked());
        QVERIFY(form.ViewSkinMode->isEnabled());
        // isHidden() tells whether the button itself was hidden, so the check doesn't depend on
        // the window being on screen yet.
        QVERIFY(!form.EnterSkinModeButton->isHidden());
        saveGrab(form, "pie");

        form.ViewTypeVTimeline->trigger();
        QCOMPARE(form.viewType, 2);
        QVERIFY(form.pieView == nullptr);
        QVERIFY(form.timelineView != nullptr && form.timelineView->isDrawn());
        QVERIFY(form.ViewTypeVTimeline->isChecked());
        saveGrab(form, "timeline");

        QTest::mouseClick(form.SchCountViewButton, Qt::LeftButton);
        QCOMPARE(form.viewType, 3);
        QVERIFY(form.timelineView == nullptr);
        QVERIFY(!form.ViewSkinMode->isEnabled());
        QVERIFY(form.EnterSkinModeButton->isHidden());
        QCOMPARE(form.countView->pos(), QPoint(20, 20));
        // The fixture's default screen gives the same 750 x 595 panel as the 1366x768 row above. A
        // margin of 20 on every side leaves 710 x 555.
        QCOMPARE(form.countView->size(), QSize(750 - 40, 595 - 40));
        QCOMPARE(form.countView->rowCount(), 5); // 仕事 counted once, 8 hours
        // Rows follow the order in which names first occur in the plan, so 仕事 is row 2 after 睡眠
        // and 朝食. Its frames of 3 and 5 hours give 08:00.
        QCOMPARE(form.countView->paintedRows()[2].valueText, QStringLiteral("08:00"));
        QVERIFY(form.ViewTypeSchCount->isChecked());
        saveGrab(form, "count");

        // No week schedule open: the error, and the count view stays with its check mark.
        QTest::mouseClick(form.WeekSchCountViewButton, Qt::LeftButton);
        QCOMPARE(form.viewType, 3);
        QCOMPARE(f.prompter.asked.last().text, message(kMsgWeekFileNotOpen, 0));
        QCOMPARE(f.prompter.asked.last().title, message(kMsgErrorTitle, 0));
        QVERIFY(form.ViewTypeSchCount->isChecked());
        QVERIFY(form.countView != nullptr);

        QTest::mouseClick(form.SchListViewButton, Qt::LeftButton);
        QCOMPARE(form.viewType, 0);
        QVERIFY(form.countView == nullptr);
        QVERIFY(form.ViewTypeList->isChecked());
        // This is a new list view, and it takes up the row and column that were set before the
        // first switch.
        QCOMPARE(form.listView->cursorRow(), 5);
        QCOMPARE(form.listView->cursorColumn(), 3);
        saveGrab(form, "list");
    }

    // Rows count from 1, so with six frames row 6 is the last one. Once a frame is gone the saved
    // row no longer exists, and the cursor goes to row 1, column 1 instead of the nearest row
    // left.
    void aShorterPlanPutsTheCursorHome() {
        FormFixture f;
        TTidemarkForm& form = f.start();
        loadSixFrames(form);
        form.listView->moveCursorTo(6, 2);
        // The list has to be left before the frame is removed, so that the form is holding a saved
        // row when the plan shrinks.
        form.selectView(1);
        form.dayPlan.removeAt(5);
        form.selectView(0);
        QCOMPARE(form.listView->cursorRow(), 1);
        QCOMPARE(form.listView->cursorColumn(), 1);
        QCOMPARE(form.savedListRow, 1);
    }

    // Scheduling mode works on a copy of the plan in the list view. This follows the mode from
    // entry to exit: the side panels change places, every other view is refused, and the small
    // graphs show the working copy.
    void schedulingModeRefusesOtherViewsAndSwapsThePanels() {
        FormFixture f;
        TTidemarkForm& form = f.start();
        QVERIFY(form.optionPanelI != nullptr);
        QVERIFY(form.optionPanelII == nullptr);
        form.toggleSchedulingMode();
        QVERIFY(form.schedulingMode);
        QVERIFY(form.optionPanelI == nullptr);
        QVERIFY(form.optionPanelII != nullptr);
        // This pointer is good only while the mode lasts, since leaving it sets optionPanelII to
        // null.
        TJSchGraphView* graph = form.optionPanelII->graphView;
        // Both sides are pointers: the graph reads the very plan that the list edits, so a redraw
        // is enough to show a change.
        QCOMPARE(graph->plan(), form.listWorkPlan());
        QCOMPARE(graph->pieGraph()->radius(), 100);
        QCOMPARE(graph->pieGraph()->geometry(), QRect(7, 33, 220, 220));
        saveGrab(form, "scheduling");

        for (int type : {1, 2, 3, 4}) {
            form.selectView(type);
            QCOMPARE(form.viewType, 0);
            QCOMPARE(f.prompter.asked.last().text, message(kMsgNoViewSwitchWhileScheduling, 0));
        }
        QVERIFY(form.listView != nullptr);

        // An edit redraws the small graph of the working copy.
        QTest::mouseClick(graph->CountSelectButton, Qt::LeftButton);
        QCOMPARE(graph->countGraph()->rowCount(), 1);
        form.EditAddSchExecute();
        QCOMPARE(graph->countGraph()->rowCount(), 1); // the new frame is also 自由
        // Item 1 is the frame that EditAddSchExecute() has just added. Renaming it directly
        // bypasses the edit commands, so the redraw has to be asked for; the two frames then have
        // different names and make two rows.
        form.listWorkPlan()->item(1)->setName(QStringLiteral("仕事"));
        form.redrawSchedulingGraphs();
        QCOMPARE(graph->countGraph()->rowCount(), 2);

        // Dropping the edits first leaves nothing pending when the mode ends; no prompter answer
        // is queued in this test.
        form.listView->discardEdits();
        form.toggleSchedulingMode();
        QVERIFY(!form.schedulingMode);
        QVERIFY(form.optionPanelII == nullptr);
        QVERIFY(form.optionPanelI != nullptr);
    }

    void theTickFeedsTheSidePanelAndTheList() {
        FormFixture f;
        f.clock.setTime(QTime(10, 25, 0));
        TTidemarkForm& form = f.start();
        loadSixFrames(form);
        form.clockTick();
        TJCurSchView* current = form.optionPanelI->curSchView;
        QCOMPARE(current->EditSchItem->text(), QStringLiteral("仕事"));
        QCOMPARE(current->EditSchItem->toolTip(), QStringLiteral("仕事"));
        // At 10:25 the running frame is 仕事, from 9:00 to 12:00, which leaves 1 hour 35 minutes.
        QCOMPARE(current->EditRemainTime->text(), QStringLiteral("01:35"));
        QCOMPARE(current->EditStartTime->text(), QStringLiteral("AM 09:00"));
        QCOMPARE(form.optionPanelI->clock->ClockLabel->text(), QStringLiteral("10:25"));
        QCOMPARE(form.listView->runningIndex(), 2);

        // The same second again repaints nothing.
        const int redraws = form.optionPanelI->clock->redrawCount();
        form.clockTick();
        QCOMPARE(form.optionPanelI->clock->redrawCount(), redraws);

        // Between two items the panel keeps the last item's texts.
        form.dayPlan.removeAt(3);
        // With lunch (12:00 to 13:00) removed, 12:30 falls into a gap in the plan.
        f.clock.setTime(QTime(12, 30, 0));
        form.clockTick();
        // An index equal to capacity() lies past every slot and stands for no running item, so
        // currentIndex has to be checked before it is used to fetch a frame.
        QCOMPARE(form.currentIndex, form.dayPlan.capacity());
        QCOMPARE(current->EditSchItem->text(), QStringLiteral("仕事"));
    }

    // The 12/24 hour and seconds options can be changed from two places, the menu and the boxes on
    // the clock. The form holds the values, and a change on either side has to reach the other.
    void clockOptionsFromTheMenuAndFromTheClock() {
        FormFixture f;
        f.clock.setTime(QTime(13, 5, 9));
        TTidemarkForm& form = f.start();
        TJClock* clock = form.optionPanelI->clock;
        QVERIFY(form.OptClock12H->isChecked());
        QVERIFY(!clock->use24H());
        QCOMPARE(clock->AMPMLabel->text(), QStringLiteral("PM"));
        QCOMPARE(clock->ClockLabel->text(), QStringLiteral("01:05"));

        form.OptClock24H->trigger();
        QVERIFY(form.clock24H);
        QVERIFY(form.OptClock24H->isChecked());
        QVERIFY(!form.OptClock12H->isChecked());
        QVERIFY(clock->_24H_CheckBox->isChecked());
        QCOMPARE(clock->ClockLabel->text(), QStringLiteral("13:05"));
        // The start time carries its AM or PM in its own text, unlike the clock with its separate
        // label, so the prefix has to vanish here too.
        QCOMPARE(form.optionPanelI->curSchView->EditStartTime->text(), QStringLiteral("00:00"));

        // The clock's SEC box reports to the window, which updates its check mark and the
        // current schedule's texts.
        form.show();
        // A click goes to the middle of a widget by default, which in a wide check box can miss
        // both box and label. Eight pixels from the left edge hits the box.
        QTest::mouseClick(clock->DispSecBox, Qt::LeftButton, {},
                          QPoint(8, clock->DispSecBox->height() / 2));
        QVERIFY(form.clockSeconds);
        QVERIFY(form.OptClockSec->isChecked());
        QCOMPARE(clock->ClockLabel->text(), QStringLiteral("13:05:09"));
        QCOMPARE(form.optionPanelI->curSchView->EditStartTime->text(), QStringLiteral("00:00:00"));

        // The options survive the panel swap of scheduling mode.
        form.toggleSchedulingMode();
        // The panel of scheduling mode has a clock of its own, which has to be given the form's
        // options when it is built.
        QVERIFY(form.optionPanelII->clock->use24H());
        QVERIFY(form.optionPanelII->clock->showSeconds());
        form.toggleSchedulingMode();
    }

    void oneHourScaleAndTimeMarkOptions() {
        FormFixture f;
        TTidemarkForm& form = f.start();
        form.selectView(1);
        const int threeHourly = int(form.pieView->hourLabels().size());
        // One label every three hours gives 24 / 3 = 8; the one hour scale gives 24.
        QCOMPARE(threeHourly, 8);
        form.ViewOneHourGScale->trigger();
        QVERIFY(form.oneHourScale);
        QVERIFY(form.ViewOneHourGScale->isChecked());
        QCOMPARE(int(form.pieView->hourLabels().size()), 24);

        QVERIFY(form.pieView->timeMarkRect().has_value());
        form.OptCTimeMark->trigger();
        QVERIFY(!form.timeMarkOn);
        QVERIFY(!form.OptCTimeMark->isChecked());
        QVERIFY(!form.pieView->timeMarkRect().has_value());

        // Built later, the timeline takes both options.
        form.selectView(2);
        QCOMPARE(form.timelineView->hourLabelStep(), 1);
        QVERIFY(!form.timelineView->timeMarkOn());
        form.selectView(0);
        QVERIFY(form.listView->marker() == nullptr);
        // Here the option changes while the list is showing, and the marker has to appear without
        // the view being selected again.
        form.setTimeMarkOn(true);
        QVERIFY(form.listView->marker() != nullptr);

        form.ViewStartWithLastView->trigger();
        QVERIFY(form.startWithLastView);
        QVERIFY(form.ViewStartWithLastView->isChecked());
    }

    // Six of the seven days load the same file and one is missing, so each total should be six
    // times the hours of a single day.
    void weekScheduleCountOverTheWeekFiles() {
        FormFixture f;
        TTidemarkForm& form = f.start();
        JDayPlan day;
        day.append(frameOf(9, 0, 15, 0, QStringLiteral("仕事"), 0x0000FF));
        day.append(frameOf(0, 0, 9, 0, QStringLiteral("睡眠"), 0xFFC0C0));
        JScheduleFile file;
        file.setPath(f.path(QStringLiteral("day.dts")));
        QCOMPARE(file.write(day), 0);
        // No week file is written. The path only has to be set for the week count to be allowed,
        // and the days come from weekConfig.
        form.weekFilePath = f.path(QStringLiteral("week.dtw"));
        for (int i = 0; i < 7; ++i)
            form.weekConfig.setDayFile(i, f.path(QStringLiteral("day.dts")));
        form.weekConfig.setDayFile(3, f.path(QStringLiteral("missing.dts")));

        form.ViewTypeWeekSchCount->trigger();
        QCOMPARE(form.viewType, 4);
        QCOMPARE(form.SchTitleEdit->text(), QStringLiteral("週間スケジュール集計"));
        QCOMPARE(form.countView->rowCount(), 2);
        // 6 x 15 = 90 and 6 x 9 = 54 hours; the hours don't wrap at 24. The missing day is left
        // out and doesn't stop the count.
        QCOMPARE(form.countView->paintedRows()[0].valueText, QStringLiteral("90:00"));
        QCOMPARE(form.countView->paintedRows()[1].valueText, QStringLiteral("54:00"));
        QVERIFY(!form.ViewTypeWeekSchCount->isChecked());
        saveGrab(form, "weekcount");

        // Back to the day count: the count view survives and the title is the day's.
        form.selectView(3);
        // The form's own plan was never touched here and holds a single name, hence one row.
        QCOMPARE(form.countView->rowCount(), 1);
        QCOMPARE(form.SchTitleEdit->text(), form.scheduleTitle);

        // No loadable day: the error and an empty graph.
        for (int i = 0; i < 7; ++i)
            form.weekConfig.setDayFile(i, QString());
        form.selectView(4);
        QCOMPARE(f.prompter.asked.last().text, message(kMsgNoValidDayInWeek, 0));
        QVERIFY(form.countView->paintedRows().empty());
    }

    // The week count is the one view not restored. startWithLastView stays true for both halves,
    // so the second result is due to type 4 alone.
    void lastViewIsRestoredExceptTheWeekCount() {
        FormFixture f;
        TTidemarkForm& form = f.start();
        form.startWithLastView = true;
        form.lastViewType = 2;
        form.restoreLastView();
        QCOMPARE(form.viewType, 2);
        QVERIFY(form.timelineView != nullptr);

        form.selectView(0);
        form.lastViewType = 4;
        form.restoreLastView();
        QCOMPARE(form.viewType, 0);
        QVERIFY(form.listView != nullptr);
    }
};

// The Q_OBJECT class is defined in a .cpp, so the code that moc generates for it has to be
// included after the class.
QTEST_MAIN(TidemarkFormViewTest)
#include "tidemark_form_view_test.moc"
