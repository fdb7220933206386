// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_file_watcher.h"
#include "document_fixture.h"
#include "message_catalogue.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

using namespace document_fixture;

namespace {

// Runs the event loop until done() holds, for five seconds at most.
template <typename Done> bool waitUntil(Done done) {
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

// Another program writing a file as an editor does: a new file renamed over the old one.
void replaceByRename(const QString& path, const DayPlan& plan, const QString& title) {
    const QString written = path + u".new"_qs;
    writeDayFile(written, plan, title);
    QFile::remove(path);
    ASSERT_TRUE(QFile::rename(written, path));
}

class Watcher : public DocumentTest {
protected:
    Watcher() {
        QObject::connect(&watcher, &DayFileWatcher::fileChangedOnDisk,
                         [this](const QString& path) { told << path; });
    }
    DayFileWatcher watcher;
    QStringList told;
};

// What the program itself wrote, and a write of the same bytes, are no news; every change
// by another program is told once, also after the file was replaced by a rename.
TEST_F(Watcher, TellsEachChangeByAnotherProgramOnce) {
    const QString day = pathOf(u"day.dts"_qs);
    const QString other = pathOf(u"other.dts"_qs);
    writeDayFile(day, dayOf({"Work"}));
    writeDayFile(other, dayOf({"Other"}));
    watcher.watch(day);
    watcher.watch(other);

    // The same bytes again, then a real change to the other file: only that one is told.
    QFile same(day);
    ASSERT_TRUE(same.open(QIODevice::ReadOnly));
    const QByteArray bytes = same.readAll();
    same.close();
    writeBytes(day, bytes);
    writeDayFile(other, dayOf({"Changed"}));
    ASSERT_TRUE(waitUntil([this] { return !told.isEmpty(); }));
    EXPECT_EQ(told, QStringList{other});
    EXPECT_FALSE(watcher.changedOnDisk(day));
    EXPECT_TRUE(watcher.changedOnDisk(other));

    told.clear();
    replaceByRename(day, dayOf({"Renamed"}), u"By another"_qs);
    ASSERT_TRUE(waitUntil([this, &day] { return told.contains(day); }));
    EXPECT_TRUE(watcher.changedOnDisk(day));

    // Taken again (as after a save): still watched under its name, after the rename.
    watcher.watch(day);
    EXPECT_FALSE(watcher.changedOnDisk(day));
    told.clear();
    writeDayFile(day, dayOf({"Again"}));
    ASSERT_TRUE(waitUntil([this, &day] { return told.contains(day); }));
    EXPECT_EQ(told.count(day), 1);

    watcher.forget(day);
    EXPECT_FALSE(watcher.changedOnDisk(day));
}

struct OverwriteCase {
    const char* name;
    PromptAnswer answer;
    DayFileCommands::SaveResult result;
    // What start.dts and saved-as.dts hold afterwards.
    const char* startContent;
    const char* savedAsContent;
    bool modifiedAfter;
};

class SaveOverAChangedFile : public DocumentTest,
                             public ::testing::WithParamInterface<OverwriteCase> {};

// The other program's version is written over only when the user says so.
TEST_P(SaveOverAChangedFile, AsksOverwriteSaveAsOrCancel) {
    const OverwriteCase& row = GetParam();
    const QString start = openStartDay();
    const QString savedAs = pathOf(u"saved-as.dts"_qs);
    document.setTitle(u"Edited"_qs);
    writeDayFile(start, dayOf({"Theirs"}), u"Other program"_qs);
    prompter.asked.clear();
    prompter.queueAnswer(row.answer);
    dialogs.queueFileName(savedAs);

    EXPECT_EQ(commands.save(), row.result);

    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked[0].text, message(kMsgChangedOnDiskOverwrite));
    EXPECT_EQ(prompter.asked[0].buttons, PromptButtons::YesNoCancel);
    EXPECT_EQ(contentOf(start), QString::fromUtf8(row.startContent));
    EXPECT_EQ(contentOf(savedAs), QString::fromUtf8(row.savedAsContent));
    EXPECT_EQ(document.isModified(), row.modifiedAfter);
    // Once written, the file is the program's own again: the next save asks nothing.
    if (!row.modifiedAfter) {
        document.setTitle(u"Again"_qs);
        prompter.asked.clear();
        EXPECT_EQ(commands.save(), DayFileCommands::SaveResult::Saved);
        EXPECT_TRUE(prompter.asked.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SaveOverAChangedFile,
    ::testing::Values(OverwriteCase{"Overwrite", PromptAnswer::Yes,
                                    DayFileCommands::SaveResult::Saved, "Edited:Work|Lunch",
                                    "<unreadable>", false},
                      OverwriteCase{"SaveAs", PromptAnswer::No, DayFileCommands::SaveResult::Saved,
                                    "Other program:Theirs", "Edited:Work|Lunch", false},
                      OverwriteCase{"Cancel", PromptAnswer::Cancel,
                                    DayFileCommands::SaveResult::Cancelled, "Other program:Theirs",
                                    "<unreadable>", true}),
    [](const ::testing::TestParamInfo<OverwriteCase>& info) { return info.param.name; });

// An unedited day changed by another program offers to be read again.
TEST_F(DocumentTest, AnUneditedDayOffersToBeReadAgain) {
    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        const QString start = openStartDay();
        prompter.asked.clear();
        prompter.queueAnswer(answer);

        writeDayFile(start, dayOf({"Theirs"}), u"Other program"_qs);

        ASSERT_TRUE(waitUntil([this] { return !prompter.asked.isEmpty(); }));
        EXPECT_EQ(promptTexts(), QStringList{message(kMsgChangedOnDiskReload)});
        EXPECT_EQ(namesOf(document.plan()),
                  answer == PromptAnswer::Yes ? u"Theirs"_qs : u"Work|Lunch"_qs);
        EXPECT_FALSE(document.isModified());
    }
}

// An edited day is not asked about when the file changes (the week file is read again
// meanwhile); the save says so.
TEST_F(DocumentTest, AnEditedDayIsToldAtSaveTime) {
    const QString wed = pathOf(u"wed.dts"_qs);
    writeDayFile(wed, dayOf({"Wednesday"}), u"Wed"_qs);
    const QString weekPath = pathOf(u"week.dtw"_qs);
    writeWeekFile(weekPath, {QString(), QString(), QString(), wed});
    commands.openFile(weekPath);
    ASSERT_EQ(document.filePath(), wed);
    document.setTitle(u"Edited"_qs);
    prompter.asked.clear();
    bool weekReadAgain = false;
    QObject::connect(&week, &WeekContext::weekOpened, [&weekReadAgain] { weekReadAgain = true; });

    writeDayFile(wed, dayOf({"Theirs"}));
    writeWeekFile(weekPath, {pathOf(u"sunday.dts"_qs), QString(), QString(), wed});
    ASSERT_TRUE(waitUntil([&weekReadAgain] { return weekReadAgain; }));

    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(week.schedule().dayFile(0), pathOf(u"sunday.dts"_qs));
    EXPECT_TRUE(document.isModified());
    prompter.queueAnswer(PromptAnswer::Cancel);
    EXPECT_EQ(commands.save(), DayFileCommands::SaveResult::Cancelled);
    EXPECT_EQ(promptTexts(), QStringList{message(kMsgChangedOnDiskOverwrite)});
}

} // namespace
