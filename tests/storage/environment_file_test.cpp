// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_settings.h"
#include "environment_file.h"
#include "environment_file_format.h"
#include "environment_fixtures.h"
#include "file_fixtures.h"
#include "message_catalogue.h"
#include "scripted_prompter.h"
#include "week_schedule.h"

#include <QDir>
#include <QFile>

using namespace file_fixtures;
using namespace environment_fixtures;

// Checks how window settings, alarms and the week's auto-open options become one binary image and
// come back, first on byte arrays and then through files in a scratch folder. encode builds the
// image from the three objects, and decode fills them again and returns 0, 20 for a wrong start or
// 21 for damage. Stored golden files pin the exact bytes. Damaged images are made by patching a
// good one at offsets worked out from its own block lengths, and EnvironmentReadReport then tells
// which parts survived.
TEST(EnvironmentFileFormat, EmptySettingsMake258BytesWithBlocksOf82_34_6) {
    const std::optional<QByteArray> image =
        environment_file_format::encode({}, AlarmSettings(), WeekSchedule());
    ASSERT_TRUE(image);
    // The parts add up: a 128-byte settings area, blocks of 82, 34 and 6 bytes, and an 8-byte end
    // marker give 258.
    EXPECT_EQ(image->size(), 258);
    // The alarm block starts at the fixed offset 128. A block's length counts its own length
    // field, so the next block starts at 128 + 82 = 210 and the last at 210 + 34 = 244.
    EXPECT_EQ(u16At(*image, 128), 82);
    EXPECT_EQ(u16At(*image, 210), 34);
    // The recent-files block has a 32-bit length, unlike the 16-bit ones before it.
    EXPECT_EQ(u32At(*image, 244), 6u);
    EXPECT_EQ(*image, fixture("empty.dev"));
}

TEST(EnvironmentFileFormat, OptionByteOf24HourClockWithSecondsAndTimeMarkIs7) {
    EnvironmentSettings s;
    s.clock24H = s.clockSeconds = s.timeMarkOn = true;
    const QByteArray image = *environment_file_format::encode(s, {}, {});
    // The three flags take the three low bits: 1 + 2 + 4 = 7. The cast to quint8 keeps a byte of
    // 0x80 or more from comparing as a negative number.
    EXPECT_EQ(quint8(image[65]), 0x07);
}

// Both directions are compared with the same stored bytes and not just with one another, so a
// matching mistake in writer and reader still fails here.
TEST(EnvironmentFileFormat, WriterMatchesTheGoldenFileAndReadsItBack) {
    EXPECT_EQ(*environment_file_format::encode(fullSettings(), fullAlarm(), fullWeek()),
              fixture("full.dev"));

    EnvironmentSettings s;
    AlarmSettings alarm;
    WeekSchedule week;
    ASSERT_EQ(environment_file_format::decode(fixture("full.dev"), s, alarm, week), 0);
    EXPECT_EQ(s, fullSettings());
    EXPECT_EQ(alarm, fullAlarm());
    EXPECT_EQ(week, fullWeek());
}

// The list runs from newest to oldest, so the front is what stays: entries 0 to 254 of 300. The
// count is one byte in the file, and 255 is the largest value it can hold.
TEST(EnvironmentFileFormat, OnlyThe255NewestRecentFilesAreKept) {
    EnvironmentSettings s;
    for (int i = 0; i < 300; ++i)
        s.recentFiles.append(QString::number(i));
    EnvironmentSettings read;
    AlarmSettings alarm;
    WeekSchedule week;
    ASSERT_EQ(environment_file_format::decode(*environment_file_format::encode(s, {}, {}), read,
                                              alarm, week),
              0);
    EXPECT_EQ(read.recentFiles, s.recentFiles.first(255));
}

// 40000 UTF-16 units take 80000 bytes, more than the 65535 a 16-bit length can state. encode then
// returns an empty optional, not an image with a wrapped length.
TEST(EnvironmentFileFormat, BlocksTooLongForTheirLengthFieldAreNotWritten) {
    WeekSchedule week;
    week.setAutoOpenFile(QString(40000, QChar(u'a')));
    EXPECT_FALSE(environment_file_format::encode({}, {}, week));
    AlarmSettings alarm(1);
    alarm.setSoundFile(0, QString(40000, QChar(u'a')));
    EXPECT_FALSE(environment_file_format::encode({}, alarm, {}));
}

using Part = EnvironmentReadReport::Part;
constexpr quint8 allParts = EnvironmentReadReport::AllParts;

// One damaged image and the result expected for it. make is a plain function pointer, so the
// lambdas in the table cannot capture anything, and an image is built when its test runs, not when
// the table is set up.
struct BadEnvironment {
    const char* what;
    int error;
    // A bit mask of EnvironmentReadReport::Part values; 0 means that nothing was taken from the
    // image.
    quint8 keptParts;
    QByteArray (*make)();
};

class EnvironmentBadInput : public ::testing::TestWithParam<BadEnvironment> {};

// decode may fail and still deliver. A part marked as kept must equal the golden content, and an
// unmarked one must be as it was before the call. The report picks which of the two is expected,
// after its mask has itself been checked against the table.
TEST_P(EnvironmentBadInput, GivesItsErrorAndKeepsEveryPartItCouldRead) {
    EnvironmentSettings settings;
    // These values differ from the golden ones (view 3 against 2, another path), so a part that
    // was overwritten can be told from one left alone.
    settings.lastViewType = 3;
    settings.recentFiles = {u"keep.dts"_qs};
    const EnvironmentSettings before = settings;
    AlarmSettings alarm;
    WeekSchedule week;
    EnvironmentReadReport report;
    EXPECT_EQ(environment_file_format::decode(GetParam().make(), settings, alarm, week, &report),
              GetParam().error);
    EXPECT_EQ(report.keptParts, GetParam().keptParts);
    EXPECT_TRUE(report.damaged);

    // The recent files belong to EnvironmentSettings but have their own block in the file. They
    // can be lost or kept apart from the window settings, so the expected value is put together in
    // two steps.
    EnvironmentSettings expected = report.kept(Part::WindowSettings) ? fullSettings() : before;
    expected.recentFiles =
        report.kept(Part::RecentFiles) ? fullSettings().recentFiles : before.recentFiles;
    EXPECT_EQ(settings, expected);
    EXPECT_EQ(alarm, report.kept(Part::Alarms) ? fullAlarm() : AlarmSettings());
    EXPECT_EQ(week, report.kept(Part::WeekAutoOpen) ? fullWeek() : WeekSchedule());
}

// Patches a copy of the golden image. The offsets are worked out before change runs, so a callback
// may overwrite a length and still find the later blocks where they really lie.
static QByteArray fullWith(void (*change)(QByteArray&, const Blocks&)) {
    QByteArray b = fixture("full.dev");
    change(b, blocksOf(b));
    return b;
}

// An empty file gives 21, but the 8-byte end marker alone gives 20, because it has bytes and they
// start wrongly. Rows with a wrong length or count expect 21 together with allParts: the content
// must still be found although the number describing it is wrong.
INSTANTIATE_TEST_SUITE_P(
    Table, EnvironmentBadInput,
    ::testing::Values(
        BadEnvironment{"empty file", 21, 0, [] { return QByteArray(); }},
        BadEnvironment{"last byte cut", 21, allParts,
                       [] { return fixture("full.dev").chopped(1); }},
        BadEnvironment{"end marker only", 20, 0, [] { return fixture("full.dev").last(8); }},
        BadEnvironment{"wrong magic", 20, 0, [] { return fixture("full.dev").replace(3, 1, "X"); }},
        BadEnvironment{"schedule file magic", 20, 0,
                       [] { return fixture("full.dev").replace(0, 16, "_JOSCHEDULER____"); }},
        BadEnvironment{"magic not followed by zero", 20, 0,
                       [] { return fixture("full.dev").replace(16, 1, "X"); }},
        BadEnvironment{"header and marker only", 21, Part::WindowSettings,
                       []() -> QByteArray {
                           // 136 bytes: a whole settings area and the end marker with no blocks
                           // between them, so just the window settings can be taken.
                           return fixture("full.dev").first(128) + fixture("full.dev").last(8);
                       }},
        BadEnvironment{
            "alarm block length 0", 21, allParts,
            [] { return fullWith([](QByteArray& b, const Blocks& o) { putU16(b, o.alarm, 0); }); }},
        BadEnvironment{"alarm block length past the end", 21, allParts,
                       [] {
                           return fullWith(
                               [](QByteArray& b, const Blocks& o) { putU16(b, o.alarm, 0xFFFF); });
                       }},
        BadEnvironment{"alarm block one byte short", 21, allParts,
                       [] {
                           return fullWith([](QByteArray& b, const Blocks& o) {
                               // o.week - o.alarm is the right length. One less would put the next
                               // block a byte too early if the reader relied on it.
                               putU16(b, o.alarm, quint16(o.week - o.alarm - 1));
                           });
                       }},
        BadEnvironment{"alarm point count 65535", 21, allParts,
                       [] {
                           return fullWith([](QByteArray& b, const Blocks& o) {
                               // The point count lies 10 bytes into the alarm block. The golden
                               // file has 4 points, and those 4 must still come back.
                               putU16(b, o.alarm + 10, 0xFFFF);
                           });
                       }},
        BadEnvironment{"week block length wrong", 21, allParts,
                       [] {
                           return fullWith([](QByteArray& b, const Blocks& o) {
                               // Two bytes less is one UTF-16 unit. The length 4 in the next row
                               // is shorter than even the 34 bytes of an empty block.
                               putU16(b, o.week, quint16(u16At(b, o.week) - 2));
                           });
                       }},
        BadEnvironment{
            "week block length 4", 21, allParts,
            [] { return fullWith([](QByteArray& b, const Blocks& o) { putU16(b, o.week, 4); }); }},
        BadEnvironment{"recent block length 0", 21, allParts,
                       [] {
                           // A length of 0 cannot be right, since the field itself takes four
                           // bytes. It counts as an error, while a length beyond the end of the
                           // file is accepted in a later test.
                           return fullWith(
                               [](QByteArray& b, const Blocks& o) { putU32(b, o.recent, 0); });
                       }},
        BadEnvironment{
            "recent count 3 over two paths", 21, allParts,
            [] { return fullWith([](QByteArray& b, const Blocks& o) { b[o.recent + 4] = 3; }); }},
        BadEnvironment{
            "recent count 1 over two paths", 21, allParts,
            [] { return fullWith([](QByteArray& b, const Blocks& o) { b[o.recent + 4] = 1; }); }}),
    [](const auto& info) {
        // GoogleTest takes letters, digits and underscores here, so "last byte cut" becomes
        // last_byte_cut. Names must be unique, so two texts may not differ in punctuation alone.
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(EnvironmentFileFormat, ALostBlockKeepsTheBlocksAroundIt) {
    // A zero unit inside the week path ends it early: the week block's content no longer
    // fits its length, and nothing reads where the content ends.
    QByteArray image = fixture("full.dev");
    const Blocks o = blocksOf(image);
    // An empty week block has 34 bytes, 32 before the text and 2 for its terminator. So + 32 is
    // the first unit of the path, and + 2 more cuts it after that one.
    putU16(image, o.week + 32 + 2, 0);
    EnvironmentSettings settings;
    AlarmSettings alarm;
    WeekSchedule week;
    // A path that is neither empty nor the golden one shows whether the failed block left the
    // caller's object alone or reset it.
    week.setAutoOpenFile(u"/weeks/before.dtw"_qs);
    const WeekSchedule weekBefore = week;
    EnvironmentReadReport report;
    EXPECT_EQ(environment_file_format::decode(image, settings, alarm, week, &report), 21);
    // The recent files come after the damaged week block and are kept as well, so the reader must
    // find its way past a block it gave up.
    EXPECT_EQ(report.keptParts, allParts & ~Part::WeekAutoOpen);
    EXPECT_EQ(alarm, fullAlarm());
    EXPECT_EQ(week, weekBefore);
    EXPECT_EQ(settings, fullSettings());

    // Before the blocks there is nothing to take.
    AlarmSettings untouched;
    // 100 bytes end inside the 128-byte settings area. This call also leaves out the report, which
    // is optional.
    EXPECT_EQ(
        environment_file_format::decode(fixture("full.dev").first(100), settings, untouched, week),
        21);
    EXPECT_EQ(untouched, AlarmSettings());
}

// A recent-files length that runs past the end counts as an empty list, not as damage. 0x10000
// needs more than 16 bits, and 0xFFFFFFFF is the top of the range, where adding an offset in 32
// bits would wrap round.
TEST(EnvironmentFileFormat, RecentBlockLongerThanTheFileGivesNoPathsAndNoError) {
    for (const quint32 length : {quint32(0x10000), quint32(0xFFFFFFFF)}) {
        QByteArray image = fixture("full.dev");
        putU32(image, blocksOf(image).recent, length);
        EnvironmentSettings settings;
        AlarmSettings alarm;
        WeekSchedule week;
        EXPECT_EQ(environment_file_format::decode(image, settings, alarm, week), 0);
        EXPECT_TRUE(settings.recentFiles.isEmpty());
        // 2 is the golden value, so the settings were read although the list was dropped.
        EXPECT_EQ(settings.lastViewType, 2);
    }
}

class EnvironmentFileOnDisk : public TempFolderTest {};

// EnvironmentFile works on the alarm and week objects handed to its constructor: read fills
// readAlarm and readWeek directly, so they have to outlive it. The settings pass through
// setSettings and settings instead. Neither folder in the path exists at the start, and write has
// to make both.
TEST_F(EnvironmentFileOnDisk, WriteCreatesTheFoldersAndReadsBack) {
    const QString path = pathOf(u"Orbelin/Tidemark/TidemarkEnv.dev"_qs);
    AlarmSettings alarm = fullAlarm();
    WeekSchedule week = fullWeek();
    EnvironmentFile out(alarm, week);
    out.setSettings(fullSettings());
    ASSERT_TRUE(out.write(path));
    EXPECT_EQ(readBytes(path), fixture("full.dev"));

    AlarmSettings readAlarm;
    WeekSchedule readWeek;
    EnvironmentFile in(readAlarm, readWeek);
    EXPECT_EQ(in.read(path), 0);
    EXPECT_EQ(in.settings(), fullSettings());
    EXPECT_EQ(readAlarm, fullAlarm());
    EXPECT_EQ(readWeek, fullWeek());
}

// A prompter is present, yet replacing this file must raise no question. The default objects
// encode to the empty image, which shows that the old content is gone.
TEST_F(EnvironmentFileOnDisk, ReplacesTheFileSilentlyWithoutBackup) {
    const QString path = pathOf(u"TidemarkEnv.dev"_qs);
    writeBytes(path, fixture("full.dev"));
    ScriptedPrompter prompter;
    AlarmSettings alarm;
    WeekSchedule week;
    EnvironmentFile env(alarm, week, &prompter);
    ASSERT_TRUE(env.write(path));
    EXPECT_EQ(readBytes(path), fixture("empty.dev"));
    EXPECT_TRUE(prompter.asked.isEmpty());
    // The listing must hold this single name, so neither a backup nor a temporary file with an
    // ordinary name may stay behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"TidemarkEnv.dev"_qs});
}

TEST_F(EnvironmentFileOnDisk, AFailedWriteIsReportedAndLeavesTheOldFile) {
    // A plain file takes the name of the first folder, so the path below it cannot be created.
    writeBytes(pathOf(u"Orbelin"_qs), "a file where the folder should be");
    ScriptedPrompter prompter;
    AlarmSettings alarm;
    WeekSchedule week;
    EnvironmentFile env(alarm, week, &prompter);
    EXPECT_FALSE(env.write(pathOf(u"Orbelin/Tidemark/TidemarkEnv.dev"_qs)));
    // write itself returns just false. The code 9 is kept in lastError, and the prompter gets one
    // message with the full path.
    EXPECT_EQ(env.lastError(), 9);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].text,
              fileErrorText(kMsgCannotCreate, pathOf(u"Orbelin/Tidemark/TidemarkEnv.dev"_qs)));
    EXPECT_EQ(readBytes(pathOf(u"Orbelin"_qs)), "a file where the folder should be");
}

TEST_F(EnvironmentFileOnDisk, MissingOrOversizedFileReadsAs21) {
    AlarmSettings alarm;
    WeekSchedule week;
    EnvironmentFile env(alarm, week);
    EXPECT_EQ(env.read(pathOf(u"none.dev"_qs)), 21);

    const QString big = pathOf(u"big.dev"_qs);
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A genuine beginning makes the size the thing that is refused; other bytes could give 20
        // for a wrong start. The inner block closes the file, so the bytes are on disk before read
        // opens it.
        file.write(fixture("full.dev").first(64));
        ASSERT_TRUE(file.resize(environment_file_format::maxFileSize + 100));
    }
    EXPECT_EQ(env.read(big), 21);
    EXPECT_EQ(env.lastError(), 21);
}

TEST(EnvironmentPath, IsTheProductFolderUnderTheUsersConfigFolder) {
    // Just the end is compared, since the folder in front of it differs between users and
    // platforms.
    EXPECT_TRUE(
        EnvironmentFile::environmentPath().endsWith(u"/Orbelin/Tidemark/TidemarkEnv.dev"_qs));
}

TEST(AlarmConfig, CopyFromTakesEveryPointAndText) {
    // Two points here against four in the source, so the copy has to grow.
    AlarmSettings copy(2);
    copy.copyFrom(fullAlarm());
    EXPECT_EQ(copy, fullAlarm());
    // Copying an object onto itself must not clear the points before they are read.
    copy.copyFrom(copy);
    EXPECT_EQ(copy, fullAlarm());
    // Valid indexes are 0 to 3 here. Reading past them gives -1, 0 or an empty text.
    EXPECT_EQ(copy.leadMinutes(4), -1);
    EXPECT_EQ(copy.soundSource(4), 0);
    EXPECT_TRUE(copy.soundName(9).isEmpty());
    copy.setLeadMinutes(4, 7); // ignored: no such point
    EXPECT_EQ(copy.pointCount(), 4);
    copy.setPointEnabled(16, true); // ignored
    copy.setPointEnabled(2, true);
    // The golden mask is 0b1011; switching on point 2 adds 0b0100 and gives 0b1111. The call with
    // 16 must leave no trace in it.
    EXPECT_EQ(copy.pointEnabled(), 0b1111);
    EXPECT_FALSE(copy.isPointEnabled(16));
    copy.setPointCount(4); // same count keeps the points
    EXPECT_EQ(copy.soundName(0), u"Chime_1"_qs);
    copy.setPointCount(3); // another count starts afresh
    // Point 0 had a lead of 0, so -1 shows that it was reset and not carried over.
    EXPECT_EQ(copy.leadMinutes(0), -1);
    EXPECT_TRUE(copy.soundName(0).isEmpty());
}

// How alarms reach the user lives in the settings block's spare bytes:
// they travel through the file, and a file of an older version (zeros there) reads as the
// behaviour it always had.
TEST(EnvironmentFileFormat, AlarmReachTravelsInTheSpareSettingsBytes) {
    const EnvironmentSettings s = fullSettings();
    AlarmSettings alarm = fullAlarm();
    alarm.setSnoozeMinutes(12);
    alarm.setRingUntilStopped(true);
    alarm.setKeepRunningInTray(true);
    alarm.setDelivery(AlarmSettings::ByNotification);
    const QByteArray image = *environment_file_format::encode(s, alarm, fullWeek());
    EXPECT_EQ(image.size(), fixture("full.dev").size());

    EnvironmentSettings readSettings;
    AlarmSettings readAlarm;
    WeekSchedule readWeek;
    ASSERT_EQ(environment_file_format::decode(image, readSettings, readAlarm, readWeek), 0);
    EXPECT_EQ(readSettings, s);
    EXPECT_EQ(readAlarm, alarm);

    // The golden file was written before these settings existed.
    readAlarm.setSnoozeMinutes(30);
    ASSERT_EQ(
        environment_file_format::decode(fixture("full.dev"), readSettings, readAlarm, readWeek), 0);
    EXPECT_EQ(readAlarm.snoozeMinutes(), AlarmSettings::DefaultSnoozeMinutes);
    EXPECT_FALSE(readAlarm.ringUntilStopped());
    EXPECT_FALSE(readAlarm.keepRunningInTray());
    EXPECT_EQ(readAlarm.delivery(), AlarmSettings::ByPopup);

    // Each flag has its own bit of byte 80: the tray option alone sets bit 1.
    AlarmSettings trayOnly = fullAlarm();
    trayOnly.setKeepRunningInTray(true);
    const QByteArray trayImage = *environment_file_format::encode(s, trayOnly, fullWeek());
    EXPECT_EQ(quint8(trayImage[80]), 0x02);
    ASSERT_EQ(environment_file_format::decode(trayImage, readSettings, readAlarm, readWeek), 0);
    EXPECT_EQ(readAlarm, trayOnly);

    // Out-of-range snooze bytes read as the default.
    QByteArray odd = image;
    // Byte 81 holds the snooze minutes, 12 in this image. 200 fits the byte but lies outside the
    // accepted range, and the file still reads without an error.
    odd[81] = char(200);
    ASSERT_EQ(environment_file_format::decode(odd, readSettings, readAlarm, readWeek), 0);
    EXPECT_EQ(readAlarm.snoozeMinutes(), AlarmSettings::DefaultSnoozeMinutes);
}
