// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_fixture.h"
#include "message_catalogue.h"

#include <string>
#include <tuple>

using namespace document_fixture;

namespace {

// The commands that put another day in place of the one shown.
enum class Replacing { OpenDialog, OpenFile, OpenWeekFile, Weekday, WeekBarOn, WeekBarOff };
// How the day shown stands before: edited, or scheduling with an edit in the working copy.
enum class Edits { Edited, Scheduling };

const char* nameOf(Replacing command) {
    // In the order of Replacing.
    constexpr const char* names[] = {"OpenDialog", "OpenFile",  "OpenWeekFile",
                                     "Weekday",    "WeekBarOn", "WeekBarOff"};
    // The enumerator's value is the index, so a command added to Replacing needs its name at the
    // same position; without one this reads past the array.
    return names[int(command)];
}

// Whatever is neither Yes nor No is named Cancel, so running the suite with Ok beside Cancel would
// give two tests the same name.
const char* nameOf(PromptAnswer answer) {
    return answer == PromptAnswer::Yes ? "Yes" : answer == PromptAnswer::No ? "No" : "Cancel";
}

using ReplaceCase = std::tuple<Replacing, Edits, PromptAnswer>;

// Joins the three parts into one test name, such as WeekBarOnSchedulingNo. Each combination must
// give a different name, since gtest rejects duplicates.
std::string caseName(const ::testing::TestParamInfo<ReplaceCase>& info) {
    const auto [command, edits, answer] = info.param;
    return std::string(nameOf(command)) + (edits == Edits::Edited ? "Edited" : "Scheduling") +
           nameOf(answer);
}

// start.dts ("Day": Work|Lunch), other.dts, a week naming mon.dts on Monday and wed.dts on
// today's Wednesday.
class ReplacingTheDay : public DocumentTest, public ::testing::WithParamInterface<ReplaceCase> {
protected:
    void SetUp() override {
        writeDayFile(pathOf(u"start.dts"_qs), dayOf({"Work", "Lunch"}), u"Day"_qs);
        writeDayFile(pathOf(u"other.dts"_qs), dayOf({"Other"}), u"Other"_qs);
        writeDayFile(pathOf(u"mon.dts"_qs), dayOf({"Monday"}), u"Mon"_qs);
        writeDayFile(pathOf(u"wed.dts"_qs), dayOf({"Wednesday"}), u"Wed"_qs);
        // The position in the list is the weekday, counted from 0 for Sunday: mon.dts stands at 1
        // and wed.dts at 3, which is the fake clock's today. The empty strings leave Sunday and
        // Tuesday without a file.
        writeWeekFile(pathOf(u"week.dtw"_qs),
                      {QString(), pathOf(u"mon.dts"_qs), QString(), pathOf(u"wed.dts"_qs)});
    }
    // Shows the day the command starts from; answers the file the command would show.
    QString showStartAndName(Replacing command) {
        const QString start = pathOf(u"start.dts"_qs);
        const QString weekPath = pathOf(u"week.dtw"_qs);
        switch (command) {
        case Replacing::OpenDialog:
            commands.openFile(start);
            // The name waits in the scripted dialog until run calls openFromDialog.
            dialogs.queueFileName(pathOf(u"other.dts"_qs));
            return pathOf(u"other.dts"_qs);
        case Replacing::OpenFile:
            commands.openFile(start);
            return pathOf(u"other.dts"_qs);
        case Replacing::OpenWeekFile:
            commands.openFile(start);
            return pathOf(u"wed.dts"_qs);
        case Replacing::Weekday:
            // Opening the week shows today's wed.dts, so choosing Monday really changes the day.
            commands.openFile(weekPath);
            return pathOf(u"mon.dts"_qs);
        case Replacing::WeekBarOn:
            commands.openFile(weekPath);
            // The day file is opened after the week, so start.dts is shown and switching the bar
            // on has to lead to wed.dts.
            commands.openFile(start);
            return pathOf(u"wed.dts"_qs);
        case Replacing::WeekBarOff:
            commands.openFile(start);
            // The reverse order of WeekBarOn: the week comes last and shows wed.dts, and switching
            // the bar off has to lead back to start.dts.
            commands.openFile(weekPath);
            return start;
        }
        return QString();
    }
    void run(Replacing command) {
        switch (command) {
        case Replacing::OpenDialog:
            commands.openFromDialog();
            break;
        case Replacing::OpenFile:
            commands.openFile(pathOf(u"other.dts"_qs));
            break;
        case Replacing::OpenWeekFile:
            commands.openFile(pathOf(u"week.dtw"_qs));
            break;
        case Replacing::Weekday:
            // 1 is Monday, the day that names mon.dts.
            commands.openWeekday(1);
            break;
        case Replacing::WeekBarOn:
        case Replacing::WeekBarOff:
            // Both cases make the same call; the order in which showStartAndName opened the files
            // decides whether it turns the bar on or off.
            commands.toggleWeeklyDisplay();
            break;
        }
    }
};

// One question, whichever command asks; Yes saves the edits into the file they belong to,
// No drops them, Cancel keeps the day, its edits and the week as they were.
TEST_P(ReplacingTheDay, AsksOnceAndLosesNothingUnasked) {
    const auto [command, edits, answer] = GetParam();
    const QString target = showStartAndName(command);
    const QString shown = document.filePath();
    // If the target were already shown, the checks below could not tell a replaced day from a kept
    // one.
    ASSERT_NE(shown, target);
    // Read from the file before the edit. For Weekday and WeekBarOff the day shown is wed.dts, so
    // this is "Wed:Wednesday" and not the content of start.dts.
    const QString before = contentOf(shown);
    const QString weekBefore = week.weekFilePath();
    const bool weeklyBefore = week.isWeeklyMode();
    // Drops the title and keeps the item names: "Day:Work|Lunch" gives "Work|Lunch".
    const QString names = before.section(QLatin1Char(':'), 1);
    if (edits == Edits::Edited) {
        document.setTitle(u"Edited"_qs);
    } else {
        session.begin();
        session.workPlan()->append(makeFrame(u"Nap"_qs, 18, 0, 0, 30));
        // The append goes straight to the working copy, so the session has to be told of it;
        // without an edit a different question is asked, as
        // SchedulingWithoutEditsAsksOnlyToEndTheMode shows.
        session.markChanged(SchedulingSession::kWholePlan);
    }
    // Forgets anything prompted while the starting day was opened, so that the list compared below
    // belongs to the command alone.
    prompter.asked.clear();
    prompter.queueAnswer(answer);

    run(command);

    // The whole list is compared, so a second question or an extra message fails the test as
    // surely as a wrong one.
    EXPECT_EQ(promptTexts(),
              QStringList{message(edits == Edits::Edited ? kMsgSaveChangesQuestion
                                                         : kMsgSchedulingEditsWouldBeLost)});
    if (answer == PromptAnswer::Cancel) {
        EXPECT_EQ(document.filePath(), shown);
        // Holds for scheduling too: an edit in the working copy alone already makes the document
        // count as modified.
        EXPECT_TRUE(document.isModified());
        EXPECT_EQ(session.isActive(), edits == Edits::Scheduling);
        EXPECT_EQ(week.weekFilePath(), weekBefore);
        EXPECT_EQ(week.isWeeklyMode(), weeklyBefore);
    } else {
        EXPECT_EQ(document.filePath(), target);
        EXPECT_FALSE(document.isModified());
        EXPECT_FALSE(session.isActive());
        // The target is read again from disk and only the names are compared, which shows that the
        // new day's items, not just its path, have arrived.
        EXPECT_EQ(contentOf(target).section(QLatin1Char(':'), 1), namesOf(document.plan()));
    }
    QString saved = before;
    // Only Yes changes the old file. An edited start.dts becomes "Edited:Work|Lunch", with the new
    // title and the same items; a scheduled one becomes "Day:Work|Lunch|Nap", with the old title
    // and one more item. After No or Cancel it still holds what was read before.
    if (answer == PromptAnswer::Yes)
        saved = edits == Edits::Edited ? u"Edited:"_qs + names : before + u"|Nap"_qs;
    EXPECT_EQ(contentOf(shown), saved);
}

// Six commands, two kinds of edit and three answers give 36 tests, so a new value in one list is
// tried against the whole of the others.
INSTANTIATE_TEST_SUITE_P(
    Commands, ReplacingTheDay,
    ::testing::Combine(
        ::testing::Values(Replacing::OpenDialog, Replacing::OpenFile, Replacing::OpenWeekFile,
                          Replacing::Weekday, Replacing::WeekBarOn, Replacing::WeekBarOff),
        ::testing::Values(Edits::Edited, Edits::Scheduling),
        ::testing::Values(PromptAnswer::Yes, PromptAnswer::No, PromptAnswer::Cancel)),
    caseName);

// Scheduling without an edit has nothing to save: ending the mode is all that is asked.
TEST_F(DocumentTest, SchedulingWithoutEditsAsksOnlyToEndTheMode) {
    openStartDay();
    const QString other = pathOf(u"other.dts"_qs);
    writeDayFile(other, dayOf({"Other"}));
    // The mode is entered but markChanged is not called, which is what separates this case from
    // the Scheduling rows above.
    session.begin();
    prompter.asked.clear();
    prompter.queueAnswer(PromptAnswer::Yes);

    commands.openFile(other);

    EXPECT_EQ(promptTexts(), QStringList{message(kMsgQuitSchedulingAndOpen)});
    EXPECT_FALSE(session.isActive());
    EXPECT_EQ(document.filePath(), other);
}

// One file to open and whether it should be reported as used. The lambdas given for make capture
// nothing, as a plain function pointer requires.
struct ListedCase {
    const char* name;
    const char* fileName;
    // Puts the file at path.
    void (*make)(const QString& path);
    bool listed;
};

class RecentList : public DocumentTest, public ::testing::WithParamInterface<ListedCase> {};

// Only a file that opened goes on the recent list.
TEST_P(RecentList, ListsOnlyFilesThatOpened) {
    const ListedCase& row = GetParam();
    const QString path = pathOf(QString::fromUtf8(row.fileName));
    row.make(path);
    QStringList used;
    // Connected before the file is opened. The lambda is called directly when the signal is
    // emitted, so the list is already filled when openFile returns.
    QObject::connect(&commands, &DayFileCommands::fileUsed,
                     [&used](const QString& file) { used << file; });

    commands.openFile(path);

    EXPECT_EQ(used, row.listed ? QStringList{path} : QStringList());
}

// Each format appears once whole and once damaged. The week without a single day file still counts
// as opened, so it is listed.
INSTANTIATE_TEST_SUITE_P(
    Files, RecentList,
    ::testing::Values(
        ListedCase{"Day", "day.dts",
                   [](const QString& path) { writeDayFile(path, dayOf({"Work"})); }, true},
        ListedCase{
            "DamagedDay", "bad.dts",
            [](const QString& path) { writeBytes(path, QByteArray("_JOSCHEDULER____") + "\x01"); },
            false},
        ListedCase{"Week", "week.dtw", [](const QString& path) { writeWeekFile(path, {}); }, true},
        ListedCase{"DamagedWeek", "bad.dtw",
                   [](const QString& path) {
                       // Starts as a week file does but ends two bytes later, so it is taken for a
                       // week and then fails to be read.
                       writeBytes(path, QByteArray(WeekScheduleFile::Magic) + "\x01\x02");
                   },
                   false}),
    [](const ::testing::TestParamInfo<ListedCase>& info) { return info.param.name; });

// A week whose today cannot be read keeps the day shown and marks no weekday shown.
TEST_F(DocumentTest, AnUnreadableTodayMarksNoWeekdayShown) {
    const QString start = openStartDay();
    const QString broken = pathOf(u"wed.dts"_qs);
    writeBytes(broken, QByteArray("_JOSCHEDULER____") + "\x01");
    const QString weekPath = pathOf(u"week.dtw"_qs);
    writeWeekFile(weekPath, {QString(), QString(), QString(), broken});
    // Marks the very weekday that is about to fail, so the check below proves that the mark was
    // cleared and not merely never set.
    week.setShownWeekday(kWednesday);
    QList<int> unavailable;
    QObject::connect(&commands, &DayFileCommands::weekdayUnavailable,
                     [&unavailable](int weekday) { unavailable << weekday; });

    commands.openFile(weekPath);

    EXPECT_EQ(document.filePath(), start);
    EXPECT_EQ(week.shownWeekday(), WeekContext::kNoWeekday);
    // The signal must come exactly once and carry the weekday whose file could not be read.
    EXPECT_EQ(unavailable, QList<int>{kWednesday});
}

} // namespace
