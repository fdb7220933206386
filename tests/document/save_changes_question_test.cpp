// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_fixture.h"
#include "message_catalogue.h"

using namespace document_fixture;

namespace {

// One row: the state of the day, the answer to the question and to a possible Save As, and then
// the expected return value, file content and modified flag. The returned answer is not always the
// one given: Yes comes back as Cancel when the save did not succeed.
struct QuestionCase {
    const char* name;
    DayBefore before;
    PromptAnswer answer;
    // Whether Save As, when saving needs it, is given "fresh.dts" or cancelled.
    bool saveAsChosen;
    PromptAnswer expected;
    // What the day's file (start.dts, or fresh.dts for a day without one) holds afterwards.
    const char* fileContent;
    bool modifiedAfter;
};

class SaveChangesQuestion : public DocumentTest,
                            public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(SaveChangesQuestion, YesSavesNoGoesOnCancelStops) {
    const QuestionCase& row = GetParam();
    const QString filePath = prepareDay(row.before);
    prompter.queueAnswer(row.answer);
    // A name is queued only for the row that chooses one; with nothing queued, the row for a day
    // without a file expects Save As to count as cancelled.
    if (row.saveAsChosen)
        dialogs.queueFileName(filePath);

    // An unmodified day answers Yes without asking, so a caller can go on just as after a
    // successful save.
    EXPECT_EQ(commands.askSaveChanges(message(kMsgOpen)), row.expected);

    if (row.before == DayBefore::Unmodified) {
        EXPECT_TRUE(prompter.asked.isEmpty());
    } else {
        ASSERT_FALSE(prompter.asked.isEmpty());
        EXPECT_EQ(prompter.asked[0].title, message(kMsgOpen));
        EXPECT_EQ(prompter.asked[0].text, message(kMsgSaveChangesQuestion));
        EXPECT_EQ(prompter.asked[0].buttons, PromptButtons::YesNoCancel);
    }
    if (row.before == DayBefore::EditedFileDeleted) {
        // The failed save is reported after the question, as the second prompt. value(1) gives an
        // empty string if there is none, so the check fails instead of reading past the list.
        EXPECT_EQ(promptTexts().value(1), fileErrorText(kMsgFileMissing, filePath));
    }
    EXPECT_EQ(contentOf(filePath), QString::fromUtf8(row.fileContent));
    // After No the day is still modified: the question itself drops nothing and leaves that to the
    // command that asked.
    EXPECT_EQ(document.isModified(), row.modifiedAfter);
}

// "<unreadable>" appears where no file may exist afterwards: a deleted start.dts is not created
// anew by the failed save, and fresh.dts is not written when Save As is cancelled.
INSTANTIATE_TEST_SUITE_P(
    Answers, SaveChangesQuestion,
    ::testing::Values(
        QuestionCase{"NothingToSaveAsksNothing", DayBefore::Unmodified, PromptAnswer::Cancel, false,
                     PromptAnswer::Yes, "Day:Work|Lunch", false},
        QuestionCase{"YesSaves", DayBefore::Edited, PromptAnswer::Yes, false, PromptAnswer::Yes,
                     "Edited:Work|Lunch", false},
        QuestionCase{"NoGoesOnWithoutSaving", DayBefore::Edited, PromptAnswer::No, false,
                     PromptAnswer::No, "Day:Work|Lunch", true},
        QuestionCase{"CancelStops", DayBefore::Edited, PromptAnswer::Cancel, false,
                     PromptAnswer::Cancel, "Day:Work|Lunch", true},
        QuestionCase{"YesOnAGoneFileStops", DayBefore::EditedFileDeleted, PromptAnswer::Yes, false,
                     PromptAnswer::Cancel, "<unreadable>", true},
        QuestionCase{"YesWithoutAFileSavesAs", DayBefore::EditedWithoutFile, PromptAnswer::Yes,
                     true, PromptAnswer::Yes, "Fresh:Draft", false},
        QuestionCase{"YesWithSaveAsCancelledStops", DayBefore::EditedWithoutFile, PromptAnswer::Yes,
                     false, PromptAnswer::Cancel, "<unreadable>", true}),
    [](const ::testing::TestParamInfo<QuestionCase>& info) { return info.param.name; });

TEST_F(DocumentTest, QuittingAsksUnderTheExitTitle) {
    document.setTitle(u"Edited"_qs);
    prompter.queueAnswer(PromptAnswer::No);
    // Called without a title, unlike the other tests here, so the default one is used.
    EXPECT_EQ(commands.askSaveChanges(), PromptAnswer::No);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].title, u"Exit"_qs);
}

// Text still being typed in the editor is part of the day asked about.
TEST_F(DocumentTest, TextBeingTypedCountsAsAChange) {
    openStartDay();
    session.begin();
    // Stands in for an editor holding unfinished text: the name reaches the working copy only when
    // the session runs this callback. markChanged(0) reports just the first item.
    session.setPendingEditFlush([this] {
        session.workPlan()->item(0)->setName(u"Typed"_qs);
        session.markChanged(0);
    });
    // Shows that the callback has not run yet, so the change can only come from askSaveChanges.
    ASSERT_FALSE(document.isModified());
    prompter.queueAnswer(PromptAnswer::No);

    EXPECT_EQ(commands.askSaveChanges(message(kMsgOpen)), PromptAnswer::No);

    EXPECT_EQ(promptTexts(), QStringList{message(kMsgSaveChangesQuestion)});
    // The typed text was moved into the day before the question, and No leaves it there unsaved.
    EXPECT_TRUE(document.isModified());
}

} // namespace
