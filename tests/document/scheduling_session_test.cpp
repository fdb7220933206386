// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_fixture.h"

#include <QList>

#include <memory>
#include <utility>
#include <vector>

using namespace document_fixture;

namespace {

// The start day open ("Day": Work, Lunch), signals of the document and session recorded.
class SchedulingSessionTest : public DocumentTest {
protected:
    // The signals are connected after the day is opened, so the counter and both lists start empty
    // and hold only what a test causes.
    void SetUp() override {
        openStartDay();
        QObject::connect(&document, &DayDocument::planEdited, [this] { ++planEdits; });
        QObject::connect(&session, &SchedulingSession::activeChanged,
                         [this](bool active) { activeStates << active; });
        QObject::connect(&session, &SchedulingSession::undoStateChanged,
                         [this](bool canUndo, bool canRedo) {
                             undoStates << UndoState{canUndo, canRedo};
                         });
    }
    // Needs an active session, as there is no working copy outside the mode. The append changes
    // only the plan; markChanged is what tells the session about it.
    void appendToWorkPlan(const QString& name) {
        session.workPlan()->append(makeFrame(name, 18, 0, 1, 0));
        session.markChanged(SchedulingSession::kWholePlan);
    }

    using UndoState = std::pair<bool, bool>;
    // How often the document's plan was edited. Changes to the working copy must not count here;
    // each commit adds one.
    int planEdits = 0;
    QList<bool> activeStates;
    QList<UndoState> undoStates;
};

// Follows one edit from the copy to the document: after begin the two are equal but separate
// objects, the append shows only in the copy, and commit brings it over with a single planEdited.
TEST_F(SchedulingSessionTest, BeginTakesACopyThatEditsLeaveTheDocumentOutOf) {
    session.begin();

    EXPECT_TRUE(session.isActive());
    ASSERT_NE(session.workPlan(), nullptr);
    // Compares addresses, not content: the same object would let every edit straight into the
    // document.
    EXPECT_NE(session.workPlan(), &document.plan());
    EXPECT_EQ(namesOf(*session.workPlan()), u"Work|Lunch"_qs);
    EXPECT_EQ(activeStates, QList<bool>{true});
    // Begin reports the undo state at once, so a listener learns that nothing can be undone or
    // redone without asking for it.
    EXPECT_EQ(undoStates, QList<UndoState>{UndoState(false, false)});
    EXPECT_FALSE(document.isModified());

    appendToWorkPlan(u"Nap"_qs);

    EXPECT_EQ(namesOf(document.plan()), u"Work|Lunch"_qs);
    EXPECT_EQ(planEdits, 0);
    EXPECT_TRUE(session.isDirty());
    // What is shown is the copy, so the day counts as changed before it is committed.
    EXPECT_TRUE(document.isModified());

    session.commit();

    EXPECT_EQ(namesOf(document.plan()), u"Work|Lunch|Nap"_qs);
    EXPECT_EQ(planEdits, 1);
}

// Restore refreshes the copy but keeps the mode running, so the working copy can still be read
// afterwards.
TEST_F(SchedulingSessionTest, RestoreTakesTheDocumentsPlanAgain) {
    QList<bool> modified;
    QObject::connect(&document, &DayDocument::modifiedChanged,
                     [&modified](bool changed) { modified << changed; });
    session.begin();
    appendToWorkPlan(u"Nap"_qs);

    session.restore();

    EXPECT_EQ(namesOf(*session.workPlan()), u"Work|Lunch"_qs);
    EXPECT_FALSE(document.isModified());
    // One change each way: the append turns the day modified, the restore turns it back. A
    // repeated signal with the same value would fail here.
    EXPECT_EQ(modified, (QList<bool>{true, false}));
}

// One thing done while scheduling before the edits are discarded.
struct SessionStep {
    enum Kind { Title, AddItem, Commit };
    Kind kind;
    // Ignored for Commit; the default lets such a step be written with its kind alone.
    const char* text = "";
};

struct DiscardCase {
    const char* name;
    std::vector<SessionStep> steps;
    const char* title;
    const char* planNames;
    // Measured against the file, not the last commit: a committed edit that was never saved still
    // counts as modified after the discard.
    bool modified;
};

class DiscardEdits : public SchedulingSessionTest,
                     public ::testing::WithParamInterface<DiscardCase> {};

// Plays the row's steps, noting the plan's names at each commit, then discards. Title and plan
// must come back to the last commit, or to the opened day if there was none.
TEST_P(DiscardEdits, BringsBackWhatWasLastCommitted) {
    const DiscardCase& row = GetParam();
    session.begin();
    QString committedNames = namesOf(document.plan());
    int commits = 0;
    for (const SessionStep& step : row.steps) {
        switch (step.kind) {
        case SessionStep::Title:
            document.setTitle(QString::fromUtf8(step.text));
            break;
        case SessionStep::AddItem:
            appendToWorkPlan(QString::fromUtf8(step.text));
            break;
        case SessionStep::Commit:
            session.commit();
            committedNames = namesOf(document.plan());
            ++commits;
            break;
        }
        // Runs after every step: only a commit may change the document's plan, so between commits
        // it has to match the names noted last.
        EXPECT_EQ(namesOf(document.plan()), committedNames) << "uncommitted edit reached the day";
    }

    session.discard();

    EXPECT_EQ(session.workPlan(), nullptr);
    EXPECT_EQ(document.title(), QString::fromUtf8(row.title));
    EXPECT_EQ(session.committedTitle(), QString::fromUtf8(row.title));
    EXPECT_FALSE(session.titleEdited());
    EXPECT_EQ(namesOf(document.plan()), QString::fromUtf8(row.planNames));
    EXPECT_EQ(document.isModified(), row.modified);
    // Equal numbers show two things: a commit that changes only the title still gives one
    // planEdited, and discarding gives none.
    EXPECT_EQ(planEdits, commits);
}

// In CommittedTwice the title goes from "Day" to "Trip" and back, so it matches the file again,
// but the committed Nap keeps the day modified. In TitleCommittedThenEditedAgain only "Tour" is
// lost, as "Trip" was committed.
INSTANTIATE_TEST_SUITE_P(
    Steps, DiscardEdits,
    ::testing::Values(
        DiscardCase{"NothingEdited", {}, "Day", "Work|Lunch", false},
        DiscardCase{"TitleEdited", {{SessionStep::Title, "Trip"}}, "Day", "Work|Lunch", false},
        DiscardCase{"ItemAdded", {{SessionStep::AddItem, "Nap"}}, "Day", "Work|Lunch", false},
        DiscardCase{
            "TitleCommittedThenEditedAgain",
            {{SessionStep::Title, "Trip"}, {SessionStep::Commit}, {SessionStep::Title, "Tour"}},
            "Trip",
            "Work|Lunch",
            true},
        DiscardCase{
            "ItemCommittedThenAnotherAdded",
            {{SessionStep::AddItem, "Nap"}, {SessionStep::Commit}, {SessionStep::AddItem, "Tea"}},
            "Day",
            "Work|Lunch|Nap",
            true},
        DiscardCase{"CommittedTwice",
                    {{SessionStep::Title, "Trip"},
                     {SessionStep::AddItem, "Nap"},
                     {SessionStep::Commit},
                     {SessionStep::Title, "Day"},
                     {SessionStep::Commit}},
                    "Day",
                    "Work|Lunch|Nap",
                    true}),
    [](const ::testing::TestParamInfo<DiscardCase>& info) { return info.param.name; });

enum class LogOp { Push, Undo, Redo, End };

struct UndoStateCase {
    const char* name;
    std::vector<LogOp> ops;
    // The last undoStateChanged (can undo, can redo) after each operation.
    std::vector<std::pair<bool, bool>> states;
};

class UndoStateFollowsTheLog : public SchedulingSessionTest,
                               public ::testing::WithParamInterface<UndoStateCase> {};

// Plays the operations on the session's own log and compares the state reported last after each of
// them.
TEST_P(UndoStateFollowsTheLog, AfterEveryChange) {
    const UndoStateCase& row = GetParam();
    // Both lists are read with the same index, so a row with too few states would read past the
    // end.
    ASSERT_EQ(row.ops.size(), row.states.size());
    session.begin();
    const ScheduleFrame frame = makeFrame(u"Nap"_qs, 14, 0, 0, 30);
    for (std::size_t i = 0; i < row.ops.size(); ++i) {
        // Fetched anew in each round, as the log exists only while the mode is active. A row must
        // therefore not push, undo or redo after End.
        EditLog* log = session.editLog();
        EditLogEntry entry;
        switch (row.ops[i]) {
        case LogOp::Push:
            log->push(EditLogEntry::Add, 0, &frame, -1);
            break;
        case LogOp::Undo:
            // Undoing takes two calls: pop takes the newest edit off, and undone hands it back to
            // the log so that it can be redone. With nothing to undo, pop gives false and the log
            // is left alone.
            if (log->pop(entry))
                log->undone(entry);
            break;
        case LogOp::Redo:
            if (log->popRedo(entry))
                log->redone(entry);
            break;
        case LogOp::End:
            session.end();
            break;
        }
        // Only the last report counts, so an operation may signal more than once on its way. An
        // operation without a signal has to leave the earlier state valid.
        EXPECT_EQ(undoStates.last(), row.states[i]) << "after operation " << i;
    }
}

// In each pair the first value is whether undo is possible, the second whether redo is.
constexpr std::pair<bool, bool> kNeither{false, false};
constexpr std::pair<bool, bool> kUndo{true, false};
constexpr std::pair<bool, bool> kRedo{false, true};
constexpr std::pair<bool, bool> kBoth{true, true};

// In OldestEditForgotten six edits are pushed and five kept. Four undos leave one edit, so both
// directions stay possible; the fifth leaves only redo, and the sixth finds nothing and changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Logs, UndoStateFollowsTheLog,
    ::testing::Values(
        UndoStateCase{"EditCanBeUndone", {LogOp::Push}, {kUndo}},
        UndoStateCase{"UndoneCanBeRedone", {LogOp::Push, LogOp::Undo}, {kUndo, kRedo}},
        UndoStateCase{"RedoneCanBeUndoneAgain",
                      {LogOp::Push, LogOp::Undo, LogOp::Redo},
                      {kUndo, kRedo, kUndo}},
        UndoStateCase{
            "HalfWayBoth", {LogOp::Push, LogOp::Push, LogOp::Undo}, {kUndo, kUndo, kBoth}},
        UndoStateCase{"NewEditDropsTheRedo",
                      {LogOp::Push, LogOp::Push, LogOp::Undo, LogOp::Push},
                      {kUndo, kUndo, kBoth, kUndo}},
        // The log holds the five newest edits.
        UndoStateCase{
            "OldestEditForgotten",
            {LogOp::Push, LogOp::Push, LogOp::Push, LogOp::Push, LogOp::Push, LogOp::Push,
             LogOp::Undo, LogOp::Undo, LogOp::Undo, LogOp::Undo, LogOp::Undo, LogOp::Undo},
            {kUndo, kUndo, kUndo, kUndo, kUndo, kUndo, kBoth, kBoth, kBoth, kBoth, kRedo, kRedo}},
        UndoStateCase{"EndingTheModeClearsIt", {LogOp::Push, LogOp::End}, {kUndo, kNeither}}),
    [](const ::testing::TestParamInfo<UndoStateCase>& info) { return info.param.name; });

TEST_F(SchedulingSessionTest, ANewModeStartsWithAnEmptyLog) {
    session.begin();
    const ScheduleFrame frame = makeFrame(u"Nap"_qs, 14, 0, 0, 30);
    // Leaves an edit that could be undone when the mode ends, so a log carried over into the next
    // mode would show.
    session.editLog()->push(EditLogEntry::Add, 0, &frame, -1);
    session.end();
    EXPECT_EQ(session.editLog(), nullptr);
    EXPECT_EQ(session.workPlan(), nullptr);

    session.begin();

    ASSERT_NE(session.editLog(), nullptr);
    EXPECT_FALSE(session.editLog()->canUndo());
    EXPECT_EQ(undoStates.last(), UndoState(false, false));
    EXPECT_EQ(activeStates, (QList<bool>{true, false, true}));
}

TEST_F(SchedulingSessionTest, CommitForSaveWithoutACheckCommits) {
    // Outside the mode there is nothing to commit, and the answer is LeaveWithoutCommit instead of
    // Commit.
    EXPECT_EQ(session.commitForSave(), EditsVerdict::LeaveWithoutCommit);
    session.begin();
    appendToWorkPlan(u"Nap"_qs);

    EXPECT_EQ(session.commitForSave(), EditsVerdict::Commit);

    EXPECT_EQ(namesOf(document.plan()), u"Work|Lunch|Nap"_qs);
    EXPECT_FALSE(session.isDirty());
    // Committing for a save does not end the mode.
    EXPECT_TRUE(session.isActive());
}

// The document must not go on comparing a working copy that is gone.
TEST_F(DocumentTest, SessionDestroyedMidModeLeavesTheDocumentItsOwnPlan) {
    openStartDay();
    QList<bool> modified;
    QObject::connect(&document, &DayDocument::modifiedChanged,
                     [&modified](bool changed) { modified << changed; });
    // A session of its own beside the fixture's, held by pointer so that it can be destroyed in
    // the middle of the test.
    auto mode = std::make_unique<SchedulingSession>(document);
    mode->begin();
    mode->workPlan()->append(makeFrame(u"Nap"_qs, 14, 0, 0, 30));
    mode->markChanged(SchedulingSession::kWholePlan);

    // Destroyed without end or discard, so the destructor alone has to detach the working copy
    // from the document. The day then matches its file again and is reported unmodified once.
    mode.reset();

    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(modified, (QList<bool>{true, false}));
}

} // namespace
