// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_fixture.h"
#include "free_frame.h"
#include "message_catalogue.h"

using namespace document_fixture;

namespace {

// One row of the table: prepareDay brings the day into the before state, newDay meets the queued
// answer, and the remaining fields say what was asked, what is shown and what start.dts holds. An
// answer is queued even where no question is expected.
struct NewDayCase {
    const char* name;
    DayBefore before;
    PromptAnswer answer;
    // The message asked first; 0: nothing asked.
    int question;
    // The item names shown afterwards; null: the blank day.
    const char* shown;
    // What start.dts holds afterwards.
    const char* fileContent;
};

class NewDay : public DocumentTest, public ::testing::WithParamInterface<NewDayCase> {};

TEST_P(NewDay, ReplacesTheDayOnlyWhenNothingIsLost) {
    const NewDayCase& row = GetParam();
    const QString startPath = prepareDay(row.before);
    // Marked before the command so that the outcomes differ: a blank day must clear the weekday, a
    // day that stays must keep it.
    week.setShownWeekday(kWednesday);
    prompter.queueAnswer(row.answer);

    commands.newDay();

    if (row.question == 0) {
        EXPECT_TRUE(prompter.asked.isEmpty());
    } else {
        // Stops the test before asked[0] is read from an empty list. Only the first prompt is
        // compared, so a message about a failed save may follow it.
        ASSERT_FALSE(prompter.asked.isEmpty());
        EXPECT_EQ(prompter.asked[0].title, message(kMsgNewTitle));
        EXPECT_EQ(prompter.asked[0].text, message(row.question));
    }
    EXPECT_EQ(contentOf(startPath), QString::fromUtf8(row.fileContent));
    // While scheduling, the working copy is the day shown; without one, the document's own plan
    // is.
    const QString shownNames =
        namesOf(session.workPlan() != nullptr ? *session.workPlan() : document.plan());
    if (row.shown == nullptr) {
        EXPECT_EQ(shownNames, freeFrameName());
        // With scheduling accepted, title and path are cleared at once although the document's
        // plan still holds Work|Lunch.
        EXPECT_EQ(document.title(), QString());
        EXPECT_EQ(document.filePath(), QString());
        EXPECT_FALSE(document.isModified());
        EXPECT_EQ(week.shownWeekday(), WeekContext::kNoWeekday);
    } else {
        EXPECT_EQ(shownNames, QString::fromUtf8(row.shown));
        EXPECT_EQ(document.filePath(), startPath);
        EXPECT_EQ(week.shownWeekday(), kWednesday);
    }
    if (row.before == DayBefore::Scheduling) {
        // The day behind the working copy waits for a commit.
        EXPECT_TRUE(session.isActive());
        EXPECT_EQ(namesOf(document.plan()), u"Work|Lunch"_qs);
    }
}

// The title in the last column tells whether a save took place: answering Yes turns
// "Day:Work|Lunch" into "Edited:Work|Lunch". The lambda supplies the test names, which gtest needs
// to be unique.
INSTANTIATE_TEST_SUITE_P(
    Days, NewDay,
    ::testing::Values(NewDayCase{"UnmodifiedAsksNothing", DayBefore::Unmodified,
                                 PromptAnswer::Cancel, 0, nullptr, "Day:Work|Lunch"},
                      NewDayCase{"EditedCancelled", DayBefore::Edited, PromptAnswer::Cancel,
                                 kMsgSaveChangesQuestion, "Work|Lunch", "Day:Work|Lunch"},
                      NewDayCase{"EditedNotSaved", DayBefore::Edited, PromptAnswer::No,
                                 kMsgSaveChangesQuestion, nullptr, "Day:Work|Lunch"},
                      NewDayCase{"EditedSaved", DayBefore::Edited, PromptAnswer::Yes,
                                 kMsgSaveChangesQuestion, nullptr, "Edited:Work|Lunch"},
                      NewDayCase{"EditedSaveFailed", DayBefore::EditedFileDeleted,
                                 PromptAnswer::Yes, kMsgSaveChangesQuestion, "Work|Lunch",
                                 "<unreadable>"},
                      NewDayCase{"SchedulingRefused", DayBefore::Scheduling, PromptAnswer::No,
                                 kMsgCancelAndNewQuestion, "Work|Lunch|Nap", "Day:Work|Lunch"},
                      NewDayCase{"SchedulingAccepted", DayBefore::Scheduling, PromptAnswer::Yes,
                                 kMsgCancelAndNewQuestion, nullptr, "Day:Work|Lunch"}),
    [](const ::testing::TestParamInfo<NewDayCase>& info) { return info.param.name; });

} // namespace
