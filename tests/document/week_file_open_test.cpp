// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_fixture.h"
#include "message_catalogue.h"

#include <QDir>

#include <functional>

using namespace document_fixture;

namespace {

struct BrokenWeekCase {
    const char* name;
    // Puts the unreadable week file at path (or leaves nothing there).
    std::function<void(const QString& path)> make;
    // The message expected in the prompt, filled in with the path of the bad week file.
    int message;
};

class UnreadableWeekFile : public DocumentTest,
                           public ::testing::WithParamInterface<BrokenWeekCase> {};

// A week is open on today's day; then a week file that cannot be read is opened.
TEST_P(UnreadableWeekFile, IsToldAndTheDayStays) {
    const BrokenWeekCase& row = GetParam();
    const QString dayPath = pathOf(u"wednesday.dts"_qs);
    writeDayFile(dayPath, dayOf({"Work"}), u"Wednesday"_qs);
    const QString goodWeek = pathOf(u"good.dtw"_qs);
    writeWeekFile(goodWeek, {QString(), QString(), QString(), dayPath});
    commands.openFile(goodWeek);
    // These three are preconditions: without an open week on its Wednesday file, the checks that
    // nothing changed would prove nothing.
    ASSERT_EQ(document.filePath(), dayPath);
    ASSERT_TRUE(week.isWeeklyMode());
    ASSERT_EQ(week.shownWeekday(), kWednesday);
    prompter.asked.clear();
    int replaced = 0;
    // Connected after the good week is open, so it counts only a plan replaced by the failed
    // opening, which must not happen even briefly.
    QObject::connect(&document, &DayDocument::planReplaced, [&replaced] { ++replaced; });
    const QString badWeek = pathOf(u"bad.dtw"_qs);
    row.make(badWeek);

    EXPECT_FALSE(commands.openWeekFile(badWeek, true));

    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].text, fileErrorText(row.message, badWeek));
    EXPECT_EQ(prompter.asked[0].icon, PromptIcon::Error);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(document.filePath(), dayPath);
    EXPECT_EQ(document.title(), u"Wednesday"_qs);
    EXPECT_EQ(namesOf(document.plan()), u"Work"_qs);
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(week.isWeeklyMode());
    EXPECT_EQ(week.shownWeekday(), kWednesday);
    EXPECT_EQ(week.schedule().dayFile(kWednesday), dayPath);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableWeekFile,
    ::testing::Values(
        BrokenWeekCase{"Missing", [](const QString&) {}, kMsgFileMissing},
        BrokenWeekCase{"Empty", [](const QString& path) { writeBytes(path, QByteArray()); },
                       kMsgDamagedFile},
        BrokenWeekCase{"Damaged",
                       [](const QString& path) {
                           // Begins with the week file's Magic, so it is recognised as a week file
                           // and told as damaged. The day file in the next row lacks it and gets a
                           // different message.
                           writeBytes(path, QByteArray(WeekScheduleFile::Magic) + "\x01\x02");
                       },
                       kMsgDamagedFile},
        BrokenWeekCase{"DayFileInstead",
                       [](const QString& path) { writeDayFile(path, dayOf({"Work"})); },
                       kMsgNotWeekFile},
        BrokenWeekCase{"Folder", [](const QString& path) { QDir().mkpath(path); },
                       kMsgNotRegularFile}),
    [](const ::testing::TestParamInfo<BrokenWeekCase>& info) { return info.param.name; });

// Runs with another working folder, put back afterwards.
class OtherWorkingFolder {
public:
    explicit OtherWorkingFolder(const QString& path) : m_previous(QDir::currentPath()) {
        // The folder has to exist before it can become the working folder.
        QDir().mkpath(path);
        QDir::setCurrent(path);
    }
    // The working folder belongs to the whole process. Restoring it in the destructor also covers
    // a test that ends early at a failed ASSERT, so later tests are not affected.
    ~OtherWorkingFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

TEST_F(DocumentTest, RelativeDayPathsCountFromTheWeekFilesFolder) {
    const QString weekPath = pathOf(u"weeks/week.dtw"_qs);
    QDir().mkpath(pathOf(u"weeks"_qs));
    QDir().mkpath(pathOf(u"days"_qs));
    QDir().mkpath(pathOf(u"abs"_qs));
    writeDayFile(pathOf(u"days/wednesday.dts"_qs), dayOf({"Work"}), u"Wednesday"_qs);
    const QString absoluteFriday = pathOf(u"abs/friday.dts"_qs);
    // The entries run from Sunday at 0 and cover a bare name, a path with dots, one that climbs
    // out of the folder, an absolute path and days without a file.
    writeWeekFile(weekPath, {u"sunday.dts"_qs, QString(), u"./sub/../tuesday.dts"_qs,
                             u"../days/wednesday.dts"_qs, QString(), absoluteFriday});
    // A day under the same relative name from the working folder must not be the one read.
    const QString workingFolder = pathOf(u"run/here"_qs);
    // Seen from run/here, "../days/wednesday.dts" leads to this decoy; seen from the weeks folder,
    // it leads to the real day.
    QDir().mkpath(pathOf(u"run/days"_qs));
    writeDayFile(pathOf(u"run/days/wednesday.dts"_qs), dayOf({"Decoy"}), u"Decoy"_qs);
    // Needs a name: an unnamed object would be destroyed at the end of this line and put the old
    // folder back before the week is opened.
    const OtherWorkingFolder cd(workingFolder);

    ASSERT_TRUE(commands.openWeekFile(weekPath, true));

    EXPECT_EQ(week.schedule().dayFile(0), pathOf(u"weeks/sunday.dts"_qs));
    // A day without a file stays empty and is not turned into the path of the week's folder.
    EXPECT_EQ(week.schedule().dayFile(1), QString());
    // The dots are resolved in the path itself, although no folder named sub exists.
    EXPECT_EQ(week.schedule().dayFile(2), pathOf(u"weeks/tuesday.dts"_qs));
    EXPECT_EQ(week.schedule().dayFile(kWednesday), pathOf(u"days/wednesday.dts"_qs));
    EXPECT_EQ(week.schedule().dayFile(5), absoluteFriday);
    EXPECT_EQ(document.filePath(), pathOf(u"days/wednesday.dts"_qs));
    EXPECT_EQ(document.title(), u"Wednesday"_qs);
    EXPECT_EQ(week.shownWeekday(), kWednesday);
    // The files for Sunday, Tuesday and Friday were never written, yet opening the week on
    // Wednesday gives no message about them.
    EXPECT_TRUE(prompter.asked.isEmpty());
}

} // namespace
