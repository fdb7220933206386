// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_plan.h"
#include "file_fixtures.h"
#include "file_name_part.h"
#include "message_catalogue.h"
#include "schedule_file.h"
#include "schedule_file_format.h"
#include "scripted_prompter.h"
#include "test_language.h"

#include <QDir>
#include <QFile>
#include <QIODevice>

using namespace file_fixtures;

namespace {

// Checks how a day plan and its title become a binary image and return, first on byte arrays and
// then through ScheduleFile on disk. The format tests use golden files and images broken in one
// place. The disk tests follow a save through the replace question, the write of the new image and
// the backup of the old content, while a scripted prompter answers and records. The layout they
// rely on is a 64-byte header, a title part with the frame count at 194 and a checksum at 222,
// then the frames from 224.
ScheduleFrame makeFrame(quint32 color, ScheduleTime start, ScheduleTime duration,
                        const QString& name, const QString& memo = QString()) {
    ScheduleFrame frame;
    frame.setColor(color);
    frame.setStart(start);
    frame.setDuration(duration);
    frame.setName(name);
    frame.setMemo(memo);
    return frame;
}

// The plan of tests/data/three_frames.dts.
DayPlan threeFramePlan() {
    DayPlan plan;
    plan.append(makeFrame(0xFFFFFF, {6, 0, 0}, {1, 0, 0}, u"起床"_qs, u"おはよう"_qs));
    // The frames join without gaps: 7:00:00 + 10:30:15 = 17:30:15, and 12:29:45 more ends at
    // 30:00:00, which is 6:00 on the next day. One day is covered exactly, across midnight.
    plan.append(makeFrame(0xFF0000, {7, 0, 0}, {10, 30, 15}, u"仕事"_qs));
    plan.append(makeFrame(0xC0C0C0, {17, 30, 15}, {12, 29, 45}, u"就寝"_qs, u"早く寝る"_qs));
    return plan;
}

// The counts come first because ASSERT_EQ leaves this function on a mismatch; the loop would
// otherwise ask b for frames it does not have. The calling test runs on after that.
void expectSamePlan(const DayPlan& a, const DayPlan& b) {
    ASSERT_EQ(a.count(), b.count());
    for (int i = 0; i < a.count(); ++i)
        EXPECT_EQ(*a.item(i), *b.item(i)) << "frame " << i;
}

// Writes half of the image and then fails, as a full disk would.
class FailingScheduleFile : public ScheduleFile {
public:
    using ScheduleFile::ScheduleFile;

protected:
    // Half of the bytes are handed to the device before false is returned, so the caller has a
    // partial file to get rid of.
    bool writeImage(QIODevice& out, const QByteArray& image) override {
        out.write(image.first(image.size() / 2));
        return false;
    }
};

} // namespace

TEST(ScheduleFileFormat, OneFreeFramePlanWithEmptyTitleIs268Bytes) {
    // The fixture is a day made in the Japanese interface: its free frame is "自由".
    useLanguage(kLanguageJapanese);
    DayPlan plan;
    // clear(true) leaves one free frame named in the interface language, so the language has to be
    // chosen before this call.
    plan.clear(true);
    const QByteArray image = schedule_file_format::encode(plan, QString());
    // The frames start at 224. One frame has 32 bytes of fixed fields, 2 + 6 for the name, 2 for
    // the empty memo and a 2-byte checksum: 224 + 44 = 268.
    EXPECT_EQ(image.size(), 268);
    EXPECT_EQ(quint8(image[194]), 1);
    EXPECT_EQ(u16At(image, 256), 6); // "自由" + terminator
    EXPECT_EQ(u16At(image, 264), 0); // no memo
    EXPECT_EQ(image, fixture("one_free_frame.dts"));
}

TEST(ScheduleFileFormat, WriterMatchesTheGoldenFileAndReadsItBack) {
    EXPECT_EQ(schedule_file_format::encode(threeFramePlan(), u"平日の予定"_qs),
              fixture("three_frames.dts"));

    DayPlan plan;
    QString title;
    ASSERT_EQ(schedule_file_format::decode(fixture("three_frames.dts"), plan, title), 0);
    EXPECT_EQ(title, u"平日の予定"_qs);
    expectSamePlan(plan, threeFramePlan());
}

// 70 characters go in and 64 come out, with no error. The 130 bytes from 64 up to the count at 194
// have room for 64 two-byte characters and a terminator.
TEST(ScheduleFileFormat, LongTitleIsStoredAsItsFirst64Characters) {
    const QString title = QString(70, QChar(u'あ'));
    DayPlan plan;
    QString read;
    ASSERT_EQ(schedule_file_format::decode(schedule_file_format::encode(threeFramePlan(), title),
                                           plan, read),
              0);
    EXPECT_EQ(read, title.left(64));
}

// big is made for 60 frames, while a default plan takes 50. Frames 0 to 49 stay, and the result is
// still 0.
TEST(ScheduleFileFormat, FramesBeyondThePlanCapacityAreDropped) {
    DayPlan big(60);
    for (int i = 0; i < 60; ++i)
        big.append(makeFrame(0x00FF00, {0, quint8(i), 0}, {0, 1, 0}, QString::number(i)));
    DayPlan plan;
    QString title;
    ASSERT_EQ(schedule_file_format::decode(schedule_file_format::encode(big, {}), plan, title), 0);
    EXPECT_EQ(plan.count(), 50);
    EXPECT_EQ(plan.item(49)->name(), u"49"_qs);
}

struct BadSchedule {
    const char* what;
    int error;
    QByteArray (*make)();
};

// Sets the checksum right after a change in the title part, so that a test gets past it to the
// check it is meant for. The bytes 64 to 221 are added up in 16 bits, and the sum is stored at
// 222, just behind the range it covers. b is a copy, so the caller's bytes stay as they are.
static QByteArray withTitleChecksumFixed(QByteArray b) {
    putU16(b, 222, 0);
    quint16 sum = 0;
    for (int i = 64; i < 222; ++i)
        sum = quint16(sum + quint8(b[i]));
    putU16(b, 222, sum);
    return b;
}

class ScheduleFileBadInput : public ::testing::TestWithParam<BadSchedule> {};

// A day plan is taken whole or not at all, unlike the environment file, which keeps the parts it
// could read. Plan and title are filled beforehand so that a change made by a failed decode shows.
TEST_P(ScheduleFileBadInput, GivesItsErrorAndLeavesTheTargetAsItWas) {
    const QByteArray image = GetParam().make();
    DayPlan plan = threeFramePlan();
    QString title = u"before"_qs;
    EXPECT_EQ(schedule_file_format::decode(image, plan, title), GetParam().error);
    expectSamePlan(plan, threeFramePlan());
    EXPECT_EQ(title, u"before"_qs);

    // The same through a file on disk.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bad.dts"_qs);
    writeBytes(path, image);
    ScriptedPrompter prompter;
    ScheduleFile file(&prompter);
    file.setPath(path);
    file.setTitle(u"before"_qs);
    // read gives null for a bad file and reports through lastError alone. The prompter must stay
    // silent, and the title set earlier must survive.
    EXPECT_EQ(file.read(), nullptr);
    EXPECT_EQ(file.lastError(), GetParam().error);
    EXPECT_EQ(file.plan(), nullptr);
    EXPECT_EQ(file.title(), u"before"_qs);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// Code 20 is for a wrong start and 21 for the other damage, a cut header included. 63 bytes end
// inside the 64-byte header, and 64 bytes end right behind it.
INSTANTIATE_TEST_SUITE_P(
    Table, ScheduleFileBadInput,
    ::testing::Values(
        BadSchedule{"empty file", 21, [] { return QByteArray(); }},
        BadSchedule{"63 bytes", 21, [] { return fixture("three_frames.dts").first(63); }},
        BadSchedule{"header only", 21, [] { return fixture("three_frames.dts").first(64); }},
        BadSchedule{"wrong magic", 20,
                    [] { return fixture("three_frames.dts").replace(0, 1, "X"); }},
        BadSchedule{"week file magic", 20,
                    [] { return fixture("three_frames.dts").replace(0, 16, "_JOWKSCHCONFIG__"); }},
        BadSchedule{"title checksum off", 21,
                    [] { return fixture("three_frames.dts").replace(64, 1, "X"); }},
        BadSchedule{"count 0", 21,
                    [] {
                        QByteArray b = fixture("three_frames.dts");
                        b[194] = 0;
                        // Without the new checksum this row would still give 21, but for the
                        // checksum and not for the count.
                        return withTitleChecksumFixed(b);
                    }},
        BadSchedule{"count above the entries", 21,
                    [] {
                        QByteArray b = fixture("three_frames.dts");
                        // The file holds three entries, so a count of 4 makes the reader look for
                        // one that would begin where the file ends.
                        b[194] = 4;
                        return withTitleChecksumFixed(b);
                    }},
        BadSchedule{"one memo byte changed", 21,
                    [] { return fixture("three_frames.dts").replace(266, 1, "X"); }},
        BadSchedule{"last entry checksum off", 21,
                    [] {
                        QByteArray b = fixture("three_frames.dts");
                        // Flipping the lowest bit changes the byte whatever its value, so the
                        // stored checksum can no longer match.
                        b[b.size() - 1] = char(b[b.size() - 1] ^ 1);
                        return b;
                    }},
        BadSchedule{"name length past the end", 21,
                    [] {
                        QByteArray b = fixture("three_frames.dts");
                        // The first entry starts at 224 and its name length lies 32 bytes in, at
                        // 256.
                        putU16(b, 256, 0xFFFF);
                        return b;
                    }},
        BadSchedule{"memo length past the end", 21,
                    [] {
                        QByteArray b = fixture("one_free_frame.dts");
                        // In this file the name fills 258 to 263, so the memo length follows at
                        // 264. 0x1000 is 4096, more than the whole 268 bytes.
                        putU16(b, 264, 0x1000);
                        return b;
                    }},
        BadSchedule{"only frame without a name", 21,
                    [] {
                        QByteArray b = fixture("one_free_frame.dts");
                        // The name length stays 6 and the later bytes stay in place, so the sizes
                        // still add up; just the text has become empty.
                        b[258] = b[259] = 0; // name starts with its terminator
                        // The erased character 自 is U+81EA, stored as 0xEA 0x81. The entry's
                        // checksum at 266 has to drop by 234 + 129 = 363, or the row would fail on
                        // the checksum and not on the empty name.
                        putU16(b, 266, quint16(u16At(b, 266) - quint8(0xEA) - quint8(0x81)));
                        return b;
                    }},
        BadSchedule{"last byte cut", 21, [] { return fixture("three_frames.dts").chopped(1); }}),
    [](const auto& info) {
        // "count 0" becomes count_0. The cast below matters because isalnum is undefined for
        // negative char values.
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

class ScheduleFileOnDisk : public TempFolderTest {};

TEST_F(ScheduleFileOnDisk, WriteThenReadRoundTrips) {
    ScheduleFile out;
    out.setPath(pathOf(u"day.dts"_qs));
    out.setTitle(u"月曜日"_qs);
    // write returns a code here, with 0 for success, while EnvironmentFile::write returns true.
    ASSERT_EQ(out.write(threeFramePlan()), 0);

    ScheduleFile in;
    in.setPath(out.path());
    const DayPlan* plan = in.read();
    // A null plan has to end the test here, as the comparison below dereferences it.
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(in.lastError(), 0);
    EXPECT_EQ(in.title(), u"月曜日"_qs);
    expectSamePlan(*plan, threeFramePlan());
}

TEST_F(ScheduleFileOnDisk, MissingFileReadsAs21) {
    ScheduleFile file;
    file.setPath(pathOf(u"none.dts"_qs));
    EXPECT_EQ(file.read(), nullptr);
    // A missing file has no code of its own; it gives the same 21 as damaged content.
    EXPECT_EQ(file.lastError(), 21);
}

TEST_F(ScheduleFileOnDisk, SavingOverAFileKeepsThePreviousContentAsBak) {
    const QString path = pathOf(u"plan.dts"_qs);
    const QString backup = pathOf(u"plan.BAK"_qs);
    writeBytes(path, fixture("one_free_frame.dts"));
    // An older backup is in the way, so making the new one has to replace it and not give up.
    writeBytes(backup, "an older backup");

    ScheduleFile file;
    file.setPath(path);
    file.setSaveFlags(FileHandler::KeepBackup);
    ASSERT_EQ(file.write(threeFramePlan()), 0);
    EXPECT_EQ(readBytes(backup), fixture("one_free_frame.dts"));
    // No title was set on this object, so the expected image has an empty one.
    EXPECT_EQ(readBytes(path), schedule_file_format::encode(threeFramePlan(), {}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no temporary left
}

TEST_F(ScheduleFileOnDisk, WithoutTheBackupFlagNoBakIsMade) {
    const QString path = pathOf(u"plan.dts"_qs);
    writeBytes(path, fixture("one_free_frame.dts"));
    ScheduleFile file;
    file.setPath(path);
    // The backup has to be switched off explicitly, because a new object keeps one by default.
    file.setSaveFlags(0);
    ASSERT_EQ(file.write(threeFramePlan()), 0);
    EXPECT_FALSE(QFile::exists(pathOf(u"plan.BAK"_qs)));
}

// The backup name of plan.BAK is plan.BAK itself. The default flags ask for a backup, so the save
// has to cope with both paths being the same.
TEST_F(ScheduleFileOnDisk, ABakFileIsSavedOverWithoutBackingItUpOntoItself) {
    const QString path = pathOf(u"plan.BAK"_qs);
    writeBytes(path, fixture("one_free_frame.dts"));
    ScheduleFile file;
    file.setPath(path);
    ASSERT_EQ(file.write(threeFramePlan()), 0);
    EXPECT_EQ(readBytes(path), schedule_file_format::encode(threeFramePlan(), {}));
}

TEST_F(ScheduleFileOnDisk, ReplaceQuestionNamesTheFileAndCancelWritesNothing) {
    const QString path = pathOf(u"plan.dts"_qs);
    writeBytes(path, fixture("one_free_frame.dts"));
    ScriptedPrompter prompter;
    prompter.queueAnswer(PromptAnswer::Cancel);
    ScheduleFile file(&prompter);
    file.setPath(path);
    // Code 8 means that the user declined, as distinct from 9 for a failed write. One prompt is
    // recorded, so no error message follows a cancel.
    EXPECT_EQ(file.write(threeFramePlan()), 8);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].title, QString());
    EXPECT_EQ(prompter.asked[0].text, QString(u"plan.dts"_qs + message(kMsgReplaceQuestion)));
    EXPECT_EQ(prompter.asked[0].buttons, PromptButtons::OkCancel);
    EXPECT_EQ(readBytes(path), fixture("one_free_frame.dts"));
    EXPECT_FALSE(QFile::exists(pathOf(u"plan.BAK"_qs)));

    prompter.queueAnswer(PromptAnswer::Ok);
    // The language changes between the two saves, and the second question has to follow it. asked
    // keeps the earlier prompt, so the new one is at index 1.
    useLanguage(kLanguageEnglish);
    EXPECT_EQ(file.write(threeFramePlan()), 0);
    // The file name reads as the sentence's subject.
    EXPECT_EQ(prompter.asked[1].text, u"plan.dts already exists. Replace the file?"_qs);
    // No save flags were set in this test, so the backup comes from the default.
    EXPECT_EQ(readBytes(pathOf(u"plan.BAK"_qs)), fixture("one_free_frame.dts"));
}

// Without a prompter nobody can refuse, and the existing file is replaced as though the answer had
// been Ok.
TEST_F(ScheduleFileOnDisk, WithoutAPrompterNoQuestionIsAsked) {
    const QString path = pathOf(u"plan.dts"_qs);
    writeBytes(path, fixture("one_free_frame.dts"));
    ScheduleFile file;
    file.setPath(path);
    EXPECT_EQ(file.write(threeFramePlan()), 0);
}

TEST_F(ScheduleFileOnDisk, AFailedWriteLeavesTheOldFileAndMakesNoBackup) {
    const QString path = pathOf(u"plan.dts"_qs);
    writeBytes(path, fixture("one_free_frame.dts"));
    ScriptedPrompter prompter;
    prompter.queueAnswer(PromptAnswer::Ok);
    FailingScheduleFile file(&prompter);
    file.setPath(path);
    // The queued Ok answers the replace question, so the failure comes while the image is being
    // written. The old file must still be whole, which means the new bytes may not go straight
    // into it.
    EXPECT_EQ(file.write(threeFramePlan()), 9);
    EXPECT_EQ(readBytes(path), fixture("one_free_frame.dts"));
    // Hidden files are listed too, so a half-written temporary file under a dot name would be
    // noticed as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // Two prompts: the replace question, then the error. The error is compared by its beginning
    // because more text may follow the message.
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[1].title, message(kMsgSystemErrorTitle));
    EXPECT_TRUE(prompter.asked[1].text.startsWith(fileErrorText(kMsgWriteFailed, path)));
}

TEST_F(ScheduleFileOnDisk, AReadOnlyFolderLeavesTheOldFileUntouched) {
    const QString folder = pathOf(u"locked"_qs);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + u"/plan.dts"_qs;
    writeBytes(path, fixture("one_free_frame.dts"));
    // Read and search rights stay, so the old file can still be opened and compared, but nothing
    // can be created or renamed in the folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permissions do not hold root back, so the test tries them out. Where the probe opens, the
    // checks below are left out.
    const bool folderIsLocked = !QFile(folder + u"/probe"_qs).open(QIODevice::WriteOnly);
    if (folderIsLocked) {
        ScheduleFile file;
        file.setPath(path);
        // plan.dts itself is still writable, so the refusal comes from the folder: saving needs
        // more than the right to write to the old file.
        EXPECT_EQ(file.write(threeFramePlan()), 9);
        EXPECT_EQ(readBytes(path), fixture("one_free_frame.dts"));
    }
    // The rights have to come back before the test ends, also when it is about to be skipped, or
    // the scratch folder could not be emptied and removed.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!folderIsLocked)
        GTEST_SKIP() << "permissions do not stop this user (root); the injected failures cover it";
}

TEST_F(ScheduleFileOnDisk, AFileThatCannotBeCreatedIsReported) {
    writeBytes(pathOf(u"not_a_folder"_qs), "x");
    ScriptedPrompter prompter;
    ScheduleFile file(&prompter);
    file.setPath(pathOf(u"not_a_folder/plan.dts"_qs));
    EXPECT_EQ(file.write(threeFramePlan()), 9);
    // No file exists at this path, so no replace question comes first and the single prompt is the
    // error.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].title, message(kMsgSystemErrorTitle));
    EXPECT_EQ(prompter.asked[0].text, fileErrorText(kMsgCannotCreate, file.path()));
}

// The one prompt is the read-only message, so the refusal comes before the replace question and
// before a backup is made. On POSIX systems a rename needs rights on the folder and not on the
// file, so the file's own permission has to be looked at separately.
TEST_F(ScheduleFileOnDisk, AReadOnlyFileIsNotReplaced) {
    const QString path = pathOf(u"plan.dts"_qs);
    writeBytes(path, fixture("one_free_frame.dts"));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    EXPECT_TRUE(FileHandler::isReadOnly(path));
    ScriptedPrompter prompter;
    ScheduleFile file(&prompter);
    file.setPath(path);
    file.setSaveFlags(FileHandler::KeepBackup);
    EXPECT_EQ(file.write(threeFramePlan()), 9);
    EXPECT_EQ(readBytes(path), fixture("one_free_frame.dts"));
    EXPECT_FALSE(QFile::exists(pathOf(u"plan.BAK"_qs)));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].text, fileErrorText(kMsgReadOnly, path));
}

TEST_F(ScheduleFileOnDisk, WriteWithoutAPathFails) {
    ScheduleFile file;
    // The missing path ends in the same code as a failed write.
    EXPECT_EQ(file.write(threeFramePlan()), 9);
}

// The count needs just the 224 bytes up to the end of the title checksum. That head is still
// verified, and a failure gives 0 frames with the reason in lastError.
TEST_F(ScheduleFileOnDisk, FrameCountOfReadsTheHeadOnly) {
    const QString good = pathOf(u"good.dts"_qs);
    writeBytes(good, fixture("three_frames.dts").first(224)); // entries missing: not looked at
    ScheduleFile file;
    EXPECT_EQ(file.frameCountOf(good), 3);
    EXPECT_EQ(file.lastError(), 0);

    const QString week = pathOf(u"week.dtw"_qs);
    writeBytes(week, fixture("monday.dtw"));
    EXPECT_EQ(file.frameCountOf(week), 0);
    EXPECT_EQ(file.lastError(), 20);

    const QString damaged = pathOf(u"damaged.dts"_qs);
    // Byte 70 is inside the range 64 to 221 that the checksum covers, so the change is found
    // without reading a frame.
    writeBytes(damaged, fixture("three_frames.dts").replace(70, 1, "X"));
    EXPECT_EQ(file.frameCountOf(damaged), 0);
    EXPECT_EQ(file.lastError(), 21);

    // A missing file gives 0 frames but no error here, whereas read gives 21 for it. The 21 left
    // by the call before must also be cleared.
    EXPECT_EQ(file.frameCountOf(pathOf(u"missing.dts"_qs)), 0);
    EXPECT_EQ(file.lastError(), 0);
}

TEST(FileName, KeepsTheNameAndExtensionOfAPath) {
    FileNamePart name;
    // The name is returned and also kept, so text gives it again afterwards.
    EXPECT_EQ(name.fileNameOf(u"/home/u/予定/月曜.dts"_qs), u"月曜.dts"_qs);
    EXPECT_EQ(name.text(), u"月曜.dts"_qs);
    // BAK takes the place of the extension and the folder stays, so a backup lies beside its file.
    EXPECT_EQ(FileHandler::backupPathOf(u"/a/b/week.dts"_qs), u"/a/b/week.BAK"_qs);
}
