// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the graphs: one child per slice or bar, named with the item,
// its times and its length, in time order.
#include "count_bar_graph.h"
#include "graph_part_names.h"
#include "interface_language.h"
#include "plan_fixture.h"
#include "schedule_pie.h"
#include "schedule_timeline.h"

#include <QAccessible>
#include <QTest>

namespace {

// Slots out of time order: the reader must still hear the morning first.
DayPlan dayWithLateFirstSlot() {
    // Slot order is Work, Study, Lunch, while the times run Study, Lunch, Work. Each frame ends
    // where the next in time begins (9:00 + 3:30 = 12:30, 12:30 + 0:30 = 13:00), so only the start
    // times decide the expected order.
    return makePlan({{13, 0, 4, 0, QStringLiteral("Work"), 0x0000FF},
                     {9, 0, 3, 30, QStringLiteral("Study"), 0xFFFFFF},
                     {12, 30, 0, 30, QStringLiteral("Lunch"), 0x00FF00}});
}

// Asks the accessibility layer for the names, as a screen reader would, and not the graph itself.
// A missing interface also gives an empty list, so a caller expecting no children has to check the
// interface separately.
QStringList childNames(QWidget* graph) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(graph);
    QStringList names;
    if (iface == nullptr)
        return names;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        // A null child still takes a place in the list, so a failed comparison shows at which
        // position the part is missing.
        names << (child ? child->text(QAccessible::Name) : QStringLiteral("<none>"));
    }
    return names;
}

// Holds both schedule graphs to the same names, roles and order. A failing QVERIFY or QCOMPARE
// returns only from this function, which is why the test slots call it as their last statement.
template <class Graph> void checkScheduleGraph() {
    // The host is declared before the graph so that the graph is destroyed first and leaves its
    // parent; the other way round the host would delete an object living on the stack.
    QWidget host;
    host.resize(600, 600);
    Graph graph(&host);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&graph);
    QVERIFY(iface != nullptr);
    QCOMPARE(iface->role(), QAccessible::Chart);
    QCOMPARE(iface->childCount(), 0); // nothing drawn yet

    const DayPlan plan = dayWithLateFirstSlot();
    graph.showSchedule(&plan);
    const QStringList expected = {QStringLiteral("Study, 09:00 to 12:30, 3 hours 30 minutes"),
                                  QStringLiteral("Lunch, 12:30 to 13:00, 30 minutes"),
                                  QStringLiteral("Work, 13:00 to 17:00, 4 hours")};
    QCOMPARE(childNames(&graph), expected);
    // Kept beyond the next showSchedule() for the identity check at the end.
    QAccessibleInterface* first = iface->child(0);
    QCOMPARE(first->role(), QAccessible::ListItem);
    QCOMPARE(first->parent(), iface);
    QCOMPARE(iface->indexOfChild(first), 0);

    // A new day replaces the parts; a child past the new end is gone.
    const DayPlan shorter = makePlan({{0, 0, 24, 0, QStringLiteral("Free"), 0xFFFFFF}});
    // The single frame also fixes how a full day reads: its end is 24:00, not 00:00.
    graph.showSchedule(&shorter);
    QCOMPARE(childNames(&graph), QStringList{QStringLiteral("Free, 00:00 to 24:00, 24 hours")});
    QVERIFY(!iface->child(1));
    QVERIFY(iface->child(0) == first); // the same part object, now naming the new frame
}

} // namespace

class GraphAccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // The language is global to the process and the expected texts are English, so it is set once
    // before the first test runs.
    void initTestCase() { setUiLanguage(kLanguageEnglish); }

    void pieSlicesAreNamedInTimeOrder() { checkScheduleGraph<SchedulePie>(); }
    void timelineBarsAreNamedInTimeOrder() { checkScheduleGraph<ScheduleTimeline>(); }

    // The two Work frames merge by name although their colours differ and Lunch lies between them:
    // 3 + 5 = 8 hours, hence two bars for three frames.
    void countBarsAreNamedWithTheirTotals() {
        QWidget host;
        host.resize(500, 300);
        const DayPlan plan = makePlan({{9, 0, 3, 0, QStringLiteral("Work"), 0x0000FF},
                                       {12, 0, 1, 0, QStringLiteral("Lunch"), 0xFFFFFF},
                                       {13, 0, 5, 0, QStringLiteral("Work"), 0x00FF00}});
        CountBarGraph count(&host);
        QCOMPARE(QAccessible::queryAccessibleInterface(&count)->role(), QAccessible::Chart);
        count.showDayCount(&plan, &host, 400, 200);
        QCOMPARE(childNames(&count),
                 (QStringList{QStringLiteral("Work, 8 hours"), QStringLiteral("Lunch, 1 hour")}));
        count.clearBars();
        QVERIFY(childNames(&count).isEmpty());
    }

    void durationsAreSpokenInHoursAndMinutes_data() {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("nothing") << 0 << 0 << QStringLiteral("0 minutes");
        QTest::newRow("one minute") << 0 << 1 << QStringLiteral("1 minute");
        QTest::newRow("minutes") << 0 << 45 << QStringLiteral("45 minutes");
        QTest::newRow("one hour") << 1 << 0 << QStringLiteral("1 hour");
        QTest::newRow("hour and minute") << 1 << 1 << QStringLiteral("1 hour 1 minute");
        // Hours aren't folded into days: 36 stays 36 hours.
        QTest::newRow("a week's total") << 36 << 0 << QStringLiteral("36 hours");
    }
    void durationsAreSpokenInHoursAndMinutes() {
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(QString, spoken);
        QCOMPARE(graph_part_names::durationText(ScheduleTime(quint8(hours), quint8(minutes), 0)),
                 spoken);
    }

    void japaneseNamesFollowTheLanguage() {
        setUiLanguage(kLanguageJapanese);
        QWidget host;
        host.resize(600, 600);
        SchedulePie pie(&host);
        const DayPlan plan = makePlan({{9, 0, 8, 0, QStringLiteral("仕事"), 0x0000FF},
                                       {17, 0, 1, 30, QStringLiteral("散歩"), 0xC0DCC0}});
        pie.showSchedule(&plan);
        // The names are collected while Japanese is set, and English is restored before the
        // comparison. A failing QCOMPARE returns at once, so comparing first could leave Japanese
        // set for whatever runs next.
        const QStringList names = childNames(&pie);
        setUiLanguage(kLanguageEnglish);
        QCOMPARE(names, (QStringList{QStringLiteral("仕事、09:00～17:00、8時間"),
                                     QStringLiteral("散歩、17:00～18:30、1時間30分")}));
    }
};

// Generates main() with the application object that widgets need, then runs the private slots. The
// class sits in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(GraphAccessibilityTest)
#include "graph_accessibility_test.moc"
