// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_follower.h"
#include "document_fixture.h"

#include <functional>

using namespace document_fixture;

namespace {

// Checks which plan a ClockFollower follows and which item it reports as running, with the date
// and time supplied by a clock the tests set. In weekly mode with another weekday on show, the
// followed plan comes from today's file; otherwise it is the document's own plan. Tests put the
// files and the shown day in place, call followToday() or follow(), then compare the follower's
// state with the signals the fixture recorded. Items are given overlapping hours on purpose, so
// that following the wrong plan yields a wrong name instead of passing unnoticed.
constexpr int kMonday = 1;
constexpr int kThursday = 4;

// 16 December 2026 really is a Wednesday. Day files are filed under weekday numbers while the
// follower gets its weekday from this date, so the two must agree; the midnight tests add one day
// to reach kThursday.
const QDate kWednesdayDate(2026, 12, 16);

// Turns the null pointer for "nothing runs" into a name, so the case tables can state both
// outcomes as plain strings.
QString runningName(const ClockFollower& follower) {
    return follower.runningItem() == nullptr ? u"<none>"_qs : follower.runningItem()->name();
}

// What may stand in the week under today's name.
enum class TodaysFile { Usable, Missing, NoItems, Damaged, WeekFile, NotInWeek };

// Missing and NotInWeek both write nothing here; setDayFile() makes the difference between them
// through the path it gives the week.
void putDayFile(TodaysFile kind, const QString& path, const DayPlan& usablePlan) {
    switch (kind) {
    case TodaysFile::Usable:
        writeDayFile(path, usablePlan);
        break;
    case TodaysFile::NoItems:
        writeDayFile(path, DayPlan());
        break;
    case TodaysFile::Damaged:
        // The file exists and has content, so unlike Missing it is what the file holds, not its
        // path, that must be turned down.
        writeBytes(path, QByteArray("_JOSCHEDULER____") + QByteArray(40, '\x7f'));
        break;
    case TodaysFile::WeekFile:
        writeWeekFile(path, {});
        break;
    case TodaysFile::Missing:
    case TodaysFile::NotInWeek:
        break;
    }
}

class ClockFollowerTest : public DocumentTest {
protected:
    // The lists record from before a test arranges its days. The tests compare whole lists, so a
    // signal sent while the week or the document is being set up would fail them too.
    void SetUp() override {
        QObject::connect(&follower, &ClockFollower::followedDayChanged,
                         [this](bool other) { otherWeekdayShown << other; });
        QObject::connect(&follower, &ClockFollower::runningItemFollowed,
                         [this](const ScheduleFrame* item) {
                             // Keeps the name rather than the pointer, so the list can still be
                             // compared after the plan that owned the item has changed.
                             followed << (item == nullptr ? u"<none>"_qs : item->name());
                         });
    }
    // A week is open showing `weekday`, whose day (`shownPlan`) is the document's.
    void showWeekday(int weekday, const DayPlan& shownPlan) {
        // The document gets a path that no weekday's file uses, so the shown plan can't be
        // mistaken for one read from a dayN.dts file.
        document.replace(shownPlan, QString(), pathOf(u"shown.dts"_qs));
        week.setWeeklyMode(true);
        week.setShownWeekday(weekday);
    }
    void setDayFile(int weekday, TodaysFile kind, const DayPlan& usablePlan) {
        const QString path = pathOf(QStringLiteral("day%1.dts").arg(weekday));
        putDayFile(kind, path, usablePlan);
        // Missing leaves the week naming a file that does not exist, while NotInWeek leaves the
        // weekday without a path.
        week.setDayFile(weekday, kind == TodaysFile::NotInWeek ? QString() : path);
    }

    // Built from the base fixture's document, week and clock, which exist before this member and
    // outlive it.
    ClockFollower follower{document, week, clock};
    // One entry for each followedDayChanged: true when the followed day belongs to another weekday
    // than the one shown.
    QList<bool> otherWeekdayShown;
    QStringList followed;
};

struct OtherWeekdayCase {
    const char* name;
    TodaysFile today;
    const char* followedNames;
    const char* running;
};

class FollowWhileAnotherWeekdayIsShown : public ClockFollowerTest,
                                         public ::testing::WithParamInterface<OtherWeekdayCase> {};

// Monday's item runs at the same hour as Wednesday's: following the day shown would show.
TEST_P(FollowWhileAnotherWeekdayIsShown, FollowsTodaysFileNeverTheShownDay) {
    const OtherWeekdayCase& row = GetParam();
    showWeekday(kMonday, makePlan({makeFrame(u"Monday work"_qs, 9, 0, 2, 0)}));
    setDayFile(kWednesday, row.today, makePlan({makeFrame(u"Wednesday work"_qs, 9, 0, 2, 0)}));
    // 9:30 lies inside both items, which run from 9:00 to 11:00, so only the name tells which plan
    // was followed.
    clock.set(QDateTime(kWednesdayDate, QTime(9, 30)));

    follower.followToday();

    EXPECT_TRUE(follower.showsOtherWeekday());
    EXPECT_EQ(follower.todayWeekday(), kWednesday);
    EXPECT_EQ(namesOf(follower.followedPlan()), QString::fromUtf8(row.followedNames));
    EXPECT_EQ(runningName(follower), QString::fromUtf8(row.running));
    EXPECT_EQ(otherWeekdayShown, QList<bool>{true});
    EXPECT_EQ(followed, QStringList{QString::fromUtf8(row.running)});
    // The tick keeps to it.
    clock.setTime(QTime(10, 0));
    // Still the same date, so the tick must keep the day chosen by followToday(), including the
    // empty one of an unusable file.
    follower.follow(clock.now());
    EXPECT_EQ(runningName(follower), QString::fromUtf8(row.running));
    // Following today's file must not load it into the document the user is looking at.
    EXPECT_EQ(namesOf(document.plan()), u"Monday work"_qs);
}

INSTANTIATE_TEST_SUITE_P(
    TodaysFiles, FollowWhileAnotherWeekdayIsShown,
    ::testing::Values(OtherWeekdayCase{"Usable", TodaysFile::Usable, "Wednesday work",
                                       "Wednesday work"},
                      OtherWeekdayCase{"Missing", TodaysFile::Missing, "", "<none>"},
                      OtherWeekdayCase{"WithoutItems", TodaysFile::NoItems, "", "<none>"},
                      OtherWeekdayCase{"Damaged", TodaysFile::Damaged, "", "<none>"},
                      OtherWeekdayCase{"WeekFileInstead", TodaysFile::WeekFile, "", "<none>"},
                      OtherWeekdayCase{"NoDayInTheWeek", TodaysFile::NotInWeek, "", "<none>"}),
    [](const ::testing::TestParamInfo<OtherWeekdayCase>& info) { return info.param.name; });

struct ShownDayCase {
    const char* name;
    bool weeklyMode;
    int shownWeekday;
};

class FollowTheShownDay : public ClockFollowerTest,
                          public ::testing::WithParamInterface<ShownDayCase> {};

TEST_P(FollowTheShownDay, WhenItIsTodayOrNotOfAWeek) {
    const ShownDayCase& row = GetParam();
    // Today's file is usable and has an item at the same hours, so reading it by mistake would
    // give "From file".
    setDayFile(kWednesday, TodaysFile::Usable, makePlan({makeFrame(u"From file"_qs, 9, 0, 2, 0)}));
    document.replace(makePlan({makeFrame(u"Shown"_qs, 9, 0, 2, 0)}), QString(), QString());
    week.setWeeklyMode(row.weeklyMode);
    week.setShownWeekday(row.shownWeekday);

    // No time is set here: the test relies on the fixture's clock starting on that Wednesday at an
    // hour within the item's 9:00 to 11:00.
    follower.followToday();

    EXPECT_FALSE(follower.showsOtherWeekday());
    // Compares addresses, not contents: the follower must hand out the document's own plan, not an
    // equal copy of it.
    EXPECT_EQ(&follower.followedPlan(), &document.plan());
    EXPECT_EQ(runningName(follower), u"Shown"_qs);
    EXPECT_EQ(otherWeekdayShown, QList<bool>{false});
}

// In the last row a weekday is set but weekly mode is off, so the weekday must be disregarded and
// the document followed.
INSTANTIATE_TEST_SUITE_P(
    Days, FollowTheShownDay,
    ::testing::Values(ShownDayCase{"TodayOfTheWeek", true, kWednesday},
                      ShownDayCase{"WeekWithoutAShownDay", true, WeekContext::kNoWeekday},
                      ShownDayCase{"DayOfItsOwn", false, WeekContext::kNoWeekday},
                      ShownDayCase{"WeekdayShownOutsideWeeklyMode", false, kMonday}),
    [](const ::testing::TestParamInfo<ShownDayCase>& info) { return info.param.name; });

struct MidnightCase {
    const char* name;
    int shownWeekday;
    TodaysFile thursday;
    const char* before;
    const char* after;
    // followedDayChanged: before midnight, then at it.
    QList<bool> otherWeekdayShown;
};

class FollowAcrossMidnight : public ClockFollowerTest,
                             public ::testing::WithParamInterface<MidnightCase> {};

TEST_P(FollowAcrossMidnight, MovesOnToTheNewDaysFile) {
    const MidnightCase& row = GetParam();
    // Yesterday's last item runs past midnight: still following yesterday's file would show.
    setDayFile(kWednesday, TodaysFile::Usable,
               makePlan({makeFrame(u"Wednesday late"_qs, 23, 0, 2, 0)}));
    // Runs from 0:00 to 1:00, which covers both ticks after midnight, at 0:00:05 and 0:01:05.
    setDayFile(kThursday, row.thursday, makePlan({makeFrame(u"Thursday early"_qs, 0, 0, 1, 0)}));
    const char* shownName = row.shownWeekday == kWednesday  ? "Shown Wednesday"
                            : row.shownWeekday == kThursday ? "Shown Thursday"
                                                            : "Shown Monday";
    // The day shown runs through midnight, so following it by mistake would show.
    showWeekday(row.shownWeekday, makePlan({makeFrame(QString::fromUtf8(shownName), 0, 0, 24, 0)}));
    // Ten seconds before midnight, inside the late item that runs from 23:00 to 1:00.
    clock.set(QDateTime(kWednesdayDate, QTime(23, 59, 50)));
    follower.followToday();
    EXPECT_EQ(runningName(follower), QString::fromUtf8(row.before));

    clock.set(QDateTime(kWednesdayDate.addDays(1), QTime(0, 0, 5)));
    // followToday() is not called again: the tick itself has to notice the new date and change to
    // Thursday's day.
    follower.follow(clock.now());
    EXPECT_EQ(follower.todayWeekday(), kThursday);
    EXPECT_EQ(runningName(follower), QString::fromUtf8(row.after));

    // Later ticks of the same day read no file again.
    clock.advanceSeconds(60);
    follower.follow(clock.now());
    EXPECT_EQ(runningName(follower), QString::fromUtf8(row.after));
    // The signal tells of a new followed day, not just of a changed flag: with Monday shown on
    // both sides of midnight it comes twice, as {true, true}. A third entry would mean the later
    // tick had changed days again.
    EXPECT_EQ(otherWeekdayShown, row.otherWeekdayShown);
}

INSTANTIATE_TEST_SUITE_P(
    Days, FollowAcrossMidnight,
    ::testing::Values(MidnightCase{"OtherWeekdayShown",
                                   kMonday,
                                   TodaysFile::Usable,
                                   "Wednesday late",
                                   "Thursday early",
                                   {true, true}},
                      MidnightCase{"OtherWeekdayShownNewDayMissing",
                                   kMonday,
                                   TodaysFile::Missing,
                                   "Wednesday late",
                                   "<none>",
                                   {true, true}},
                      MidnightCase{"OtherWeekdayShownNewDayWithoutItems",
                                   kMonday,
                                   TodaysFile::NoItems,
                                   "Wednesday late",
                                   "<none>",
                                   {true, true}},
                      // Yesterday was shown: from midnight on it is another weekday's.
                      MidnightCase{"YesterdayShown",
                                   kWednesday,
                                   TodaysFile::Usable,
                                   "Shown Wednesday",
                                   "Thursday early",
                                   {false, true}},
                      // Tomorrow was shown: from midnight on it is today.
                      MidnightCase{"TomorrowShown",
                                   kThursday,
                                   TodaysFile::Usable,
                                   "Wednesday late",
                                   "Shown Thursday",
                                   {true, false}}),
    [](const ::testing::TestParamInfo<MidnightCase>& info) { return info.param.name; });

// A day of its own does not change at midnight: its items simply go on.
TEST_F(ClockFollowerTest, DayOfItsOwnStaysAtMidnight) {
    // Runs from 23:00 to 1:00, so it is still running at 0:30 on the next date. Unlike the weekday
    // cases, the new date brings no second signal.
    document.replace(makePlan({makeFrame(u"Night"_qs, 23, 0, 2, 0)}), QString(), QString());
    clock.set(QDateTime(kWednesdayDate, QTime(23, 30)));
    follower.followToday();
    clock.set(QDateTime(kWednesdayDate.addDays(1), QTime(0, 30)));
    follower.follow(clock.now());
    EXPECT_EQ(&follower.followedPlan(), &document.plan());
    EXPECT_EQ(runningName(follower), u"Night"_qs);
    EXPECT_EQ(otherWeekdayShown, QList<bool>{false});
}

struct BoundaryCase {
    QTime time;
    // The running item's name; "<none>" between items.
    const char* running;
};

class RunningItemAtBoundaries : public ClockFollowerTest,
                                public ::testing::WithParamInterface<BoundaryCase> {};

// An item runs from its start up to, not including, its end.
TEST_P(RunningItemAtBoundaries, StartsAtItsStartAndEndsAtItsEnd) {
    const BoundaryCase& row = GetParam();
    // A, B back to back, a gap, C, and D running over midnight.
    document.replace(makePlan({makeFrame(u"A"_qs, 9, 0, 1, 0), makeFrame(u"B"_qs, 10, 0, 1, 0),
                               makeFrame(u"C"_qs, 12, 0, 1, 0), makeFrame(u"D"_qs, 23, 0, 2, 0)}),
                     QString(), QString());
    clock.set(QDateTime(kWednesdayDate, row.time));

    // The first call on this follower is a plain tick, so it must settle on the document's plan
    // without followToday().
    follower.follow(clock.now());

    const QString expected = QString::fromUtf8(row.running);
    EXPECT_EQ(runningName(follower), expected);
    const DayPlan& plan = document.plan();
    if (expected == u"<none>"_qs) {
        // The capacity stands for "no item". The item count would not do, as a plan can have spare
        // slots behind its items.
        EXPECT_EQ(follower.runningIndex(), plan.capacity());
    } else {
        // Stops at a null slot, because two null pointers would pass the comparison below.
        ASSERT_NE(plan.item(follower.runningIndex()), nullptr);
        EXPECT_EQ(plan.item(follower.runningIndex()), follower.runningItem());
    }
}

// Each edge is tried one second before and on the hour: at 9:59:59 A still runs, at 10:00 B does.
// D starts at 23:00 and lasts two hours, so it wraps round to 1:00; the clock stays on one date,
// which means 0:00 and 0:59:59 of that same date also count as D.
INSTANTIATE_TEST_SUITE_P(
    Times, RunningItemAtBoundaries,
    ::testing::Values(BoundaryCase{QTime(8, 59, 59), "<none>"}, BoundaryCase{QTime(9, 0), "A"},
                      BoundaryCase{QTime(9, 59, 59), "A"}, BoundaryCase{QTime(10, 0), "B"},
                      BoundaryCase{QTime(10, 59, 59), "B"}, BoundaryCase{QTime(11, 0), "<none>"},
                      BoundaryCase{QTime(11, 59, 59), "<none>"}, BoundaryCase{QTime(12, 0), "C"},
                      BoundaryCase{QTime(13, 0), "<none>"},
                      BoundaryCase{QTime(22, 59, 59), "<none>"}, BoundaryCase{QTime(23, 0), "D"},
                      BoundaryCase{QTime(0, 0), "D"}, BoundaryCase{QTime(0, 59, 59), "D"},
                      BoundaryCase{QTime(1, 0), "<none>"}),
    [](const ::testing::TestParamInfo<BoundaryCase>& info) {
        // Test names may hold only letters, digits and underscores, so the time is written without
        // colons: 8:59:59 gives "At085959". Two rows with the same time would clash.
        return "At" + info.param.time.toString(u"HHmmss"_qs).toStdString();
    });

} // namespace
