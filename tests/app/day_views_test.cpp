// SPDX-License-Identifier: GPL-3.0-or-later
// The day's views on their own, without the window: what they show follows the document's
// and scheduling's signals, and what the window follows comes as signals.

#include "clock_follower.h"
#include "day_document.h"
#include "day_views.h"
#include "fake_clock.h"
#include "item_name_pool.h"
#include "message_catalogue.h"
#include "schedule_list.h"
#include "schedule_pie.h"
#include "schedule_timeline.h"
#include "scheduling_session.h"
#include "scripted_color_picker.h"
#include "scripted_prompter.h"
#include "tidemark_services.h"
#include "week_context.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

DayPlan planOf(const QStringList& names) {
    DayPlan plan;
    plan.clear(false);
    quint8 hour = 0;
    for (const QString& name : names) {
        ScheduleFrame frame;
        frame.setName(name);
        frame.setStart(ScheduleTime(hour, 0, 0));
        frame.setDuration(ScheduleTime(2, 0, 0));
        plan.append(frame);
        hour += 2;
    }
    return plan;
}

// The views on panels of the window's sizes, with the day they show.
struct ViewsRig {
    ScriptedPrompter prompter;
    ScriptedColorPicker colorPicker;
    FakeClock clock;
    DayDocument document;
    WeekContext week;
    SchedulingSession session{document};
    ClockFollower follower{document, week, clock};
    QWidget viewPanel;
    QWidget sidePanelArea;
    std::unique_ptr<DayViews> views;

    ViewsRig() {
        viewPanel.resize(560, 560);
        sidePanelArea.resize(280, 640);
        TidemarkServices services;
        services.prompter = &prompter;
        services.colorPicker = &colorPicker;
        services.clock = &clock;
        views = std::make_unique<DayViews>(document, session, week, follower, services, &viewPanel,
                                           &sidePanelArea, nullptr);
    }
};

} // namespace

class DayViewsTest : public QObject {
    Q_OBJECT
private slots:
    void startUpBuildsOnlyTheViewItSettledOn_data() {
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<ViewType>("lastView");
        QTest::addColumn<ViewType>("expected");
        QTest::newRow("the view chosen") << false << ViewType::Timeline << ViewType::Pie;
        QTest::newRow("the view remembered") << true << ViewType::Timeline << ViewType::Timeline;
        // The week count needs a week file, which start-up may not have.
        QTest::newRow("not the week count") << true << ViewType::WeekCount << ViewType::Pie;
    }
    void startUpBuildsOnlyTheViewItSettledOn() {
        QFETCH(bool, remembered);
        QFETCH(ViewType, lastView);
        QFETCH(ViewType, expected);
        ViewsRig rig;
        DayViews& views = *rig.views;
        QSignalSpy shown(&views, &DayViews::viewShown);
        views.deferViewBuilding();
        views.setStartWithLastView(remembered);
        views.setLastView(lastView);
        views.selectView(ViewType::Pie);
        rig.document.replace(planOf({QStringLiteral("朝")}), QStringLiteral("日"), QString());
        QCOMPARE(shown.count(), 0);
        QVERIFY(views.listView() == nullptr && views.pieView() == nullptr &&
                views.timelineView() == nullptr);

        views.finishStartUp();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).value<ViewType>(), expected);
        QCOMPARE(views.viewType(), expected);
        QCOMPARE(views.pieView() != nullptr, expected == ViewType::Pie);
        QCOMPARE(views.timelineView() != nullptr, expected == ViewType::Timeline);
        QVERIFY(views.listView() == nullptr);
    }

    // Opening another day needs no call from the window: the list shows it at once, with
    // the cursor back on the first row, and the names join the pool.
    void aNewDayShowsAtOnceWithTheCursorHome() {
        ViewsRig rig;
        DayViews& views = *rig.views;
        views.selectView(ViewType::List);
        const QStringList six = {QStringLiteral("睡眠"), QStringLiteral("朝食"),
                                 QStringLiteral("仕事"), QStringLiteral("昼食"),
                                 QStringLiteral("散歩"), QStringLiteral("夕食")};
        rig.document.replace(planOf(six), QStringLiteral("平日"), QString());
        views.listView()->moveCursorTo(5, 1);
        QCOMPARE(views.savedListRow(), 5);

        QSignalSpy shown(&views, &DayViews::viewShown);
        rig.document.replace(planOf({QStringLiteral("読書"), QStringLiteral("料理")}),
                             QStringLiteral("休日"), QString());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(views.listView()->cellText(1, kColumnItem), QStringLiteral("読書"));
        QCOMPARE(views.listView()->cellText(2, kColumnItem), QStringLiteral("料理"));
        QCOMPARE(views.listView()->cursorRow(), 1);
        QCOMPARE(views.savedListRow(), 1);
        QVERIFY(views.itemPool()->names().contains(QStringLiteral("料理")));
    }

    // While scheduling the title field holds what is typed, and only the list is offered.
    void schedulingKeepsTheTitleAndTheList() {
        ViewsRig rig;
        DayViews& views = *rig.views;
        QSignalSpy heading(&views, &DayViews::headingChanged);
        views.selectView(ViewType::List);
        QCOMPARE(heading.count(), 1);
        // Null: the day's own title.
        QVERIFY(heading.at(0).at(0).toString().isNull());

        rig.session.begin();
        QSignalSpy shown(&views, &DayViews::viewShown);
        views.showPlanInView();
        views.selectView(ViewType::Pie);
        QCOMPARE(heading.count(), 1);
        QCOMPARE(shown.count(), 0);
        QCOMPARE(rig.prompter.asked.last().text, message(kMsgNoViewSwitchWhileScheduling));
        QCOMPARE(views.viewType(), ViewType::List);
        QVERIFY(views.pieView() == nullptr);
    }
};

QTEST_MAIN(DayViewsTest)
#include "day_views_test.moc"
