// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_rig.h"
#include "missed_alarms_summary.h"

#include "message_catalogue.h"

#include "test_language.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drives the alarm engine through simulated days on a rig and checks what rings, pops up, is
// reported as missed and is watched next. A typical test fills the plan and settings, starts the
// engine at some second of the day and then feeds it ticks; a leap between two runs stands for
// sleep or a changed clock. The rig records pop-ups, sounds and error messages, which the tests
// compare with times worked out from the plan. The fixtures build on a shared two-item day, adding
// a sound file or an alarm that has already rung. The last test checks only the text made from a
// list of missed alarms.
constexpr int H = 3600;
constexpr int M = 60;
// Added to a time of day to reach the next date: Day + 10 * H is 10:00 on the day after the start,
// so seconds are not wrapped at midnight.
constexpr int Day = 24 * H;

// One expected pop-up. The lead is what the point was set to and minutes is what the pop-up tells,
// so the two differ when an alarm comes late: the 10-minute point noticed at 10:23:01 for an end
// at 10:30 has lead 10 and minutes 7.
struct ExpectedFire {
    int second;
    int lead;
    int minutes;
    const char* item;
    // An empty string means that no item follows, or that none is running when the end alarm
    // comes.
    const char* next;
};

// Compares the recorded pop-ups in the order they came, not in clock order. The sound of an alarm
// is not part of the comparison; tests that care about it check it themselves.
void expectFires(const AlarmRig& rig, const std::vector<ExpectedFire>& expected) {
    // A wrong count ends the helper here, so the loop can't index past the recorded pop-ups.
    // ASSERT leaves only this function: the calling test runs on.
    ASSERT_EQ(rig.fires.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        // Puts the index into a failure message, as the checks below look the same for every
        // entry.
        SCOPED_TRACE(i);
        const AlarmRig::Fire& fire = rig.fires[qsizetype(i)];
        EXPECT_EQ(fire.second, expected[i].second);
        EXPECT_EQ(fire.lead, expected[i].lead);
        EXPECT_EQ(fire.minutes, expected[i].minutes);
        EXPECT_EQ(fire.item, QString::fromUtf8(expected[i].item));
        EXPECT_EQ(fire.next, QString::fromUtf8(expected[i].next));
    }
}

// 仕事 09:00-10:30, 休憩 10:30-12:00; points at the end, 5 and 10 minutes.
class WorkDay : public ::testing::Test {
protected:
    // The second item starts exactly where the first ends, so the end alarm of one and the start
    // of the other fall on the same tick at 10:30.
    void SetUp() override {
        rig.add(QStringLiteral("仕事"), 9, 0, 1, 30);
        rig.add(QStringLiteral("休憩"), 10, 30, 1, 30);
        // These are indexes of alarm points, not minutes: 0 is the end, 1 is 5 minutes, 2 is 10
        // minutes and 3 is the one with the user's own minutes. A later call replaces the set,
        // which tests use to narrow it.
        rig.enablePoints({0, 1, 2});
    }
    AlarmRig rig;
};

TEST_F(WorkDay, FiresEachPointOnceAndMovesToTheNextItem) {
    rig.start(9 * H);
    // Both ends of a run are ticked. It starts one second after the start time, as the start
    // itself is not a check that can ring.
    rig.run(9 * H + 1, 12 * H + 30);
    expectFires(rig, {
                         {10 * H + 20 * M, 10, 10, "仕事", "休憩"},
                         {10 * H + 25 * M, 5, 5, "仕事", "休憩"},
                         // at the end the next schedule is the item running now
                         {10 * H + 30 * M, 0, 0, "仕事", "休憩"},
                         // after the last item the next schedule wraps to the first
                         {11 * H + 50 * M, 10, 10, "休憩", "仕事"},
                         {11 * H + 55 * M, 5, 5, "休憩", "仕事"},
                         {12 * H, 0, 0, "休憩", ""},
                     });
    // The sound belongs to the point, not to the item, so the same three repeat for the second
    // item in the order 10, 5 and 0 minutes.
    EXPECT_EQ(rig.sound.played,
              QStringList({u"builtin:SchoolChime"_s, u"builtin:Chime_2"_s, u"builtin:Chime_1"_s,
                           u"builtin:SchoolChime"_s, u"builtin:Chime_2"_s, u"builtin:Chime_1"_s}));
    // every alarm sound stops the one before it
    EXPECT_EQ(rig.sound.stops, 6);
    // nothing runs after 12:00: no item is watched
    EXPECT_FALSE(rig.alarm.watchedItem().isUsed());
}

TEST_F(WorkDay, EndAlarmWatchesTheItemRunningThen) {
    rig.start(10 * H + 29 * M);
    rig.run(10 * H + 29 * M + 1, 10 * H + 30 * M);
    EXPECT_EQ(rig.alarm.watchedItem().name(), QStringLiteral("休憩"));
    // The watch has moved in the very tick of the end alarm: the new end is 10:30 plus 1:30.
    EXPECT_EQ(rig.alarm.itemEnd(), ScheduleTime(12, 0, 0));
}

TEST_F(WorkDay, FirstCheckLateFiresTheNearestPointAtOnce) {
    // At 10:23 the 10-minute point (10:20) is past and the 5-minute point (10:25) is still to
    // come. The first check catches up on the past one and tells 7 minutes, the difference of the
    // clock minutes 30 and 23, although 6:59 remain.
    rig.start(10 * H + 23 * M);
    rig.run(10 * H + 23 * M + 1, 10 * H + 31 * M);
    expectFires(rig, {
                         {10 * H + 23 * M + 1, 10, 7, "仕事", "休憩"},
                         {10 * H + 25 * M, 5, 5, "仕事", "休憩"},
                         {10 * H + 30 * M, 0, 0, "仕事", "休憩"},
                     });
}

TEST_F(WorkDay, PauseWithinTheItemFiresOnlyTheNearestMissedPoint) {
    rig.start(10 * H);
    // Both 10:20 and 10:25 fall into the pause. Only the point nearest the end rings, and the
    // 10-minute one is passed over for good; otherwise two alarms would come at once on resume.
    rig.run(10 * H + 1, 10 * H + 10 * M);
    rig.run(10 * H + 26 * M, 10 * H + 31 * M); // resumed 16 minutes later
    expectFires(rig, {
                         // at once, in the tick that saw the jump
                         {10 * H + 26 * M, 5, 4, "仕事", "休憩"},
                         {10 * H + 30 * M, 0, 0, "仕事", "休憩"},
                     });
}

TEST_F(WorkDay, PauseOverTheEndWatchesTheRunningItem) {
    rig.start(10 * H);
    rig.run(10 * H + 1, 10 * H + 10 * M);
    rig.tick(11 * H); // the computer slept past 10:30
    // A single tick is enough to move the watch. The three points of the item that ended during
    // the sleep don't ring, since telling of an end half an hour ago is no use as an alarm.
    EXPECT_EQ(rig.alarm.watchedItem().name(), QStringLiteral("休憩"));
    rig.run(11 * H + 1, 12 * H);
    expectFires(rig, {
                         {11 * H + 50 * M, 10, 10, "休憩", "仕事"},
                         {11 * H + 55 * M, 5, 5, "休憩", "仕事"},
                         {12 * H, 0, 0, "休憩", ""},
                     });
}

TEST_F(WorkDay, ClockSetBackWatchesTheRunningItemAgain) {
    // The start is inside the second item, whose first point is not due until 11:50, so nothing
    // has rung when the clock goes back. Going back into the first item must then give it all
    // three of its alarms.
    rig.start(10 * H + 35 * M);
    rig.run(10 * H + 35 * M + 1, 10 * H + 36 * M);
    rig.run(10 * H + 6 * M, 10 * H + 31 * M); // clock set back half an hour
    expectFires(rig, {
                         {10 * H + 20 * M, 10, 10, "仕事", "休憩"},
                         {10 * H + 25 * M, 5, 5, "仕事", "休憩"},
                         {10 * H + 30 * M, 0, 0, "仕事", "休憩"},
                     });
}

TEST_F(WorkDay, AJumpOfOneMinuteIsAnOrdinaryLateTick) {
    // The ticks may be a full minute apart, so a step of 60 s must not count as a clock jump. The
    // point of 10:20 is then found 30 s late, at 10:20:30, and still tells 10 minutes.
    rig.start(10 * H + 19 * M);
    rig.run(10 * H + 19 * M + 1, 10 * H + 19 * M + 30);
    rig.tick(10 * H + 20 * M + 30); // 60 s later
    EXPECT_FALSE(rig.alarm.rearmPending());
    ASSERT_EQ(rig.fires.size(), 1);
    EXPECT_EQ(rig.fires[0].minutes, 10);
}

TEST_F(WorkDay, EndWithoutEndPointStillMovesOn) {
    // Nothing rings at 10:30 here. Moving to the next item must therefore not hang on the end
    // alarm, or the second item's 11:55 alarm would never come.
    rig.enablePoints({1});
    rig.start(10 * H);
    rig.run(10 * H + 1, 12 * H + 1);
    expectFires(rig, {
                         {10 * H + 25 * M, 5, 5, "仕事", "休憩"},
                         {11 * H + 55 * M, 5, 5, "休憩", "仕事"},
                     });
}

TEST_F(WorkDay, EndAndFiveMinutePointsOnly) {
    rig.enablePoints({0, 1});
    rig.start(10 * H);
    rig.run(10 * H + 1, 10 * H + 31 * M);
    expectFires(rig, {
                         {10 * H + 25 * M, 5, 5, "仕事", "休憩"},
                         {10 * H + 30 * M, 0, 0, "仕事", "休憩"},
                     });
    EXPECT_EQ(rig.alarm.watchedItem().name(), QStringLiteral("休憩"));
}

TEST_F(WorkDay, UserMinutesEqualToFiveGiveOneAlarmFromTheFiveMinutePoint) {
    rig.enablePoints({0, 1, 3});
    // Points 1 and 3 now fall due in the same second, 10:25. One alarm must come out of it, and
    // the sound checked below shows that point 1 gave it.
    rig.config.setLeadMinutes(3, 5);
    rig.start(10 * H);
    rig.run(10 * H + 1, 10 * H + 30 * M);
    expectFires(rig, {
                         {10 * H + 25 * M, 5, 5, "仕事", "休憩"},
                         {10 * H + 30 * M, 0, 0, "仕事", "休憩"},
                     });
    EXPECT_EQ(rig.fires[0].sound, QStringLiteral("builtin:Chime_2"));
}

TEST_F(WorkDay, UserMinutesFireBeforeTheOthers) {
    rig.enablePoints({0, 1, 2, 3});
    rig.start(10 * H);
    rig.run(10 * H + 1, 10 * H + 20 * M);
    ASSERT_EQ(rig.fires.size(), 2);
    // The user's point stands at 15 minutes here, so its alarm comes at 10:30 less 15 minutes,
    // ahead of the 10-minute one.
    EXPECT_EQ(rig.fires[0].second, 10 * H + 15 * M);
    EXPECT_EQ(rig.fires[0].sound, QStringLiteral("builtin:AlarmBell"));
    // The order holds point indexes, shortest lead first, and keeps the points that have fired.
    // The armed leads are indexed by point and turn to -1 once fired, so after 10:20 only the
    // leads 0 and 5 are left.
    EXPECT_EQ(rig.alarm.checkOrder(), QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(rig.alarm.armedLeads(), QList<int>({0, 5, -1, -1}));
}

TEST_F(WorkDay, EmptyUserMinutesNeverFire) {
    rig.enablePoints({3});
    // A lead of -1 stands for minutes left empty. The point is enabled all the same, so the lead
    // itself has to keep it from being armed.
    rig.config.setLeadMinutes(3, -1);
    rig.start(9 * H);
    rig.run(9 * H + 1, 12 * H + 5 * M);
    EXPECT_TRUE(rig.fires.isEmpty());
    EXPECT_TRUE(rig.sound.played.isEmpty());
}

TEST_F(WorkDay, OnlyTheEmailBitTracksItemsSilently) {
    // With neither the sound nor the pop-up bit set there is nothing to ring or show, but the
    // engine counts as active and must keep following the plan past 10:30.
    rig.config.setAlarmTypes(AlarmSettings::EmailAlarm);
    rig.start(10 * H);
    rig.run(10 * H + 1, 10 * H + 31 * M);
    EXPECT_TRUE(rig.alarm.isActive());
    EXPECT_TRUE(rig.fires.isEmpty());
    EXPECT_TRUE(rig.sound.played.isEmpty());
    EXPECT_EQ(rig.alarm.watchedItem().name(), QStringLiteral("休憩"));
}

TEST_F(WorkDay, SoundOnlyPlaysWithoutPopup) {
    rig.config.setAlarmTypes(AlarmSettings::SoundAlarm);
    rig.enablePoints({1});
    rig.start(10 * H + 24 * M);
    rig.run(10 * H + 24 * M + 1, 10 * H + 25 * M);
    // The rig's fires are pop-ups only, so an alarm with sound alone leaves this list empty and is
    // seen in the played sounds.
    EXPECT_TRUE(rig.fires.isEmpty());
    EXPECT_EQ(rig.sound.played, QStringList({u"builtin:Chime_2"_s}));
}

TEST_F(WorkDay, SwitchingAlarmsOnWatchesTheRunningItem) {
    rig.start(9 * H);
    rig.run(9 * H + 1, 9 * H + 30 * M);
    // Changing the setting alone does not tell the engine; applyAlarmTypes must follow for it to
    // switch off or on.
    rig.config.setAlarmTypes(0);
    rig.alarm.applyAlarmTypes();
    EXPECT_FALSE(rig.alarm.isActive());
    rig.run(9 * H + 30 * M + 1, 11 * H);
    EXPECT_TRUE(rig.fires.isEmpty());
    EXPECT_EQ(rig.alarm.watchedItem().name(), QStringLiteral("仕事")); // stale while off

    rig.config.setAlarmTypes(AlarmSettings::PopupAlarm);
    rig.alarm.applyAlarmTypes();
    // Switching on only asks for a new watch; the next tick carries it out. Without it the engine
    // would go on from the stale first item, which ended at 10:30.
    EXPECT_TRUE(rig.alarm.rearmPending());
    rig.run(11 * H + 1, 12 * H);
    EXPECT_EQ(rig.fires.size(), 3);
    EXPECT_EQ(rig.fires[0].item, QStringLiteral("休憩"));
    EXPECT_EQ(rig.fires[0].second, 11 * H + 50 * M);
}

TEST(AlarmEngine, FiveMinuteItemGetsOnlyTheEndAlarm) {
    AlarmRig rig;
    rig.add(QStringLiteral("休憩"), 10, 0, 0, 5);
    rig.add(QStringLiteral("仕事"), 10, 5, 1, 0);
    // A lead must be shorter than the item. The item lasts 5 minutes, so 5 and 10 are both left
    // out: a 5-minute alarm would ring at its very start.
    rig.enablePoints({0, 1, 2});
    // The start lies a minute before the first item, so the engine begins with nothing running and
    // has to pick the item up at 10:00.
    rig.start(9 * H + 59 * M);
    rig.run(9 * H + 59 * M + 1, 10 * H + 6 * M);
    expectFires(rig, {{10 * H + 5 * M, 0, 0, "休憩", "仕事"}});
}

TEST(AlarmEngine, ItemPastMidnightEndsTheNextDay) {
    AlarmRig rig;
    rig.add(QStringLiteral("就寝"), 23, 0, 2, 0);
    rig.enablePoints({0, 1, 2});
    rig.start(23 * H);
    // The end is 23:00 plus 2:00 and stays 25:00 instead of wrapping to 1:00, which keeps it later
    // than the start. The ticks count on past midnight in the same way.
    EXPECT_EQ(rig.alarm.itemEnd(), ScheduleTime(25, 0, 0));
    rig.run(23 * H + 1, 25 * H + 5 * M);
    // With one item in the plan the next schedule is the item itself, but at the end nothing is
    // running, so that name is empty.
    expectFires(rig, {
                         {24 * H + 50 * M, 10, 10, "就寝", "就寝"},
                         {24 * H + 55 * M, 5, 5, "就寝", "就寝"},
                         {25 * H, 0, 0, "就寝", ""},
                     });
}

TEST(AlarmEngine, FreshSettingsWithoutPointsNeverAlarm) {
    AlarmRig rig;
    rig.config.setPointCount(0);
    rig.add(QStringLiteral("仕事"), 9, 0, 1, 30);
    rig.start(9 * H);
    rig.run(9 * H + 1, 11 * H);
    EXPECT_TRUE(rig.fires.isEmpty());
    EXPECT_TRUE(rig.sound.played.isEmpty());
    // No points means an empty list, not a list of -1: it has one entry for each point in the
    // settings.
    EXPECT_TRUE(rig.alarm.armedLeads().isEmpty());
}

TEST(AlarmEngine, GapInThePlanDoesNotSilenceLaterItems) {
    AlarmRig rig;
    rig.add(QStringLiteral("仕事"), 9, 0, 1, 30);
    rig.add(QStringLiteral("会議"), 11, 0, 1, 0);
    rig.enablePoints({0, 1});
    rig.start(10 * H);
    rig.run(10 * H + 1, 12 * H);
    // From 10:30 to 11:00 nothing runs. The 5-minute alarm names the item after the gap, while the
    // end alarm names what is running at 10:30, which is nothing. The engine must find the second
    // item by itself at 11:00.
    expectFires(rig, {
                         {10 * H + 25 * M, 5, 5, "仕事", "会議"},
                         {10 * H + 30 * M, 0, 0, "仕事", ""},
                         {11 * H + 55 * M, 5, 5, "会議", "仕事"},
                         {12 * H, 0, 0, "会議", ""},
                     });
}

TEST(AlarmEngine, EndWithSecondsAlarmsOnceAndMovesOnAtTheRealEnd) {
    AlarmRig rig;
    ScheduleFrame work;
    work.setName(QStringLiteral("仕事"));
    work.setStart(ScheduleTime(9, 0, 0));
    // The end is 9:00:00 plus 1:30:30, so 10:30:30. The alarm is due at the whole minute,
    // 10:30:00, and the item runs on for another 30 s, during which it must not ring again.
    work.setDuration(ScheduleTime(1, 30, 30));
    rig.plan.append(work);
    rig.add(QStringLiteral("休憩"), 0, 0, 0, 0);
    // The rig's add takes hours and minutes only, so the placeholder times are replaced by ones
    // with seconds to join the two items exactly at 10:30:30.
    rig.plan.item(1)->setStart(ScheduleTime(10, 30, 30));
    rig.plan.item(1)->setDuration(ScheduleTime(1, 0, 0));
    rig.enablePoints({0});
    rig.start(10 * H + 29 * M);
    rig.run(10 * H + 29 * M + 1, 10 * H + 32 * M);
    ASSERT_EQ(rig.fires.size(), 1);
    EXPECT_EQ(rig.fires[0].second, 10 * H + 30 * M);
    EXPECT_EQ(rig.alarm.watchedItem().name(), QStringLiteral("休憩"));
}

TEST(AlarmEngine, ArmingOrdersPointsByLeadAndSkipsLeadsNotShorterThanTheItem) {
    AlarmRig rig;
    rig.enablePoints({0, 1, 2, 3});
    rig.config.setLeadMinutes(3, 7);
    ScheduleFrame item;
    item.setName(QStringLiteral("散歩"));
    item.setStart(ScheduleTime(7, 0, 0));
    item.setDuration(ScheduleTime(0, 10, 0));
    // Watches an item directly, without a start or a tick, so the result depends on the settings
    // and the item alone.
    rig.alarm.watch(&item);
    // The item lasts 10 minutes, so the 10-minute lead is not shorter and shows as -1. The others
    // keep their places by point index: 0, 5 and the user's 7.
    EXPECT_EQ(rig.alarm.armedLeads(), QList<int>({0, 5, -1, 7}));
    // Sorted by lead, 0, 5 and 7 belong to the points 0, 1 and 3. The point that was left out is
    // missing here, whereas in the armed leads it keeps a place.
    EXPECT_EQ(rig.alarm.checkOrder(), QList<int>({0, 1, 3}));
    // watching nothing leaves nothing armed from the item before
    rig.alarm.watch(nullptr);
    EXPECT_EQ(rig.alarm.armedLeads(), QList<int>({-1, -1, -1, -1}));
    EXPECT_TRUE(rig.alarm.checkOrder().isEmpty());
}

class SoundFiles : public WorkDay {
protected:
    // The base SetUp has to come first, as it fills the plan and enables three points, which the
    // next call narrows to the 5-minute one. With the 10-minute point off, starting at 10:24
    // brings no late alarm.
    void SetUp() override {
        WorkDay::SetUp();
        rig.enablePoints({1});
        // The first number is the point and the second makes it play the file set below in place
        // of a built-in sound.
        rig.config.setSoundSource(1, 1);
        rig.config.setSoundFile(1, QStringLiteral("/music/bell.mp3"));
        rig.start(10 * H + 24 * M);
    }
    // Kept apart from SetUp so that a test can still change the file or the way playing fails
    // before the alarm comes at 10:25.
    void fireFiveMinutePoint() { rig.run(10 * H + 24 * M + 1, 10 * H + 25 * M); }
};

TEST_F(SoundFiles, PlayedFileRaisesNoError) {
    fireFiveMinutePoint();
    EXPECT_EQ(rig.sound.played, QStringList({u"file:/music/bell.mp3"_s}));
    EXPECT_TRUE(rig.errors.isEmpty());
}

TEST(AlarmEngineSound, MissingOrUnplayableFileShowsItsMessageAndThePopup) {
    // The Japanese text compared at the end depends on the language, so it is set here and not
    // left to whatever ran before.
    useLanguage(kLanguageJapanese);
    const struct {
        SoundOut::Result result;
        int message;
    } cases[] = {{SoundOut::Result::FileMissing, kMsgSoundFileMissing},
                 {SoundOut::Result::NotPlayable, kMsgSoundFileNotPlayable}};
    for (const auto& c : cases) {
        AlarmRig fresh;
        fresh.add(QStringLiteral("仕事"), 9, 0, 1, 30);
        fresh.enablePoints({1});
        fresh.config.setSoundSource(1, 1);
        fresh.config.setSoundFile(1, QStringLiteral("/music/gone.wav"));
        // The sound output is made to refuse the file at once. The alarm must then show the
        // message for that reason and still raise its pop-up, so a lost sound file doesn't lose
        // the alarm.
        fresh.sound.fileResult = c.result;
        fresh.start(10 * H + 24 * M);
        fresh.run(10 * H + 24 * M + 1, 10 * H + 25 * M);
        EXPECT_EQ(fresh.errors, QList<int>({c.message}));
        ASSERT_EQ(fresh.fires.size(), 1);
        EXPECT_EQ(fresh.fires[0].minutes, 5);
    }
    EXPECT_EQ(message(kMsgSoundFileMissing),
              QStringLiteral("指定されたアラーム サウンド ファイルが見つかりません。"));
}

TEST_F(SoundFiles, EmptyFilePathPlaysNothing) {
    // The path is cleared after the engine has started and still takes effect, so it is read when
    // the alarm rings. An empty path counts as no sound wished for, not as a missing file: no
    // error, and the pop-up comes.
    rig.config.setSoundFile(1, QString());
    fireFiveMinutePoint();
    EXPECT_TRUE(rig.sound.played.isEmpty());
    EXPECT_TRUE(rig.errors.isEmpty());
    EXPECT_EQ(rig.fires.size(), 1);
}

TEST_F(SoundFiles, PopupAndEscStopTheSound) {
    fireFiveMinutePoint();
    ASSERT_TRUE(rig.sound.isPlaying());
    ASSERT_TRUE(rig.stopCallback);
    rig.stopCallback();
    EXPECT_FALSE(rig.sound.isPlaying());
    // This sound is started past the engine. stopSound must silence it too, since it stops the
    // output and not only an alarm of its own.
    rig.sound.playBuiltIn(QStringLiteral("Chime_1"));
    rig.alarm.stopSound(); // what Esc in the main window does
    EXPECT_FALSE(rig.sound.isPlaying());
}

// A clock jump re-watches the running item; what already fired for it stays fired.
TEST_F(WorkDay, JumpWithinTheItemDoesNotFireAPointAgain) {
    // The clock goes from 10:20:05 to 10:21:35, a step of 90 s. On the new watch the 10-minute
    // point is the nearest past one again and would ring a second time if the engine did not
    // remember it.
    rig.start(10 * H + 19 * M);
    rig.run(10 * H + 19 * M + 1, 10 * H + 20 * M + 5);
    ASSERT_EQ(rig.fires.size(), 1);
    rig.stopCallback();                             // Esc
    rig.run(10 * H + 21 * M + 35, 10 * H + 30 * M); // the clock set to 10:21:35
    expectFires(rig, {
                         {10 * H + 20 * M, 10, 10, "仕事", "休憩"},
                         {10 * H + 25 * M, 5, 5, "仕事", "休憩"},
                         {10 * H + 30 * M, 0, 0, "仕事", "休憩"},
                     });
    // A point that rang is not missed, even though the new watch finds its time in the past.
    EXPECT_TRUE(rig.alarm.missedAlarms().isEmpty());
}

// Reopening the file re-watches the same item: no second alarm for a point that fired.
TEST_F(WorkDay, RewatchingTheSameItemKeepsItsFiredPoints) {
    rig.start(10 * H + 23 * M);
    rig.run(10 * H + 23 * M + 1, 10 * H + 24 * M);
    ASSERT_EQ(rig.fires.size(), 1); // the late 10-minute point
    // Asks for a new watch at the next tick without any jump of the clock. At 10:24:01 the
    // 10-minute point is still the nearest past one, so only the memory of its alarm keeps it
    // quiet.
    rig.rearmPending = true;
    rig.run(10 * H + 24 * M + 1, 10 * H + 25 * M);
    ASSERT_EQ(rig.fires.size(), 2);
    EXPECT_EQ(rig.fires[1].lead, 5);
}

// The same item on the next day is another occurrence: all its points fire again, also
// after a suspend of exactly one day.
TEST_F(WorkDay, SameItemTheNextDayFiresAgain) {
    rig.start(10 * H + 19 * M);
    rig.run(10 * H + 19 * M + 1, 10 * H + 20 * M + 30);
    // The time of day moves on by just one second, from 10:20:30 to 10:20:31, while the date
    // changes. What has fired must thus be remembered by date as well, or this would look like an
    // ordinary tick.
    rig.run(Day + 10 * H + 20 * M + 31, Day + 10 * H + 25 * M);
    ASSERT_EQ(rig.fires.size(), 3);
    EXPECT_EQ(rig.fires[1].second, Day + 10 * H + 20 * M + 31);
    EXPECT_EQ(rig.fires[1].lead, 10); // caught up: still running, 10 minutes missed
    EXPECT_EQ(rig.fires[2].second, Day + 10 * H + 25 * M);
}

// A clock set back and then forward again: an alarm that rang for an item does not ring
// again for it, also when other items rang in between.
struct SetBackCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits, as GoogleTest requires.
    const char* name;
    std::vector<std::pair<int, int>> runs; // clock runs, from and to, after a start at the first
    std::vector<std::pair<int, const char*>> fires; // second and item of each alarm
};

class ClockSetBackAndForward : public ::testing::TestWithParam<SetBackCase> {};

TEST_P(ClockSetBackAndForward, NoAlarmRingsTwiceForAnItem) {
    AlarmRig rig;
    rig.add(QStringLiteral("朝"), 8, 0, 1, 0);
    rig.add(QStringLiteral("仕事"), 9, 0, 1, 30);
    rig.add(QStringLiteral("休憩"), 10, 30, 1, 30);
    rig.enablePoints({0, 1, 2});
    const SetBackCase& test = GetParam();
    rig.start(test.runs.front().first);
    for (const auto& [from, to] : test.runs)
        rig.run(from, to);
    // Plain strings, so that a failure shows which alarms rang.
    std::vector<std::string> rang;
    // Each alarm becomes its second and its item, in the order it rang: 仕事 at 10:20 gives "37200
    // 仕事".
    for (const AlarmRig::Fire& fire : rig.fires)
        rang.push_back(std::to_string(fire.second) + ' ' + fire.item.toStdString());
    std::vector<std::string> expected;
    for (const auto& [second, item] : test.fires)
        expected.push_back(std::to_string(second) + ' ' + item);
    EXPECT_EQ(rang, expected);
}

// The runs cross some points twice. In the second case 10:25 passes again after the clock goes
// back from 11:51 to 10:24, and nothing rings; at 11:53 only 11:55 and 12:00 are left of the later
// item. In the third, all of 朝 rings from 8:50 to 9:00 before the clock returns to 10:27, and 仕事
// must then give only its end alarm. Remembering just the item watched last would not be enough.
INSTANTIATE_TEST_SUITE_P(AlarmEngine, ClockSetBackAndForward,
                         ::testing::Values(SetBackCase{"WithinTheItem",
                                                       {{10 * H + 19 * M, 10 * H + 25 * M + 5},
                                                        {10 * H + 21 * M, 10 * H + 21 * M + 30},
                                                        {10 * H + 27 * M, 10 * H + 30 * M + 5}},
                                                       {{10 * H + 20 * M, "仕事"},
                                                        {10 * H + 25 * M, "仕事"},
                                                        {10 * H + 30 * M, "仕事"}}},
                                           SetBackCase{"IntoTheItemBeforeAndBack",
                                                       {{10 * H + 19 * M, 11 * H + 51 * M},
                                                        {10 * H + 24 * M, 10 * H + 26 * M},
                                                        {11 * H + 53 * M, 12 * H + 5}},
                                                       {{10 * H + 20 * M, "仕事"},
                                                        {10 * H + 25 * M, "仕事"},
                                                        {10 * H + 30 * M, "仕事"},
                                                        {11 * H + 50 * M, "休憩"},
                                                        {11 * H + 55 * M, "休憩"},
                                                        {12 * H, "休憩"}}},
                                           SetBackCase{"ByHoursOverAnotherItemThatRang",
                                                       {{10 * H + 19 * M, 10 * H + 26 * M},
                                                        {8 * H + 26 * M, 9 * H + 1 * M},
                                                        {10 * H + 27 * M, 10 * H + 31 * M}},
                                                       {{10 * H + 20 * M, "仕事"},
                                                        {10 * H + 25 * M, "仕事"},
                                                        {8 * H + 50 * M, "朝"},
                                                        {8 * H + 55 * M, "朝"},
                                                        {9 * H, "朝"},
                                                        {10 * H + 30 * M, "仕事"}}}),
                         [](const ::testing::TestParamInfo<SetBackCase>& info) {
                             return std::string(info.param.name);
                         });

// After hours asleep, items that ended meanwhile do not ring; the item running on resume
// rings once, for its nearest missed point; the rest is reported once.
TEST(AlarmEngineCatchUp, LongSuspendRingsOnceForTheRunningItemAndReportsTheRest) {
    AlarmRig rig;
    rig.add(QStringLiteral("仕事"), 9, 0, 1, 30);
    rig.add(QStringLiteral("会議"), 10, 30, 1, 0);
    rig.add(QStringLiteral("昼食"), 11, 30, 1, 0);
    rig.add(QStringLiteral("作業"), 12, 30, 3, 0);
    rig.enablePoints({0, 1, 2});
    rig.start(10 * H);
    rig.run(10 * H + 1, 10 * H + 5 * M);
    // The running item ends at 15:30. Its 10-minute point (15:20) passed during the sleep and
    // rings at once with 7 minutes left; the other two are still ahead and ring on time.
    rig.run(15 * H + 23 * M, 15 * H + 31 * M); // asleep from 10:05 to 15:23
    expectFires(rig, {
                         {15 * H + 23 * M, 10, 7, "作業", "仕事"},
                         {15 * H + 25 * M, 5, 5, "作業", "仕事"},
                         {15 * H + 30 * M, 0, 0, "作業", ""},
                     });
    QStringList missed;
    // Writes each missed point as item, lead and due time. Three items with three points each make
    // nine, oldest first; the running item's late point is not among them, because it rang.
    for (const AlarmPointDue& point : rig.alarm.missedAlarms())
        missed.append(QStringLiteral("%1 %2 %3")
                          .arg(point.item)
                          .arg(point.leadMinutes)
                          .arg(point.due.time().toString(QStringLiteral("hh:mm"))));
    EXPECT_EQ(missed, QStringList({u"仕事 10 10:20"_s, u"仕事 5 10:25"_s, u"仕事 0 10:30"_s,
                                   u"会議 10 11:20"_s, u"会議 5 11:25"_s, u"会議 0 11:30"_s,
                                   u"昼食 10 12:20"_s, u"昼食 5 12:25"_s, u"昼食 0 12:30"_s}));
    // Taking the list empties it, so the same points are not reported twice.
    EXPECT_EQ(rig.alarm.takeMissedAlarms().size(), 9);
    EXPECT_TRUE(rig.alarm.missedAlarms().isEmpty());
}

// Resumed in a gap of the plan: nothing rings, everything missed is reported.
TEST(AlarmEngineCatchUp, ResumeInAGapRingsNothing) {
    AlarmRig rig;
    rig.add(QStringLiteral("仕事"), 9, 0, 1, 30);
    rig.add(QStringLiteral("会議"), 13, 0, 1, 0);
    rig.enablePoints({0, 1});
    // The first item ends at 10:30 and the second begins at 13:00, so waking at 12:00 finds
    // nothing running. Only the points at 10:25 and 10:30 are missed; those of the second item lie
    // ahead.
    rig.start(9 * H);
    rig.run(9 * H + 1, 9 * H + 5 * M);
    rig.run(12 * H, 12 * H + 10 * M);
    EXPECT_TRUE(rig.fires.isEmpty());
    EXPECT_EQ(rig.alarm.missedAlarms().size(), 2);
}

// A sound that fails after it started (a file that does not load) is told in the error
// window, after the pop-up that did not wait for it.
TEST_F(SoundFiles, FileThatFailsLaterIsToldAfterThePopup) {
    // Playing now seems to succeed and the failure comes only with failPending. The pop-up must
    // already be there by then, and the error may not show before.
    rig.sound.failLater = true;
    fireFiveMinutePoint();
    ASSERT_EQ(rig.fires.size(), 1);
    EXPECT_TRUE(rig.errors.isEmpty());
    rig.sound.failPending();
    EXPECT_EQ(rig.errors, QList<int>({kMsgSoundFileNotPlayable}));
}

TEST_F(WorkDay, BuiltInSoundThatFailsIsTold) {
    rig.enablePoints({1});
    rig.start(10 * H + 24 * M);
    rig.run(10 * H + 24 * M + 1, 10 * H + 25 * M);
    rig.sound.failPending();
    // A built-in sound that fails gives the same message as a file that can't be played.
    EXPECT_EQ(rig.errors, QList<int>({kMsgSoundFileNotPlayable}));
}

} // namespace

// 仕事 09:00-10:30 with the 5-minute point only; it fires at 10:25.
// The sound output is readied a check ahead of a point that rings (the tick may sleep a
// whole minute between checks), not long before, and only when the alarm has a sound.
struct PreparedAhead {
    int alarmTypes;
    // Follows from the checks being a minute apart: the sound is readied at 10:18 for the alarm at
    // 10:20, and not yet at 10:17.
    int prepareAt; // second of the first check that prepares; -1: never
};

// Takes only the parameter interface, as WorkDay is already a test fixture; TestWithParam would
// bring in a second ::testing::Test base.
class SoundPreparedAhead : public WorkDay, public ::testing::WithParamInterface<PreparedAhead> {};

TEST_P(SoundPreparedAhead, OneCheckBeforeThePointRings) {
    rig.config.setAlarmTypes(GetParam().alarmTypes);
    rig.start(10 * H);
    int preparedAt = -1;
    // Once a minute up to the 10-minute point of 10:20.
    for (int second = 10 * H + M; second <= 10 * H + 20 * M; second += M) {
        rig.tick(second);
        // Keeps only the first check that prepared, as later checks may prepare again.
        if (preparedAt < 0 && rig.sound.prepares > 0)
            preparedAt = second;
    }
    ASSERT_EQ(rig.fires.size(), 1);
    EXPECT_EQ(preparedAt, GetParam().prepareAt);
}

INSTANTIATE_TEST_SUITE_P(Types, SoundPreparedAhead,
                         ::testing::Values(PreparedAhead{AlarmSettings::SoundAlarm |
                                                             AlarmSettings::PopupAlarm,
                                                         10 * H + 18 * M},
                                           PreparedAhead{AlarmSettings::PopupAlarm, -1}));

class FollowUps : public WorkDay {
protected:
    void SetUp() override {
        WorkDay::SetUp();
        rig.enablePoints({1});
        rig.start(10 * H + 24 * M);
        rig.run(10 * H + 24 * M + 1, 10 * H + 25 * M);
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests below can
        // count on one alarm having rung and on its callbacks being set.
        ASSERT_EQ(rig.fires.size(), 1);
    }
    int plays() const { return int(rig.sound.played.size()); }
};

TEST_F(FollowUps, SnoozeComesBackAfterItsTimeAlsoWhenTheItemHasEnded) {
    // Set after the alarm rang and before the press, so the snooze time is read at the press:
    // 10:25 plus 7 minutes is 10:32, two minutes after the item's end.
    rig.config.setSnoozeMinutes(7);
    ASSERT_TRUE(rig.snoozeCallback);
    rig.snoozeCallback();
    EXPECT_FALSE(rig.sound.isPlaying());
    EXPECT_TRUE(rig.alarm.isSnoozed());
    // Ends one second short of the time, at 10:31:59, to show that the alarm doesn't come back
    // early.
    rig.run(10 * H + 25 * M + 1, 10 * H + 32 * M - 1);
    EXPECT_EQ(rig.fires.size(), 1);
    rig.tick(10 * H + 32 * M);
    // 仕事 ended at 10:30: the same alarm, with no time left, and its sound again.
    expectFires(rig,
                {{10 * H + 25 * M, 5, 5, "仕事", "休憩"}, {10 * H + 32 * M, 5, 0, "仕事", "休憩"}});
    EXPECT_EQ(rig.sound.played, QStringList({u"builtin:Chime_2"_s, u"builtin:Chime_2"_s}));
    EXPECT_FALSE(rig.alarm.isSnoozed());
    // Dismissed: it does not come back again.
    rig.stopCallback();
    // Runs on well past another 7 minutes. Stopping the alarm ends it, where pressing snooze would
    // have set a new time.
    rig.run(10 * H + 32 * M + 1, 10 * H + 50 * M);
    EXPECT_EQ(rig.fires.size(), 2);
}

// The snooze counts from the press, which comes between ticks (between alarms the tick
// may wake once a minute), and the alarm that comes back tells the whole minutes left as
// the side panel does: 1:44 left is 1 minute.
struct SnoozePress {
    int delay; // seconds after the alarm of 10:25
    int minutesLeft;
};

class SnoozeFromThePress : public FollowUps, public ::testing::WithParamInterface<SnoozePress> {};

TEST_P(SnoozeFromThePress, ComesBackTheSnoozeTimeAfterThePress) {
    const SnoozePress press = GetParam();
    rig.config.setSnoozeMinutes(3);
    // Moves the clock without a tick, so the press falls between two checks. A snooze counted from
    // the last tick at 10:25:00 would come back too early by the delay.
    rig.clock.set(AlarmRig::dateTimeOfSecond(10 * H + 25 * M + press.delay));
    rig.snoozeCallback();
    const int due = 10 * H + 28 * M + press.delay;
    rig.run(10 * H + 25 * M + 1, due - 1);
    EXPECT_EQ(rig.fires.size(), 1);
    rig.tick(due);
    ASSERT_EQ(rig.fires.size(), 2);
    // A snoozed alarm counts full minutes only. Pressed at 10:25:59 it returns at 10:28:59 with
    // 1:01 left, which is 1; pressed at 10:25:00 it returns with exactly 2:00 left, which is 2.
    EXPECT_EQ(rig.fires[1].minutes, press.minutesLeft);
}

INSTANTIATE_TEST_SUITE_P(Presses, SnoozeFromThePress,
                         ::testing::Values(SnoozePress{0, 2}, SnoozePress{16, 1},
                                           SnoozePress{59, 1}));

TEST_F(FollowUps, SnoozedSoundIsPreparedBeforeItComesBack) {
    rig.config.setSnoozeMinutes(5);
    rig.snoozeCallback();
    // A starting value, since the first alarm may already have prepared its sound. The snooze is
    // due at 10:30, so 10:26 and 10:27 are too soon and 10:28 is the first check that prepares.
    const int prepares = rig.sound.prepares;
    rig.tick(10 * H + 26 * M);
    rig.tick(10 * H + 27 * M);
    EXPECT_EQ(rig.sound.prepares, prepares);
    rig.tick(10 * H + 28 * M);
    EXPECT_GT(rig.sound.prepares, prepares);
    EXPECT_EQ(rig.fires.size(), 1);
}

// A snooze that came due while asleep is told with the missed points, not rung beside the
// running item's alarm: one ring on resume.
TEST_F(FollowUps, SnoozeDueWhileAsleepIsReportedNotRung) {
    rig.snoozeCallback();
    rig.run(10 * H + 25 * M + 1, 10 * H + 26 * M);
    // The snooze was due at 10:30. On waking at 11:57 the running item's own 5-minute point
    // (11:55) rings late with 3 minutes left, and it is the only one to ring.
    rig.run(11 * H + 57 * M, 11 * H + 58 * M); // asleep from 10:26 to 11:57
    expectFires(rig,
                {{10 * H + 25 * M, 5, 5, "仕事", "休憩"}, {11 * H + 57 * M, 5, 3, "休憩", "仕事"}});
    EXPECT_FALSE(rig.alarm.isSnoozed());
    // The missed entry carries the snoozed alarm's item, end and lead, but its due time is when
    // the snooze would have come back, 10:30, not the first ring at 10:25.
    EXPECT_EQ(rig.alarm.missedAlarms(),
              QList<AlarmPointDue>({{QStringLiteral("仕事"), ScheduleTime(10, 30, 0), 5,
                                     AlarmRig::dateTimeOfSecond(10 * H + 30 * M)}}));
}

TEST_F(FollowUps, SnoozeIsDroppedWhenAlarmsAreSwitchedOff) {
    rig.snoozeCallback();
    rig.config.setAlarmTypes(0);
    rig.alarm.applyAlarmTypes();
    // The setting is on again but not yet applied, so the engine is still off while the next run
    // ticks.
    rig.config.setAlarmTypes(AlarmSettings::SoundAlarm | AlarmSettings::PopupAlarm);
    // A sound reviewed meanwhile (same output) is left alone by the ticks.
    rig.sound.playBuiltIn(QStringLiteral("AlarmBell"));
    rig.run(10 * H + 25 * M + 1, 10 * H + 26 * M);
    EXPECT_TRUE(rig.sound.isPlaying());
    rig.alarm.applyAlarmTypes();
    // Passes 10:30, when the snooze would have been due. Switching back on must not revive it, nor
    // ring the 10:25 point again.
    rig.run(10 * H + 26 * M + 1, 10 * H + 35 * M);
    EXPECT_EQ(rig.fires.size(), 1);
}

TEST_F(FollowUps, WithoutRingUntilStoppedTheSoundPlaysOnce) {
    // Lets the sound reach its end by itself, which must not start it again unless the setting
    // asks for ringing until stopped.
    rig.sound.finish();
    rig.run(10 * H + 25 * M + 1, 10 * H + 26 * M);
    EXPECT_EQ(plays(), 1);
}

TEST(AlarmEngineRinging, RepeatsUntilStoppedOrFiveMinutesHavePassed) {
    for (const bool stopped : {true, false}) {
        AlarmRig rig;
        rig.add(QStringLiteral("仕事"), 9, 0, 1, 30);
        rig.enablePoints({1});
        // The end of the sound is noticed at a tick, which starts it again. So each finish
        // followed by a tick adds one play: the first ring and three repeats make 4.
        rig.config.setRingUntilStopped(true);
        rig.start(10 * H + 24 * M);
        rig.run(10 * H + 24 * M + 1, 10 * H + 25 * M);
        // The sound ends three times; each end starts it again.
        for (int s = 1; s <= 3; ++s) {
            rig.sound.finish();
            rig.tick(10 * H + 25 * M + s);
        }
        EXPECT_EQ(rig.sound.played.size(), 4);
        EXPECT_TRUE(rig.sound.isPlaying());
        if (stopped)
            rig.stopCallback(); // Esc or Stop in the pop-up
        // A one-second sound: it ends before every tick.
        for (int s = 4; s <= 6 * 60; ++s) {
            rig.sound.finish();
            rig.tick(10 * H + 25 * M + s);
        }
        // Holds both ways: stopped by hand, or given up after five minutes. Left alone, it repeats
        // for seconds 4 to 299, which is 296 more plays and 300 in all; at second 300 it is
        // silent.
        EXPECT_FALSE(rig.alarm.isRinging());
        // Unstopped, it rings each second until 10:30, five minutes after the alarm.
        EXPECT_EQ(rig.sound.played.size(), stopped ? 4 : 4 + (5 * 60 - 4));
    }
}

TEST(AlarmEngineRinging, ASoundThatFailsIsNotRepeated) {
    AlarmRig rig;
    rig.add(QStringLiteral("仕事"), 9, 0, 1, 30);
    rig.enablePoints({1});
    rig.config.setRingUntilStopped(true);
    rig.config.setSoundSource(1, 1);
    rig.config.setSoundFile(1, QStringLiteral("/music/bell.mp3"));
    // A failed sound is over just like a finished one, so the engine must tell the two apart.
    // Otherwise each tick would play the file again and bring up one more error.
    rig.sound.failLater = true;
    rig.start(10 * H + 24 * M);
    rig.run(10 * H + 24 * M + 1, 10 * H + 25 * M);
    rig.sound.failPending();
    rig.run(10 * H + 25 * M + 1, 10 * H + 26 * M);
    EXPECT_EQ(rig.sound.played.size(), 1);
    EXPECT_EQ(rig.errors.size(), 1);
}

TEST(MissedAlarmsSummary, OnePartPerPointOldestFirstAndALongListCounted) {
    const QDateTime day(QDate(2026, 12, 16), QTime(0, 0));
    // Builds a missed point from its item's end: the due time is the end less the lead, so an end
    // at 11:00 with lead 5 is due at 10:55.
    const auto point = [&](const char* item, int endH, int endM, int lead) {
        return AlarmPointDue{QString::fromUtf8(item), ScheduleTime(quint8(endH), quint8(endM), 0),
                             lead, day.addSecs(endH * 3600 + (endM - lead) * 60)};
    };
    // With nothing missed there is no text at all, not even a heading.
    EXPECT_EQ(missedAlarmsSummary({}, MissedAlarmsCause::Sleep), QString());
    // Names, times and leads in order, whatever language the texts are in.
    const QList<AlarmPointDue> pair{point("仕事", 10, 30, 0), point("会議", 11, 0, 5)};
    const QString two = missedAlarmsSummary(pair, MissedAlarmsCause::Sleep);
    // Only the places of names and times are compared, as the words around them change with the
    // language.
    const qsizetype work = two.indexOf(QStringLiteral("仕事"));
    const qsizetype meeting = two.indexOf(QStringLiteral("会議"));
    EXPECT_TRUE(work >= 0 && work < two.indexOf(QStringLiteral("10:30")));
    EXPECT_TRUE(two.indexOf(QStringLiteral("10:30")) < meeting);
    EXPECT_TRUE(meeting < two.indexOf(QStringLiteral("11:00")));
    EXPECT_TRUE(two.mid(meeting).contains(QLatin1Char('5')));
    // A sleep, a jump of the clock and daylight saving have headings of their own over the
    // same list.
    const QString jumped = missedAlarmsSummary(pair, MissedAlarmsCause::ClockJump);
    const QString daylight = missedAlarmsSummary(pair, MissedAlarmsCause::DaylightSaving);
    EXPECT_NE(jumped, two);
    EXPECT_NE(daylight, two);
    EXPECT_NE(daylight, jumped);
    // The headings may differ in length, so both texts are compared from the first item's name on:
    // the cause must not change the list.
    EXPECT_EQ(jumped.mid(jumped.indexOf(QStringLiteral("仕事"))), two.mid(work));
    EXPECT_EQ(daylight.mid(daylight.indexOf(QStringLiteral("仕事"))), two.mid(work));
    QList<AlarmPointDue> many;
    // Makes eleven points from 12:00 to 12:10. The first eight are listed, up to 12:07, and the
    // remaining 11 - 8 = 3 are only counted.
    for (int i = 0; i < 11; ++i)
        many.append(point("x", 12, i, 0));
    const QString text = missedAlarmsSummary(many, MissedAlarmsCause::ClockJump);
    EXPECT_TRUE(text.contains(QStringLiteral("12:07")));
    EXPECT_FALSE(text.contains(QStringLiteral("12:08")));
    EXPECT_TRUE(text.contains(QLatin1Char('3')));
}
