// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_side_panel.h"
#include "calendar_view.h"
#include "clock_view.h"
#include "count_bar_graph.h"
#include "current_item_view.h"
#include "fake_clock.h"
#include "interface_language.h"
#include "plan_fixture.h"
#include "schedule_pie.h"
#include "schedule_timeline.h"
#include "scheduling_side_panel.h"
#include "side_graph_view.h"
#include "ticking_label.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the side panel widgets as their owner would, through setters, clicks and key presses, and
// checks the resulting texts, sizes, pixels and accessible names. The tests share no state: each
// builds its own widgets, and workDay supplies the plan for the ones that need a typical day. That
// plan splits Work around Lunch and gives its two parts different colours, so that summing by name
// (3 + 5 = 8 hours) and the choice of colour can both be checked. A graph gets the plan by
// pointer, so the plan has to outlive the calls that use it.
DayPlan workDay() {
    return makePlan({{9, 0, 3, 0, QStringLiteral("Work"), 0x0000FF},
                     {12, 0, 1, 0, QStringLiteral("Lunch"), 0xFFFFFF},
                     {13, 0, 5, 0, QStringLiteral("Work"), 0x00FF00}});
}

} // namespace

// Qt Test runs each private slot as a test of its own, in the order declared. A failing check
// returns from its slot at once, so anything global that a slot changes needs a guard to put it
// back.
class SidePanelsTest : public QObject {
    Q_OBJECT
private slots:
    // A screen reader finds each field under its label, and the panel's name carries the
    // running item: a new item is a name change, which Qt announces.
    void currentItemFieldsAreLabelledAndTheItemAnnounced() {
        CurrentItemView view;
        const auto nameOf = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        // The edits have no text of their own to be named by; matching the label's text shows that
        // the two are tied together for assistive tools.
        QCOMPARE(nameOf(view.itemNameEdit), view.itemNameLabel->text());
        QCOMPARE(nameOf(view.startTimeEdit), view.startTimeLabel->text());
        QCOMPARE(nameOf(view.endTimeEdit), view.endTimeLabel->text());
        QCOMPARE(nameOf(view.remainingTimeEdit), view.remainingTimeLabel->text());

        // Qt announces every change of a widget's accessible name.
        view.setItemName(QStringLiteral("Work"));
        // Only the end of the name is pinned, so the panel may put other words before the item.
        QVERIFY(nameOf(&view).endsWith(QStringLiteral("Work")));
        view.setItemName(QStringLiteral("Lunch"));
        QVERIFY(nameOf(&view).endsWith(QStringLiteral("Lunch")));
        view.clearItem();
        QVERIFY(!nameOf(&view).contains(QStringLiteral("Lunch")));
    }

    void dayCountGivesOneBarPerNameInFirstAppearanceOrder() {
        QWidget host;
        host.resize(500, 300);
        const DayPlan plan = workDay();
        // Declared after host, so it is destroyed first. In the other order host would delete its
        // child, which lives on the stack.
        CountBarGraph count(&host);
        count.showDayCount(&plan, &host, 400, 200);
        QCOMPARE(count.size(), QSize(400, 200));
        const auto& rows = count.paintedRows();
        QCOMPARE(int(rows.size()), 2);
        QCOMPARE(rows[0].name, QStringLiteral("Work"));
        // Both Work frames go into one row: 3:00 + 5:00 = 08:00, although Lunch stands between
        // them.
        QCOMPARE(rows[0].valueText, QStringLiteral("08:00"));
        QCOMPARE(rows[0].color, 0x0000FFu); // the colour of the first Work frame
        QCOMPARE(rows[1].name, QStringLiteral("Lunch"));
        QCOMPARE(rows[1].valueText, QStringLiteral("01:00"));
        const int barArea = count.barLayout().barArea;
        // The longest total fills the whole bar area and the others are scaled against it: Lunch
        // has 1 of 8 hours, so its bar is an eighth of the width, truncated to whole pixels.
        QCOMPARE(rows[0].bar.width(), barArea);
        QCOMPARE(rows[1].bar.width(), int(barArea / 8.0));

        // Painted: the Work bar red inside its outline, the white Lunch bar as 254.
        const QImage& image = count.picture();
        const QPoint work = rows[0].bar.center();
        // The plan gave 0x0000FF, which paints as pure red: the lowest byte of a frame colour is
        // red, not blue as in Qt's own QRgb.
        QCOMPARE(image.pixelColor(work), QColor(255, 0, 0));
        const QPoint lunch = rows[1].bar.center();
        QCOMPARE(image.pixelColor(lunch), QColor(254, 255, 255));
        // The corner pixel belongs to the black outline, which is why the fill above is sampled at
        // the centre.
        QCOMPARE(image.pixelColor(rows[0].bar.topLeft()), QColor(Qt::black));
        const int lineX = count.barLayout().nameColumnWidth + 8;
        // The line between names and bars is sampled at both ends, 4 pixels in from the top and
        // from the bottom of the 200-pixel height.
        QCOMPARE(image.pixelColor(lineX, 4), QColor(Qt::black));
        QCOMPARE(image.pixelColor(lineX, 196), QColor(Qt::black));
        // The window shows what is printed.
        QCOMPARE(count.grab().toImage().convertToFormat(image.format()), image);
    }

    void namesDifferingInCaseAreTwoRows() {
        const DayPlan plan = makePlan({{8, 0, 1, 0, QStringLiteral("work"), 0xFF0000},
                                       {9, 0, 2, 0, QStringLiteral("Work"), 0x00FF00}});
        CountBarGraph count;
        // Totals can be computed with no parent and no painting, so the grouping is tested alone.
        count.computeTotals(plan);
        QCOMPARE(count.rowCount(), 2);
    }

    void thirtyRowsInTwoHundredPixelsGiveTwoPixelBars() {
        DayPlan plan(50);
        for (int i = 0; i < 30; ++i) {
            ScheduleFrame frame;
            // One-minute frames from 00:00 to 00:29, back to back, each with a name of its own so
            // that no two share a row.
            frame.setStart(ScheduleTime(0, quint8(i), 0));
            frame.setDuration(ScheduleTime(0, 1, 0));
            frame.setName(QStringLiteral("n%1").arg(i));
            plan.append(frame);
        }
        QWidget host;
        CountBarGraph count(&host);
        count.showDayCount(&plan, &host, 300, 200);
        QCOMPARE(count.rowHeight(), 2);
        // However thin the bars get, no row is dropped.
        QCOMPARE(int(count.paintedRows().size()), 30);
    }

    void aPlanWithoutNamesClearsThePreviousBars() {
        QWidget host;
        const DayPlan plan = workDay();
        CountBarGraph count(&host);
        count.showDayCount(&plan, &host, 400, 200);
        // The point is copied out now, because the row list is empty after the second call.
        const QPoint work = count.paintedRows()[0].bar.center();
        DayPlan empty(50);
        count.showDayCount(&empty, &host, 400, 200);
        QVERIFY(count.paintedRows().empty());
        // An empty row list alone would not prove that the old bar was wiped from the picture; the
        // pixel does.
        QCOMPARE(count.picture().pixelColor(work), QColor(Qt::white));
    }

    // Without seconds the clock and the countdown turn once a minute: the ticks in between
    // rewrite neither.
    void withoutSecondsTheTextsAreWrittenOnceAMinute() {
        ClockView clock;
        CurrentItemView item;
        item.setItemStart(ScheduleTime(9, 0, 0));
        item.setItemEnd(ScheduleTime(10, 30, 0));
        const auto tickAt = [&](int minute, int second) {
            clock.setTime(ScheduleTime(10, quint8(minute), quint8(second)));
            item.setNow(ScheduleTime(10, quint8(minute), quint8(second)));
        };
        // Second 1 is where the countdown turns: from 10:20:01 (9:59 left) to 10:20:59 (9:01 left)
        // it reads 00:09 throughout. Starting at second 0 would put one extra write inside the
        // loop.
        tickAt(20, 1);
        const int redraws = clock.redrawCount();
        const int writes = item.textWrites();
        for (int second = 2; second < 60; ++second)
            tickAt(20, second);
        QCOMPARE(clock.redrawCount(), redraws);
        QCOMPARE(item.textWrites(), writes);
        // The clock turns on the minute; the countdown (whole minutes left, seconds dropped)
        // a second after the second the item ends on.
        tickAt(21, 0);
        QCOMPARE(clock.clockLabel->text(), QStringLiteral("10:21"));
        QCOMPARE(clock.redrawCount(), redraws + 1);
        // At 10:21:00 exactly 9:00 is left, which still reads 00:09. One second later 8:59 is left
        // and the text drops to 00:08.
        QCOMPARE(item.textWrites(), writes);
        tickAt(21, 1);
        QCOMPARE(item.remainingTimeEdit->text(), QStringLiteral("00:08"));
        QCOMPARE(item.textWrites(), writes + 1);
    }

    // The clock label is sized once per form of the face, not every second: every time of
    // the form, in either clock and with or without seconds, must still fit it whole.
    void theClockLabelHoldsEveryTimeItShows() {
        ClockView clock;
        // Digits may differ in width in a proportional font, so the samples mix rows of ones with
        // wider digits, and hours on both sides of noon.
        const ScheduleTime times[] = {ScheduleTime(0, 0, 0),   ScheduleTime(11, 11, 11),
                                      ScheduleTime(8, 48, 58), ScheduleTime(23, 59, 59),
                                      ScheduleTime(12, 0, 1),  ScheduleTime(10, 10, 10)};
        for (bool use24H : {true, false}) {
            // Without seconds comes twice, so the label is also checked after going back from the
            // longer form to the shorter.
            for (bool seconds : {false, true, false}) {
                clock.setUse24H(use24H);
                clock.setShowSeconds(seconds);
                for (const ScheduleTime& time : times) {
                    clock.setTime(time);
                    const QSize needed = clock.clockLabel->sizeHint();
                    // Spare width is allowed, but the height has to match the hint exactly.
                    QVERIFY2(clock.clockLabel->width() >= needed.width() &&
                                 clock.clockLabel->height() == needed.height(),
                             qPrintable(clock.clockLabel->text()));
                }
            }
        }
    }

    // The item's times are fields: one too narrow for its text scrolls to the text's end, and
    // "12:00:00 AM" read "2:00:00 AM". Every form, in both languages, fits whole.
    void theItemsTimesFitTheirFields() {
        // The language is global. The guard holds the value read here and restores it even when a
        // failing check leaves the slot early.
        const auto restoreLanguage =
            qScopeGuard([language = uiLanguage()] { setUiLanguage(language); });
        for (int language : {kLanguageEnglish, kLanguageJapanese}) {
            setUiLanguage(language);
            CurrentItemView view;
            // Midnight and noon cover both halves of the day and give the two-digit 12 where a
            // style writes it.
            view.setItemStart(ScheduleTime(0, 0, 0));
            view.setItemEnd(ScheduleTime(12, 0, 0));
            for (bool use24H : {true, false}) {
                for (bool seconds : {false, true}) {
                    view.setUse24H(use24H);
                    view.setShowSeconds(seconds);
                    for (const QLineEdit* edit : {view.startTimeEdit, view.endTimeEdit}) {
                        // The text's advance alone is not enough; the field must have 4 pixels to
                        // spare around it.
                        const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 4;
                        QVERIFY2(needed <= edit->width(),
                                 qPrintable(edit->text() + QStringLiteral(" in %1 px, needs %2")
                                                               .arg(edit->width())
                                                               .arg(needed)));
                    }
                }
            }
        }
    }

    void clockFaceAndItsCheckBoxes() {
        ClockView clock;
        int reports24 = 0;
        int reportsSec = 0;
        clock.setOn24HChanged([&] { ++reports24; });
        clock.setOnSecondsChanged([&] { ++reportsSec; });
        clock.setUse24H(false);
        // In this 12-hour face the hour after midnight reads 00, not 12.
        clock.setTime(ScheduleTime(0, 30, 0));
        // isHidden() is asked rather than isVisible(), which would be false for every child until
        // the view is shown.
        QVERIFY(!clock.amPmLabel->isHidden());
        QCOMPARE(clock.amPmLabel->text(), QStringLiteral("AM"));
        QCOMPARE(clock.clockLabel->text(), QStringLiteral("00:30"));
        clock.setShowSeconds(true);
        QVERIFY(clock.secondsCheckBox->isChecked());
        clock.setTime(ScheduleTime(23, 59, 59));
        QCOMPARE(clock.amPmLabel->text(), QStringLiteral("PM"));
        // 23 - 12 = 11; the half of the day is told by the separate label only.
        QCOMPARE(clock.clockLabel->text(), QStringLiteral("11:59:59"));

        // An unchanged time does not redraw.
        const int redraws = clock.redrawCount();
        clock.setTime(ScheduleTime(23, 59, 59));
        QCOMPARE(clock.redrawCount(), redraws);

        clock.show();
        // A check box reacts only on its indicator and text, so the click lands near the left
        // edge; the centre of a wide box could miss both.
        QTest::mouseClick(clock._24H_CheckBox, Qt::LeftButton, {},
                          QPoint(8, clock._24H_CheckBox->height() / 2));
        QVERIFY(clock.use24H());
        QCOMPARE(reports24, 1);
        QVERIFY(clock.amPmLabel->isHidden());
        // The last time set is drawn again in the new form at once, without another setTime().
        QCOMPARE(clock.clockLabel->text(), QStringLiteral("23:59:59"));
        // Enter on a box toggles it as a click does.
        QTest::keyClick(clock._24H_CheckBox, Qt::Key_Return);
        QVERIFY(!clock.use24H());
        QCOMPARE(reports24, 2);
        // Key_Enter is the keypad key and Key_Return the main one. Qt reports them separately, so
        // each is tried.
        QTest::keyClick(clock.secondsCheckBox, Qt::Key_Enter);
        QVERIFY(!clock.showSeconds());
        // One report, from the key press alone: setShowSeconds(true) above changed the face
        // without calling back.
        QCOMPARE(reportsSec, 1);
        QCOMPARE(clock.clockLabel->text(), QStringLiteral("11:59"));
    }

    void currentScheduleAcrossMidnight() {
        CurrentItemView view;
        view.setItemStart(ScheduleTime(23, 0, 0));
        // An end past midnight is written beyond 24: 25:00 is 1:00 on the next day.
        view.setItemEnd(ScheduleTime(25, 0, 0));
        view.setNow(ScheduleTime(0, 15, 0));
        view.setItemName(QStringLiteral("睡眠"));
        // 0:15 lies before the 23:00 start, so it counts as 24:15, and 25:00 - 24:15 leaves 0:45.
        // At 23:30 below no day is added: 25:00 - 23:30 = 1:30.
        QCOMPARE(view.remainingTimeEdit->text(), QStringLiteral("00:45"));
        QCOMPARE(view.endTimeEdit->text(), QStringLiteral("01:00"));
        QCOMPARE(view.startTimeEdit->text(), QStringLiteral("23:00"));
        QCOMPARE(view.itemNameEdit->toolTip(), QStringLiteral("睡眠"));
        view.setNow(ScheduleTime(23, 30, 0));
        QCOMPARE(view.remainingTimeEdit->text(), QStringLiteral("01:30"));
        view.setUse24H(false);
        QCOMPARE(view.endTimeEdit->text(), QStringLiteral("AM 01:00"));
        QCOMPARE(view.startTimeEdit->text(), QStringLiteral("PM 11:00"));
        view.setShowSeconds(true);
        // The time left is a duration, so it gains seconds but never a mark for the half of the
        // day.
        QCOMPARE(view.remainingTimeEdit->text(), QStringLiteral("01:30:00"));
        QCOMPARE(view.startTimeEdit->text(), QStringLiteral("PM 11:00:00"));
    }

    void graphFrameOfTheSchedulingPanel() {
        QWidget host;
        host.resize(250, 691);
        SchedulingSidePanel panel(&host);
        panel.setWidth(250);
        panel.setHeight(691);
        SideGraphView* frame = panel.graphView;
        // The 250-pixel panel less a margin of 8 on each side gives 234.
        QCOMPARE(frame->size(), QSize(234, 260));
        QCOMPARE(frame->x(), 8);
        const DayPlan plan = workDay();
        frame->setPlan(&plan);
        // Good only until another graph is chosen: after the click below the frame has no pie, so
        // ask for it again.
        SchedulePie* pie = frame->pieGraph();
        QVERIFY(pie != nullptr);
        QCOMPARE(pie->radius(), 100);
        // Centred across the frame, (234 - 220) / 2 = 7, with the same 7 left below: 260 - 33 -
        // 220.
        QCOMPARE(pie->geometry(), QRect(7, 33, 220, 220));
        QVERIFY(!pie->popupEnabled());
        QCOMPARE(pie->hourLabelStep(), 0);

        QTest::mouseClick(frame->timelineSelectButton, Qt::LeftButton);
        QVERIFY(frame->pieGraph() == nullptr);
        QCOMPARE(frame->timelineGraph()->axis.length, 211);
        QCOMPARE(frame->timelineGraph()->size(), QSize(226, 231));

        QTest::mouseClick(frame->countSelectButton, Qt::LeftButton);
        QVERIFY(frame->timelineGraph() == nullptr);
        // The new graph already has the plan; switching needs no second setPlan().
        QCOMPARE(frame->countGraph()->rowCount(), 2);
        QCOMPARE(frame->countGraph()->pos(), QPoint(4, 33));

        QTest::mouseClick(frame->pieSelectButton, Qt::LeftButton);
        QVERIFY(frame->countGraph() == nullptr);
        // The same address: the graph works on the caller's plan, not on a copy.
        QCOMPARE(frame->pieGraph()->schedule(), &plan);
        QVERIFY(frame->pieGraph()->isDrawn());
    }

    void panelSectionsStackFromTheTop() {
        QWidget host;
        // Declared before the panel that is given its address, so it outlives it.
        FakeClock clock(QDateTime(QDate(2026, 3, 4), QTime(9, 0)));
        CalendarSidePanel panel(&clock, &host);
        panel.setWidth(250);
        panel.setHeight(691);
        QVERIFY(panel.isHidden());
        // The bevels are 250 - 2 * 4 = 242 wide and 5 pixels apart: 4 + 88 + 5 = 97, then 97 + 148
        // + 5 = 250.
        QCOMPARE(panel.clockBevel->geometry(), QRect(4, 4, 242, 88));
        // Centred from the bevel's own left edge, whereas the views below are placed in panel
        // coordinates, 4 pixels inside their bevels.
        QCOMPARE(panel.clock->pos(), QPoint((242 - 182) / 2, 8));
        QCOMPARE(panel.currentItemBevel->geometry(), QRect(4, 97, 242, 148));
        QCOMPARE(panel.currentItemView->geometry(), QRect(8, 101, 234, 140));
        QCOMPARE(panel.calendarBevel->y(), 250);
        QCOMPARE(panel.calendarView->y(), 254);
        // Centred again in its bevel (as after scheduling mode), it stays inside it.
        panel.recentreCalendar();
        // (Narrower than the bevel with the one-character Japanese weekday names.)
        QVERIFY(panel.calendarView->width() <= 234);
        QCOMPARE(panel.calendarView->x(), 4 + (242 - panel.calendarView->width()) / 2);

        // The Today button goes back to the clock's date.
        QCalendarWidget* calendar = panel.calendarView->monthCalendar;
        QCOMPARE(calendar->selectedDate(), QDate(2026, 3, 4));
        calendar->setSelectedDate(QDate(2025, 1, 1));
        // A date other than the one at construction, so the button passes only if it reads the
        // clock when pressed.
        clock.set(QDateTime(QDate(2026, 5, 6), QTime(8, 0)));
        panel.show();
        QTest::mouseClick(panel.calendarView->todayButton, Qt::LeftButton);
        QCOMPARE(calendar->selectedDate(), QDate(2026, 5, 6));
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(SidePanelsTest)
#include "side_panels_test.moc"
