// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_fixture.h"
#include "message_catalogue.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

using namespace document_fixture;

namespace {

using SaveResult = DayFileCommands::SaveResult;

// The start day edited: one more item than its file holds.
class SaveCommands : public DocumentTest {
protected:
    // The start day is opened first and edited after, so the document holds Work, Lunch and Walk
    // while its file still holds Work and Lunch.
    void SetUp() override {
        startPath = openStartDay();
        document.editPlan([](DayPlan& plan) { plan.append(makeFrame(u"Walk"_qs, 18, 0, 1, 0)); });
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a day
        // that has nothing to save.
        ASSERT_TRUE(document.isModified());
        // Connected only after the day is open, so a path reported by the opening itself cannot
        // end up in the list.
        QObject::connect(&commands, &DayFileCommands::fileUsed,
                         [this](const QString& path) { used << path; });
        // Drops whatever was asked while setting up, so that the tests can count prompts from zero
        // and read the first one by index.
        prompter.asked.clear();
    }

    QString startPath;
    // The paths reported by fileUsed since SetUp: a successful Save As adds exactly one, a plain
    // Save none.
    QStringList used;
};

// One Save As from dialog to disk. The chosen and the written name differ when the extension is
// added: "copy" becomes "copy.dts". With targetExists set, the written name is also where the old
// file is put beforehand, which is why the refused row fills it although the save leaves that file
// alone.
struct SaveAsCase {
    const char* name;
    // What the dialog answers, inside the scratch folder; empty: cancelled.
    const char* chosen;
    // A file already under the name the day is written to.
    bool targetExists;
    // The answer to "replace it?", asked only when the target exists.
    PromptAnswer replaceAnswer;
    SaveResult result;
    // The file written, inside the scratch folder; empty: none.
    const char* written;
};

class SaveAsOutcome : public SaveCommands, public ::testing::WithParamInterface<SaveAsCase> {};

// Each row prepares the disk and the answers, saves once, and then checks either that the day has
// moved to the new file or that day, week and disk are as before.
TEST_P(SaveAsOutcome, WritesOnlyWhenSavedAndKeepsTheDayOtherwise) {
    const SaveAsCase& row = GetParam();
    const QString written = QString::fromUtf8(row.written);
    if (row.targetExists) {
        // The old file is put under the final name, not the chosen one, so choosing "copy" has to
        // run into "copy.dts". Its content reads "Old:Old", which cannot be mistaken for the day
        // being saved.
        writeDayFile(pathOf(written), dayOf({"Old"}), u"Old"_qs);
        prompter.queueAnswer(row.replaceAnswer);
    }
    // With no name queued the dialog counts as cancelled, so an empty name must not be passed on
    // as a path.
    if (*row.chosen != '\0')
        dialogs.queueFileName(pathOf(QString::fromUtf8(row.chosen)));
    // Taken after the old file is in place and before the save, so a difference later can only
    // come from the save.
    const QStringList before = folderListing();
    const QString startContent = contentOf(startPath);

    EXPECT_EQ(commands.saveAs(), row.result);

    // Fatal, because the next line reads the first request. The count also shows that a refused
    // replacement does not bring the dialog up a second time.
    ASSERT_EQ(dialogs.requests.size(), 1);
    EXPECT_TRUE(dialogs.requests[0].save);
    // Holds for every row: even a successful Save As leaves the file the day came from without the
    // added Walk.
    EXPECT_EQ(contentOf(startPath), startContent);
    if (row.targetExists) {
        ASSERT_FALSE(prompter.asked.isEmpty());
        EXPECT_TRUE(prompter.asked[0].text.contains(message(kMsgReplaceQuestion)));
    }
    // After a successful save the document, the week and the reported path all have to name the
    // file really written, extension included: for "copy" that is "copy.dts" in all three.
    if (row.result == SaveResult::Saved) {
        const QString path = pathOf(written);
        EXPECT_EQ(contentOf(path), u"Day:Work|Lunch|Walk"_qs);
        EXPECT_EQ(document.filePath(), path);
        EXPECT_FALSE(document.isModified());
        EXPECT_EQ(used, QStringList{path});
        EXPECT_EQ(week.dayFilePath(), path);
        // Keeps the saved rows out of the checks below, which expect the day to still belong to
        // its start file.
        return;
    }
    EXPECT_EQ(document.filePath(), startPath);
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(used.isEmpty());
    EXPECT_EQ(week.dayFilePath(), startPath);
    // When a file was already there, its content has to be compared, as its name would be listed
    // either way. In the other rows the listing shows that no file was left behind.
    if (row.targetExists)
        EXPECT_EQ(contentOf(pathOf(written)), u"Old:Old"_qs);
    else
        EXPECT_EQ(folderListing(), before);
}

// Only the cancelled dialog gives Cancelled; refusing the replacement counts as Failed. The answer
// in rows without an existing target is never queued and has no effect.
INSTANTIATE_TEST_SUITE_P(
    Choices, SaveAsOutcome,
    ::testing::Values(
        SaveAsCase{"DialogCancelled", "", false, PromptAnswer::Ok, SaveResult::Cancelled, ""},
        SaveAsCase{"MissingFolder", "no-such-folder/day.dts", false, PromptAnswer::Ok,
                   SaveResult::Failed, ""},
        SaveAsCase{"NameWithoutExtension", "copy", false, PromptAnswer::Ok, SaveResult::Saved,
                   "copy.dts"},
        SaveAsCase{"NameWithItsOwnExtension", "copy.day", false, PromptAnswer::Ok,
                   SaveResult::Saved, "copy.day"},
        // The extension is added before the replace question, so it asks about that file.
        SaveAsCase{"ExtensionAddedOntoAnExistingFile", "copy", true, PromptAnswer::Ok,
                   SaveResult::Saved, "copy.dts"},
        SaveAsCase{"ReplaceRefused", "copy.dts", true, PromptAnswer::Cancel, SaveResult::Failed,
                   "copy.dts"}),
    [](const ::testing::TestParamInfo<SaveAsCase>& info) { return info.param.name; });

// The MissingFolder row above checks the result and the unchanged state; this test checks what the
// user is told: a single error that names the folder.
TEST_F(SaveCommands, FailedWriteIsToldThroughThePrompter) {
    dialogs.queueFileName(pathOf(u"no-such-folder/day.dts"_qs));
    ASSERT_EQ(commands.saveAs(), SaveResult::Failed);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].icon, PromptIcon::Error);
    EXPECT_TRUE(prompter.asked[0].text.contains(u"no-such-folder"_qs))
        << prompter.asked[0].text.toStdString();
}

// Save to the file in use, as it is on disk when Save is chosen.
struct SaveCase {
    const char* name;
    // Changes the file on disk between opening and saving. A row that needs no change passes a
    // lambda that does nothing, since calling an empty std::function would throw.
    std::function<void(const QString& path)> beforeSave;
    SaveResult result;
    // The message told, with the path; 0: nothing asked or told.
    int told;
};

class SaveOutcome : public SaveCommands, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveOutcome, WritesTheFileInUseOrTellsWhyNot) {
    const SaveCase& row = GetParam();
    row.beforeSave(startPath);
    // Read after beforeSave has run, so it is the state the save finds. In the FileThere row that
    // is "Day:Work|Lunch", which the backup must hold afterwards.
    const QString contentBefore = contentOf(startPath);

    EXPECT_EQ(commands.save(), row.result);

    // The document has a file, so Save must neither open the dialog nor report a newly used path,
    // whatever the outcome.
    EXPECT_TRUE(dialogs.requests.isEmpty());
    EXPECT_EQ(document.filePath(), startPath);
    EXPECT_TRUE(used.isEmpty());
    // The whole list is compared, so a second prompt fails the test just as a wrong or missing one
    // does.
    EXPECT_EQ(promptTexts(),
              row.told == 0 ? QStringList() : QStringList{fileErrorText(row.told, startPath)});
    if (row.result == SaveResult::Saved) {
        // The new content goes to the file and the previous content to the backup: with Walk
        // added, the file reads "Day:Work|Lunch|Walk" and the backup "Day:Work|Lunch".
        EXPECT_EQ(contentOf(startPath), u"Day:Work|Lunch|Walk"_qs);
        EXPECT_EQ(contentOf(FileHandler::backupPathOf(startPath)), contentBefore);
        EXPECT_FALSE(document.isModified());
    } else {
        // A failed save leaves the disk as it was found and the day modified, so the edit can
        // still be saved elsewhere.
        EXPECT_EQ(contentOf(startPath), contentBefore);
        EXPECT_TRUE(document.isModified());
    }
}

INSTANTIATE_TEST_SUITE_P(
    FileStates, SaveOutcome,
    ::testing::Values(SaveCase{"FileThere", [](const QString&) {}, SaveResult::Saved, 0},
                      SaveCase{"FileDeleted", [](const QString& path) { QFile::remove(path); },
                               SaveResult::Failed, kMsgFileMissing},
                      SaveCase{"FileReadOnly",
                               [](const QString& path) {
                                   QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
                               },
                               SaveResult::Failed, kMsgReadOnly},
                      // Neither missing nor read-only, yet the write itself fails.
                      SaveCase{"FileReplacedByAFolder",
                               [](const QString& path) {
                                   // The file has to go first, as a folder cannot be made under a
                                   // name that is taken.
                                   QFile::remove(path);
                                   QDir().mkdir(path);
                               },
                               SaveResult::Failed, kMsgNotRegularFile}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

// Looks for the file on disk directly instead of comparing content, so that even an empty file
// made by the failed save would be noticed.
TEST_F(SaveCommands, DeletedFileIsNotWrittenAgain) {
    QFile::remove(startPath);
    ASSERT_EQ(commands.save(), SaveResult::Failed);
    EXPECT_FALSE(QFileInfo::exists(startPath));
}

// Built on DocumentTest, where no day has been opened, so the document has no path and Save has to
// ask for one. The item names are taken from the document, as the test sets only the title.
TEST_F(DocumentTest, SaveWithoutAFileGoesToSaveAs) {
    document.setTitle(u"Fresh"_qs);
    dialogs.queueFileName(pathOf(u"fresh"_qs));

    EXPECT_EQ(commands.save(), SaveResult::Saved);

    ASSERT_EQ(dialogs.requests.size(), 1);
    EXPECT_TRUE(dialogs.requests[0].save);
    EXPECT_EQ(dialogs.requests[0].title, message(kMsgSaveAs));
    EXPECT_EQ(document.filePath(), pathOf(u"fresh.dts"_qs));
    EXPECT_EQ(contentOf(pathOf(u"fresh.dts"_qs)), u"Fresh:"_qs + namesOf(document.plan()));
    EXPECT_FALSE(document.isModified());
}

// No file name is queued, so the dialog is cancelled, and Save must pass that on as Cancelled
// rather than Failed. The title stays an unsaved change.
TEST_F(DocumentTest, SaveWithoutAFileAndTheDialogCancelledIsCancelled) {
    document.setTitle(u"Fresh"_qs);
    EXPECT_EQ(commands.save(), SaveResult::Cancelled);
    EXPECT_TRUE(document.filePath().isEmpty());
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(folderListing().isEmpty());
}

// Saving while scheduling: the editor's check of the working copy decides.
enum class SaveCommand { Save, SaveAs };

struct SchedulingSaveCase {
    const char* name;
    SaveCommand command;
    EditsVerdict verdict;
};

class SaveWhileScheduling : public DocumentTest,
                            public ::testing::WithParamInterface<SchedulingSaveCase> {};

// The check answers with the row's verdict, and that alone decides whether the working copy
// reaches the document and the file. Save and Save As have to behave alike.
TEST_P(SaveWhileScheduling, CommitsOnlyAWorkingCopyThatChecksOut) {
    const SchedulingSaveCase& row = GetParam();
    const QString startPath = openStartDay();
    session.begin();
    session.workPlan()->append(makeFrame(u"Nap"_qs, 14, 0, 0, 30));
    session.markChanged(SchedulingSession::kWholePlan);
    // The title is set on the document itself, not in the working copy, so leaving without a
    // commit has to put back "Day" as well as drop the Nap.
    document.setTitle(u"Edited"_qs);
    int checks = 0;
    session.setCommitCheck([&checks, &row] {
        ++checks;
        return row.verdict;
    });
    const QString copyPath = pathOf(u"copy.dts"_qs);

    // No row expects Cancelled, so the starting value cannot pass for a real result.
    SaveResult result = SaveResult::Cancelled;
    if (row.command == SaveCommand::Save) {
        result = commands.save();
    } else {
        dialogs.queueFileName(copyPath);
        result = commands.saveAs();
    }

    // One save asks for one check, even when Save As goes through the dialog too.
    EXPECT_EQ(checks, 1);
    if (row.verdict == EditsVerdict::Commit) {
        const QString target = row.command == SaveCommand::Save ? startPath : copyPath;
        EXPECT_EQ(result, SaveResult::Saved);
        EXPECT_EQ(contentOf(target), u"Edited:Work|Lunch|Nap"_qs);
        EXPECT_EQ(namesOf(document.plan()), u"Work|Lunch|Nap"_qs);
        EXPECT_EQ(document.filePath(), target);
        // Saving commits the edits but does not end the mode: the session stays active with
        // nothing left uncommitted.
        EXPECT_TRUE(session.isActive());
        EXPECT_FALSE(session.isDirty());
        EXPECT_FALSE(document.isModified());
        return;
    }
    // Neither of the other answers commits or writes anything.
    EXPECT_EQ(result, SaveResult::Failed);
    EXPECT_EQ(contentOf(startPath), u"Day:Work|Lunch"_qs);
    EXPECT_FALSE(QFileInfo::exists(copyPath));
    EXPECT_EQ(namesOf(document.plan()), u"Work|Lunch"_qs);
    EXPECT_EQ(document.filePath(), startPath);
    if (row.verdict == EditsVerdict::KeepEditing) {
        ASSERT_TRUE(session.isActive());
        // Fatal, because the next line dereferences the working copy.
        ASSERT_NE(session.workPlan(), nullptr);
        EXPECT_EQ(namesOf(*session.workPlan()), u"Work|Lunch|Nap"_qs);
        EXPECT_EQ(document.title(), u"Edited"_qs);
        EXPECT_TRUE(document.isModified());
    } else {
        // The edits are dropped and the mode ends.
        EXPECT_FALSE(session.isActive());
        EXPECT_EQ(session.workPlan(), nullptr);
        EXPECT_EQ(document.title(), u"Day"_qs);
        EXPECT_FALSE(document.isModified());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, SaveWhileScheduling,
    ::testing::Values(
        SchedulingSaveCase{"SaveCommitted", SaveCommand::Save, EditsVerdict::Commit},
        SchedulingSaveCase{"SaveKeepEditing", SaveCommand::Save, EditsVerdict::KeepEditing},
        SchedulingSaveCase{"SaveLeaveWithoutCommit", SaveCommand::Save,
                           EditsVerdict::LeaveWithoutCommit},
        SchedulingSaveCase{"SaveAsCommitted", SaveCommand::SaveAs, EditsVerdict::Commit},
        SchedulingSaveCase{"SaveAsKeepEditing", SaveCommand::SaveAs, EditsVerdict::KeepEditing},
        SchedulingSaveCase{"SaveAsLeaveWithoutCommit", SaveCommand::SaveAs,
                           EditsVerdict::LeaveWithoutCommit}),
    [](const ::testing::TestParamInfo<SchedulingSaveCase>& info) { return info.param.name; });

// A file that cannot take the day is told before the working copy is checked or committed.
class UnwritableWhileScheduling : public DocumentTest, public ::testing::WithParamInterface<int> {};

// The check would answer Commit, so a count of zero proves that the save stopped at the file's
// problem, before the working copy was looked at.
TEST_P(UnwritableWhileScheduling, IsToldBeforeTheWorkingCopyIsChecked) {
    const int problem = GetParam();
    const QString startPath = openStartDay();
    session.begin();
    session.workPlan()->append(makeFrame(u"Nap"_qs, 14, 0, 0, 30));
    session.markChanged(SchedulingSession::kWholePlan);
    int checks = 0;
    session.setCommitCheck([&checks] {
        ++checks;
        return EditsVerdict::Commit;
    });
    if (problem == kMsgFileMissing)
        QFile::remove(startPath);
    else
        QFile::setPermissions(startPath, QFile::ReadOwner | QFile::ReadGroup);
    prompter.asked.clear();

    EXPECT_EQ(commands.save(), SaveResult::Failed);

    EXPECT_EQ(checks, 0);
    EXPECT_EQ(namesOf(document.plan()), u"Work|Lunch"_qs);
    // The Nap is still in the working copy and not in the document, so nothing is lost and
    // scheduling can go on once the file's problem is solved.
    EXPECT_EQ(namesOf(*session.workPlan()), u"Work|Lunch|Nap"_qs);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].title, message(kMsgErrorTitle));
    EXPECT_EQ(prompter.asked[0].text, fileErrorText(problem, startPath));
}

INSTANTIATE_TEST_SUITE_P(Problems, UnwritableWhileScheduling,
                         ::testing::Values(int(kMsgFileMissing), int(kMsgReadOnly)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The parameter is a bare message number, so the test names are
                             // chosen here to keep the two cases readable in the results.
                             return info.param == kMsgFileMissing ? "FileDeleted" : "FileReadOnly";
                         });

} // namespace
