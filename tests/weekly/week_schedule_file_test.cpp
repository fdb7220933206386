// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_fixtures.h"
#include "message_catalogue.h"
#include "scripted_prompter.h"
#include "week_schedule_file.h"

#include <QDir>
#include <QFile>

using namespace file_fixtures;

namespace {

// Days left out of the list keep the default of an empty path. Index 0 is Sunday, and an index
// outside 0 to 6 is silently dropped by setDayFile, so a mistyped day here yields an emptier week
// and no error.
WeekSchedule weekOf(std::initializer_list<std::pair<int, QString>> days) {
    WeekSchedule week;
    for (const auto& [day, path] : days)
        week.setDayFile(day, path);
    return week;
}

} // namespace

// A 64-byte header comes first, then a block whose length field at offset 64 counts its own four
// bytes, so 64 + 30 = 94. The seven empty paths take 14 of those 30 bytes, one two-byte terminator
// each.
TEST(WeekScheduleFileFormat, AllDaysAbsentIs94BytesWithLength30) {
    const QByteArray image = WeekScheduleFile::encode(WeekSchedule());
    EXPECT_EQ(image.size(), 94);
    EXPECT_EQ(u32At(image, 64), 30u);
    // The count stays 7 even when no day has a file, because a string's position is what tells its
    // day.
    EXPECT_EQ(quint8(image[68]), 7);
    EXPECT_EQ(image, fixture("empty.dtw"));

    // Sunday is filled beforehand so that a decode which merely skips empty entries, and leaves
    // old paths standing, fails the comparison.
    WeekSchedule read = weekOf({{0, u"x"_qs}});
    ASSERT_EQ(WeekScheduleFile::decode(image, read), 0);
    EXPECT_EQ(read, WeekSchedule());
}

// Each character takes two bytes, so the 10 characters of the path add 20 to both numbers of the
// empty week: 94 becomes 114 and 30 becomes 50.
TEST(WeekScheduleFileFormat, OnlyMondayWithA10CharacterPathIs114BytesWithLength50) {
    const QByteArray image = WeekScheduleFile::encode(weekOf({{1, u"/tmp/x.dts"_qs}}));
    EXPECT_EQ(image.size(), 114);
    EXPECT_EQ(u32At(image, 64), 50u);
    EXPECT_EQ(image, fixture("monday.dtw"));
}

TEST(WeekScheduleFileFormat, NonAsciiPathsRoundTrip) {
    // The first and last days are used so that a shift by one entry would show up as well as a
    // damaged character.
    const WeekSchedule week =
        weekOf({{0, u"/home/利用者/予定/日曜.dts"_qs}, {6, u"/home/利用者/予定/土曜 ✓.dts"_qs}});
    WeekSchedule read;
    ASSERT_EQ(WeekScheduleFile::decode(WeekScheduleFile::encode(week), read), 0);
    EXPECT_EQ(read, week);
}

TEST(WeekScheduleFileFormat, EntriesAfterTheSeventhAreSkipped) {
    QByteArray image = fixture("monday.dtw");
    // The explicit size is needed, since the text would otherwise end at its first zero byte. The
    // four bytes are one two-byte character and its terminator.
    image.append("e\0\0\0", 4); // an eighth entry "e"
    // Length (50 to 54) and count (7 to 8) must both grow with the data, or the image would be
    // rejected or read differently for another reason than the extra entry.
    putU32(image, 64, u32At(image, 64) + 4);
    image[68] = 8;
    WeekSchedule read;
    ASSERT_EQ(WeekScheduleFile::decode(image, read), 0);
    EXPECT_EQ(read, weekOf({{1, u"/tmp/x.dts"_qs}}));
}

// A plain function pointer accepts only lambdas without captures. It also delays loading a fixture
// until the test case runs, instead of at registration.
struct BadWeek {
    const char* what;
    int error;
    QByteArray (*make)();
};

class WeekScheduleFileBadInput : public ::testing::TestWithParam<BadWeek> {};

TEST_P(WeekScheduleFileBadInput, GivesItsErrorAndTakesNothing) {
    const QByteArray image = GetParam().make();
    // The target starts with a path that no fixture holds, so a decode that stores some days
    // before finding the error is caught.
    const WeekSchedule before = weekOf({{3, u"/keep.dts"_qs}});
    WeekSchedule target = before;
    EXPECT_EQ(WeekScheduleFile::decode(image, target), GetParam().error);
    EXPECT_EQ(target, before);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"bad.dtw"_qs);
    writeBytes(path, image);
    // The same bytes then go through a real file, where failure shows as a null result with the
    // code in lastError(), and config() stays null too.
    WeekScheduleFile file;
    file.setPath(path);
    EXPECT_EQ(file.read(), nullptr);
    EXPECT_EQ(file.lastError(), GetParam().error);
    EXPECT_EQ(file.config(), nullptr);
}

// Error 24 means the magic did not match, 21 that the content is damaged. An empty file counts as
// 21, yet five bytes of text give 24. The length must fit the file exactly: one byte fewer or more
// than 114 fails.
INSTANTIATE_TEST_SUITE_P(
    Table, WeekScheduleFileBadInput,
    ::testing::Values(BadWeek{"empty file", 21, [] { return QByteArray(); }},
                      BadWeek{"shorter than the magic", 24, [] { return QByteArray("_JOWK"); }},
                      BadWeek{"schedule file", 24, [] { return fixture("one_free_frame.dts"); }},
                      BadWeek{"header only", 21, [] { return fixture("monday.dtw").first(64); }},
                      BadWeek{"last byte cut", 21, [] { return fixture("monday.dtw").chopped(1); }},
                      BadWeek{"a byte too many", 21,
                              []() -> QByteArray { return fixture("monday.dtw") + 'x'; }},
                      BadWeek{"length 0", 21,
                              [] {
                                  QByteArray b = fixture("monday.dtw");
                                  putU32(b, 64, 0);
                                  return b;
                              }},
                      BadWeek{"length 4 GiB", 21,
                              [] {
                                  QByteArray b = fixture("monday.dtw");
                                  // Added to the offset 64 in 32 bits, this length would wrap
                                  // round to 63 and look small enough, so the bounds check has to
                                  // survive the largest value.
                                  putU32(b, 64, 0xFFFFFFFF);
                                  return b;
                              }},
                      BadWeek{"block shorter than its head", 21,
                              [] {
                                  QByteArray b = fixture("monday.dtw").first(72);
                                  // The length matches the 8 bytes left after the header, so only
                                  // the check for the block's minimum size can reject this image.
                                  putU32(b, 64, 8);
                                  return b;
                              }},
                      BadWeek{"count past the strings", 21,
                              [] {
                                  QByteArray b = fixture("monday.dtw");
                                  // Only seven strings follow, so reading must stop at the end of
                                  // the block instead of trusting the count.
                                  b[68] = 9;
                                  return b;
                              }},
                      BadWeek{"last string without terminator", 21,
                              [] {
                                  QByteArray b = fixture("monday.dtw");
                                  // This overwrites the low byte of the final two-byte terminator,
                                  // turning it into a character, so the block ends inside a string
                                  // while its length still fits.
                                  b[b.size() - 2] = 'z';
                                  return b;
                              }}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores here and needs unique names, so
        // two descriptions must not differ in punctuation alone.
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

class WeekScheduleFileOnDisk : public TempFolderTest {};

TEST_F(WeekScheduleFileOnDisk, WriteThenReadRoundTripsAJapanesePath) {
    const WeekSchedule week = weekOf({{1, u"/home/利用者/月曜.dts"_qs}, {5, u"/f.dts"_qs}});
    WeekScheduleFile out;
    out.setPath(pathOf(u"週間.dtw"_qs));
    ASSERT_EQ(out.write(week), 0);

    WeekScheduleFile in;
    in.setPath(out.path());
    EXPECT_TRUE(in.isWeekFile(in.path()));
    const WeekSchedule* read = in.read();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(*read, week);
    EXPECT_EQ(in.lastError(), 0);
}

TEST_F(WeekScheduleFileOnDisk, WritingOverAFileKeepsItAsBakWithoutAsking) {
    const QString path = pathOf(u"week.dtw"_qs);
    writeBytes(path, fixture("monday.dtw"));
    ScriptedPrompter prompter;
    WeekScheduleFile file(&prompter);
    file.setPath(path);
    ASSERT_EQ(file.write(WeekSchedule()), 0);
    EXPECT_TRUE(prompter.asked.isEmpty());
    // The backup must hold the old bytes and the path the new ones, so the old file has to be set
    // aside before the new content replaces it.
    EXPECT_EQ(readBytes(pathOf(u"week.BAKW"_qs)), fixture("monday.dtw"));
    EXPECT_EQ(readBytes(path), fixture("empty.dtw"));
}

TEST_F(WeekScheduleFileOnDisk, AFailedWriteIsReportedAs9) {
    // A regular file stands where the path needs a folder, so creation fails whatever the user's
    // permissions are.
    writeBytes(pathOf(u"file"_qs), "x");
    ScriptedPrompter prompter;
    WeekScheduleFile file(&prompter);
    file.setPath(pathOf(u"file/week.dtw"_qs));
    EXPECT_EQ(file.write(WeekSchedule()), 9);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].text, fileErrorText(kMsgCannotCreate, file.path()));
}

TEST_F(WeekScheduleFileOnDisk, WithoutAPathNothingIsReadOrWritten) {
    WeekScheduleFile file;
    EXPECT_EQ(file.read(), nullptr);
    // A null result with error 0 means there was nothing to read, so callers can't take null alone
    // as a failure. Writing without a path does report 9.
    EXPECT_EQ(file.lastError(), 0);
    EXPECT_EQ(file.write(WeekSchedule()), 9);
}

TEST_F(WeekScheduleFileOnDisk, IsWeekFileLooksAtTheMagicOnly) {
    const QString week = pathOf(u"a.dtw"_qs);
    const QString day = pathOf(u"a.dts"_qs);
    const QString tiny = pathOf(u"tiny"_qs);
    // Sixteen bytes hold neither length nor days and still pass, so a true result does not promise
    // that read() will succeed.
    writeBytes(week, fixture("monday.dtw").first(16));
    writeBytes(day, fixture("one_free_frame.dts"));
    writeBytes(tiny, "_JOWK");
    WeekScheduleFile file;
    EXPECT_TRUE(file.isWeekFile(week));
    EXPECT_FALSE(file.isWeekFile(day));
    EXPECT_FALSE(file.isWeekFile(tiny));
    EXPECT_FALSE(file.isWeekFile(pathOf(u"missing"_qs)));
}

// Indices outside 0 to 6 are ignored on writing and give an empty path on reading. copyFrom
// replaces every day, clearing those the source lacks, but takes the auto-open path only when the
// source has one.
TEST(WeekSchedule, DaysAndCopy) {
    WeekSchedule week;
    week.setDayFile(7, u"ignored"_qs);
    week.setDayFile(-1, u"ignored"_qs);
    EXPECT_TRUE(week.dayFile(7).isEmpty());
    week.setDayFile(2, u"/tue.dts"_qs);
    week.setAutoOpenFile(u"/keep.dtw"_qs);

    WeekSchedule source;
    source.setAutoOpen(true);
    source.setDayFile(0, u"/sun.dts"_qs);
    week.copyFrom(source);
    EXPECT_TRUE(week.autoOpen());
    EXPECT_EQ(week.autoOpenFile(), u"/keep.dtw"_qs); // the source has none
    EXPECT_EQ(week.dayFile(0), u"/sun.dts"_qs);
    EXPECT_TRUE(week.dayFile(2).isEmpty());

    source.setAutoOpenFile(u"/other.dtw"_qs);
    week.copyFrom(source);
    EXPECT_EQ(week.autoOpenFile(), u"/other.dtw"_qs);
}
