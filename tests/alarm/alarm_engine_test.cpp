#include "alarm_rig.h"

#include "message_catalogue.h"

#include <gtest/gtest.h>

namespace {

constexpr int H = 3600;
constexpr int M = 60;

struct ExpectedFire {
    int second;
    int lead;
    int minutes;
    const char* item;
    const char* next;
};

void expectFires(const AlarmRig& rig, const std::vector<ExpectedFire>& expected) {
    ASSERT_EQ(rig.fires.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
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
    void SetUp() override {
        rig.add(QStringLiteral("仕事"), 9, 0, 1, 30);
        rig.add(QStringLiteral("休憩"), 10, 30, 1, 30);
        rig.enablePoints({0, 1, 2});
    }
    AlarmRig rig;
};

TEST_F(WorkDay, FiresEachPointOnceAndMovesToTheNextItem) {
    rig.start(9 * H);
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
    EXPECT_EQ(rig.sound.played,
              QStringList({"builtin:SchoolChime", "builtin:Chime_2", "builtin:Chime_1",
                           "builtin:SchoolChime", "builtin:Chime_2", "builtin:Chime_1"}));
    // every alarm sound stops the one before it
    EXPECT_EQ(rig.sound.stops, 6);
    // nothing runs after 12:00: no item is watched
    EXPECT_FALSE(rig.alarm.watchedItem().isUsed());
}

TEST_F(WorkDay, EndAlarmWatchesTheItemRunningThen) {
    rig.start(10 * H + 29 * M);
    rig.run(10 * H + 29 * M + 1, 10 * H + 30 * M);
    EXPECT_EQ(rig.alarm.watchedItem().name(), QStringLiteral("休憩"));
    EXPECT_EQ(rig.alarm.itemEnd(), ScheduleTime(12, 0, 0));
}

TEST_F(WorkDay, FirstCheckLateFiresTheNearestPointAtOnce) {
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
    rig.run(10 * H + 1, 10 * H + 10 * M);
    rig.run(10 * H + 26 * M, 10 * H + 31 * M); // resumed 16 minutes later
    expectFires(rig, {
                         {10 * H + 26 * M + 1, 5, 4, "仕事", "休憩"},
                         {10 * H + 30 * M, 0, 0, "仕事", "休憩"},
                     });
}

TEST_F(WorkDay, PauseOverTheEndWatchesTheRunningItem) {
    rig.start(10 * H);
    rig.run(10 * H + 1, 10 * H + 10 * M);
    rig.tick(11 * H); // the computer slept past 10:30
    EXPECT_EQ(rig.alarm.watchedItem().name(), QStringLiteral("休憩"));
    rig.run(11 * H + 1, 12 * H);
    expectFires(rig, {
                         {11 * H + 50 * M, 10, 10, "休憩", "仕事"},
                         {11 * H + 55 * M, 5, 5, "休憩", "仕事"},
                         {12 * H, 0, 0, "休憩", ""},
                     });
}

TEST_F(WorkDay, ClockSetBackWatchesTheRunningItemAgain) {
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
    rig.start(10 * H + 19 * M);
    rig.run(10 * H + 19 * M + 1, 10 * H + 19 * M + 30);
    rig.tick(10 * H + 20 * M + 30); // 60 s later
    EXPECT_FALSE(rig.alarm.rearmPending());
    ASSERT_EQ(rig.fires.size(), 1);
    EXPECT_EQ(rig.fires[0].minutes, 10);
}

TEST_F(WorkDay, EndWithoutEndPointStillMovesOn) {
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
    EXPECT_EQ(rig.fires[0].second, 10 * H + 15 * M);
    EXPECT_EQ(rig.fires[0].sound, QStringLiteral("builtin:AlarmBell"));
    EXPECT_EQ(rig.alarm.checkOrder(), QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(rig.alarm.armedLeads(), QList<int>({0, 5, -1, -1}));
}

TEST_F(WorkDay, EmptyUserMinutesNeverFire) {
    rig.enablePoints({3});
    rig.config.setLeadMinutes(3, -1);
    rig.start(9 * H);
    rig.run(9 * H + 1, 12 * H + 5 * M);
    EXPECT_TRUE(rig.fires.isEmpty());
    EXPECT_TRUE(rig.sound.played.isEmpty());
}

TEST_F(WorkDay, OnlyTheEmailBitTracksItemsSilently) {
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
    EXPECT_TRUE(rig.fires.isEmpty());
    EXPECT_EQ(rig.sound.played, QStringList({"builtin:Chime_2"}));
}

TEST_F(WorkDay, SwitchingAlarmsOnWatchesTheRunningItem) {
    rig.start(9 * H);
    rig.run(9 * H + 1, 9 * H + 30 * M);
    rig.config.setAlarmTypes(0);
    rig.alarm.applyAlarmTypes();
    EXPECT_FALSE(rig.alarm.isActive());
    rig.run(9 * H + 30 * M + 1, 11 * H);
    EXPECT_TRUE(rig.fires.isEmpty());
    EXPECT_EQ(rig.alarm.watchedItem().name(), QStringLiteral("仕事")); // stale while off

    rig.config.setAlarmTypes(AlarmSettings::PopupAlarm);
    rig.alarm.applyAlarmTypes();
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
    rig.enablePoints({0, 1, 2});
    rig.start(9 * H + 59 * M);
    rig.run(9 * H + 59 * M + 1, 10 * H + 6 * M);
    expectFires(rig, {{10 * H + 5 * M, 0, 0, "休憩", "仕事"}});
}

TEST(AlarmEngine, ItemPastMidnightEndsTheNextDay) {
    AlarmRig rig;
    rig.add(QStringLiteral("就寝"), 23, 0, 2, 0);
    rig.enablePoints({0, 1, 2});
    rig.start(23 * H);
    EXPECT_EQ(rig.alarm.itemEnd(), ScheduleTime(25, 0, 0));
    rig.run(23 * H + 1, 25 * H + 5 * M);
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
    EXPECT_TRUE(rig.alarm.armedLeads().isEmpty());
}

TEST(AlarmEngine, GapInThePlanDoesNotSilenceLaterItems) {
    AlarmRig rig;
    rig.add(QStringLiteral("仕事"), 9, 0, 1, 30);
    rig.add(QStringLiteral("会議"), 11, 0, 1, 0);
    rig.enablePoints({0, 1});
    rig.start(10 * H);
    rig.run(10 * H + 1, 12 * H);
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
    work.setDuration(ScheduleTime(1, 30, 30));
    rig.plan.append(work);
    rig.add(QStringLiteral("休憩"), 0, 0, 0, 0);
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
    rig.alarm.watch(&item);
    EXPECT_EQ(rig.alarm.armedLeads(), QList<int>({0, 5, -1, 7}));
    EXPECT_EQ(rig.alarm.checkOrder(), QList<int>({0, 1, 3}));
    // watching nothing leaves nothing armed from the item before
    rig.alarm.watch(nullptr);
    EXPECT_EQ(rig.alarm.armedLeads(), QList<int>({-1, -1, -1, -1}));
    EXPECT_TRUE(rig.alarm.checkOrder().isEmpty());
}

class SoundFiles : public WorkDay {
protected:
    void SetUp() override {
        WorkDay::SetUp();
        rig.enablePoints({1});
        rig.config.setSoundSource(1, 1);
        rig.config.setSoundFile(1, QStringLiteral("/music/bell.mp3"));
        rig.start(10 * H + 24 * M);
    }
    void fireFiveMinutePoint() { rig.run(10 * H + 24 * M + 1, 10 * H + 25 * M); }
};

TEST_F(SoundFiles, PlayedFileRaisesNoError) {
    fireFiveMinutePoint();
    EXPECT_EQ(rig.sound.played, QStringList({"file:/music/bell.mp3"}));
    EXPECT_TRUE(rig.errors.isEmpty());
}

TEST(AlarmEngineSound, MissingOrUnplayableFileShowsItsMessageAndThePopup) {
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
        fresh.sound.fileResult = c.result;
        fresh.start(10 * H + 24 * M);
        fresh.run(10 * H + 24 * M + 1, 10 * H + 25 * M);
        EXPECT_EQ(fresh.errors, QList<int>({c.message}));
        EXPECT_EQ(fresh.errorLanguages, QList<int>({0}));
        ASSERT_EQ(fresh.fires.size(), 1);
        EXPECT_EQ(fresh.fires[0].minutes, 5);
    }
    EXPECT_EQ(message(kMsgSoundFileMissing, 0),
              QStringLiteral("指定されたアラーム サウンド ファイルが見つかりません。"));
}

TEST_F(SoundFiles, EmptyFilePathPlaysNothing) {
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
    rig.sound.playBuiltIn(QStringLiteral("Chime_1"));
    rig.alarm.stopSound(); // what Esc in the main window does
    EXPECT_FALSE(rig.sound.isPlaying());
}

} // namespace
