// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy: written soon after every change of the day, gone once nothing is
// unsaved, and offered to the next run with what it held.

#include "day_recovery.h"
#include "document_fixture.h"
#include "recovery_offer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <functional>

using namespace document_fixture;

namespace {

// Checks that unsaved edits reach a recovery copy on disk, that the copy goes once they are
// settled, and that a later run can find and restore it. The tests edit the fixture's document
// while recovery writes into a state folder; a NextRun working on the same folder plays the
// program started again. Copies are written either by writeNow() or, after start(), by a delayed
// write that needs the event loop, which within() keeps running. Several tests therefore wait
// after a copy has gone, to show that no pending write brings it back.
class DayRecoveryTest : public DocumentTest {
protected:
    DayRecoveryTest() {
        // A process can have only one QCoreApplication, so one is made only if the test program
        // has none. Being static, it then serves all later tests too.
        if (QCoreApplication::instance() == nullptr)
            static QCoreApplication app(argc, argv);
    }

    // Runs the event loop until `done`, at most `milliseconds`; answers `done` then.
    static bool within(int milliseconds, const std::function<bool()>& done) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Asks once more after the time is up. Tests also use this to show that something does not
        // happen, and then the full time is spent waiting.
        return done();
    }
    bool copyWritten() const { return QFileInfo::exists(recovery.copyPath()); }
    QString folder() const { return pathOf(QStringLiteral("state/tidemark")); }
    // The program's next run: a day, session, file commands and recovery of its own, on a
    // clock an hour after the fixture's start (so it is another run).
    struct NextRun {
        // Week, prompter and dialogs are the fixture's, so answers queued there also reach this
        // run. Members are initialised in the order of their declaration, which puts clock,
        // document and session ahead of the commands and recovery built from them.
        explicit NextRun(DayRecoveryTest& t)
            : commands(document, t.week, session, t.prompter, t.dialogs, clock),
              recovery(document, session, clock, t.folder()) {}
        // The two runs need different copy paths: the restore test expects the old copy gone and
        // this run's own one present.
        FakeClock clock{QDateTime(QDate(2026, 12, 16), QTime(10, 0))};
        DayDocument document;
        SchedulingSession session{document};
        DayFileCommands commands;
        DayRecovery recovery;
    };
    std::optional<DayRecovery::LeftCopy> nextRunFinds() {
        // The run is a temporary that ends with this statement; what it found is returned by
        // value.
        return NextRun(*this).recovery.leftCopy();
    }

    // QCoreApplication takes argc by reference and needs argc and argv for as long as it lives, so
    // they can't belong to a single test object.
    static inline int argc = 1;
    static inline char name[] = "day_recovery_test";
    static inline char* argv[] = {name, nullptr};
    DayRecovery recovery{document, session, clock, folder()};
};

TEST_F(DayRecoveryTest, EveryKindOfEditIsCopiedWithinASecond) {
    struct Case {
        const char* what;
        std::function<void(DayDocument&, SchedulingSession&)> edit;
        const char* names;
        const char* title;
    };
    const Case cases[] = {
        {"title", [](DayDocument& d, SchedulingSession&) { d.setTitle(QStringLiteral("Edited")); },
         "Work|Lunch", "Edited"},
        {"plan",
         [](DayDocument& d, SchedulingSession&) {
             d.editPlan([](DayPlan& plan) { plan.removeAt(0); });
         },
         "Lunch", "Day"},
        {"working copy",
         [](DayDocument&, SchedulingSession& s) {
             s.begin();
             s.workPlan()->append(makeFrame(QStringLiteral("Nap"), 14, 0, 0, 30));
             // The append goes directly into the session's plan, so the session has to be told of
             // it before anyone can react.
             s.markChanged(SchedulingSession::kWholePlan);
         },
         "Work|Lunch|Nap", "Day"},
    };
    const QString path = openStartDay();
    recovery.start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        document.replace(dayOf({"Work", "Lunch"}), QStringLiteral("Day"), path);
        // The copy from the previous case must be gone at once, or the wait below would succeed on
        // that old file.
        ASSERT_FALSE(copyWritten());
        // Set before the edit, since the copy must carry the time of the edit.
        clock.setTime(QTime(10, 42));
        c.edit(document, session);
        QElapsedTimer took;
        took.start();
        ASSERT_TRUE(within(1000, [this] { return copyWritten(); }));
        EXPECT_LT(took.elapsed(), 1000);
        const auto left = nextRunFinds();
        ASSERT_TRUE(left.has_value());
        EXPECT_EQ(left->dayPath, path);
        EXPECT_EQ(left->lastEdited, QDateTime(QDate(2026, 12, 16), QTime(10, 42)));
        EXPECT_EQ(namesOf(left->plan), QString::fromUtf8(c.names));
        EXPECT_EQ(left->title, QString::fromUtf8(c.title));
        if (session.isActive()) {
            // Only the working copy case leaves a session open; its edits are dropped before it
            // ends.
            session.discard();
            session.end();
        }
    }
}

TEST_F(DayRecoveryTest, TheCopyGoesOnceNothingIsUnsaved) {
    struct Case {
        const char* what;
        std::function<void()> settle;
    };
    // Saved last: the file keeps the title "Day" until then.
    const Case cases[] = {
        {"edit undone", [this] { document.setTitle(QStringLiteral("Day")); }},
        {"edits dropped for another day",
         [this] {
             // Queued first because newDay() asks about the unsaved edits, and No drops them.
             prompter.queueAnswer(PromptAnswer::No);
             commands.newDay();
         }},
        {"saved", [this] { EXPECT_EQ(commands.save(), DayFileCommands::SaveResult::Saved); }},
    };
    const QString path = openStartDay();
    recovery.start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        commands.openFile(path);
        document.setTitle(QStringLiteral("Edited"));
        recovery.writeNow();
        ASSERT_TRUE(copyWritten());
        c.settle();
        // The event loop has not run since the edits were settled, so the copy must be removed
        // directly, not by a later event.
        EXPECT_FALSE(copyWritten());
        EXPECT_FALSE(nextRunFinds().has_value());
        // Waits twice the write delay, long enough for a write still pending from the edit to show
        // itself.
        EXPECT_FALSE(within(DayRecovery::kDelayMs * 2, [this] { return copyWritten(); }));
    }
}

TEST_F(DayRecoveryTest, EditsDroppedAtExitTakeTheCopyAlongAndNoPendingWriteBringsItBack) {
    openStartDay();
    recovery.start();
    document.setTitle(QStringLiteral("Edited"));
    recovery.writeNow();
    // A further edit leaves a write pending when the user ends without saving.
    document.setTitle(QStringLiteral("Edited again"));
    // The document is still modified here, so the copy can't go because the edits were settled:
    // this call has to delete it and cancel the pending write as well.
    recovery.dropCopy();
    EXPECT_FALSE(copyWritten());
    EXPECT_FALSE(within(DayRecovery::kDelayMs * 2, [this] { return copyWritten(); }));
    EXPECT_FALSE(nextRunFinds().has_value());
}

TEST_F(DayRecoveryTest, ARestoredCopyBecomesTheDaysUnsavedEditsAndThisRunsCopy) {
    const QString path = openStartDay();
    document.editPlan([](DayPlan& plan) { plan.assign(dayOf({"Run", "Read"})); });
    document.setTitle(QStringLiteral("Before the crash"));
    // start() was not called in this run; writing at once does not depend on it.
    recovery.writeNow();
    const QString leftPath = recovery.copyPath();

    // The next run opens the day from its file, finds the copy and restores it.
    NextRun next(*this);
    next.commands.openFile(path);
    const auto left = next.recovery.leftCopy();
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->copyPath, leftPath);
    next.recovery.start();
    // Comes after start(), so the restored edits are already watched and get a copy of their own.
    next.recovery.restore(*left);

    EXPECT_TRUE(next.document.isModified());
    EXPECT_EQ(namesOf(next.document.plan()), QStringLiteral("Run|Read"));
    EXPECT_EQ(next.document.title(), QStringLiteral("Before the crash"));
    EXPECT_EQ(next.document.filePath(), path);
    EXPECT_EQ(contentOf(path), QStringLiteral("Day:Work|Lunch")) << "nothing is saved unasked";
    // The old copy is gone while the new run's copy exists, so the edits remain on disk under
    // exactly one of the two paths.
    EXPECT_FALSE(QFileInfo::exists(leftPath));
    EXPECT_TRUE(QFileInfo::exists(next.recovery.copyPath())) << "the restored edits are kept again";
}

TEST_F(DayRecoveryTest, ALeftCopyOutlivesTheStartAndADamagedOneIsNotOffered) {
    document.setTitle(QStringLiteral("Left"));
    recovery.writeNow();
    const QString leftPath = recovery.copyPath();
    writeBytes(folder() + QStringLiteral("/damaged.recovery"), QByteArrayLiteral("TidemarkRe"));

    NextRun next(*this);
    // Opening the start-up day before the question is answered leaves the copy alone.
    next.document.replace(dayOf({"Other"}), QStringLiteral("Other"),
                          pathOf(QStringLiteral("o.dts")));
    // The document has nothing unsaved at this point, yet starting must not clear away a copy left
    // by another run.
    next.recovery.start();
    const auto left = next.recovery.leftCopy();
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->copyPath, leftPath);
    EXPECT_EQ(left->title, QStringLiteral("Left"));
    DayRecovery::discard(*left);
    // With the good copy discarded, only the damaged file could still be found, so an empty answer
    // shows that it is passed over.
    EXPECT_FALSE(next.recovery.leftCopy().has_value());
}

TEST(DayRecoveryFolder, FollowsXdgStateHome) {
    qputenv("XDG_STATE_HOME", "/tmp/state");
    EXPECT_EQ(DayRecovery::defaultFolder(), QStringLiteral("/tmp/state/tidemark"));
    // The XDG base directory rules ask for absolute paths and have relative ones ignored, so the
    // default under the home folder is expected.
    qputenv("XDG_STATE_HOME", "relative");
    EXPECT_EQ(DayRecovery::defaultFolder(),
              QDir::homePath() + QStringLiteral("/.local/state/tidemark"));
    // The environment belongs to the whole process, so the test value must not reach the tests
    // that follow.
    qunsetenv("XDG_STATE_HOME");
}

TEST_F(DayRecoveryTest, TheNextStartAsksAndEachAnswerDoesWhatItSays) {
    struct Case {
        PromptAnswer answer;
        const char* dayShown;
        bool copyLeft;
    };
    const Case cases[] = {
        {PromptAnswer::Yes, "Crash:Run", false},
        {PromptAnswer::No, "Day:Work|Lunch", false},
        {PromptAnswer::Cancel, "Day:Work|Lunch", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        // Settles the edits left from the previous round, so that opening the start day finds
        // nothing unsaved.
        document.markSaved();
        const QString path = openStartDay();
        clock.setTime(QTime(10, 42));
        document.editPlan([](DayPlan& plan) { plan.assign(dayOf({"Run"})); });
        document.setTitle(QStringLiteral("Crash"));
        recovery.writeNow();
        const QString leftPath = recovery.copyPath();

        // The next run starts on another day; the copy's day is opened for Yes.
        NextRun next(*this);
        const QString other = pathOf(QStringLiteral("other.dts"));
        writeDayFile(other, dayOf({"Other"}), QStringLiteral("Other"));
        next.commands.openFile(other);
        // Clears earlier questions, so that the count of one below covers the offer alone.
        prompter.asked.clear();
        prompter.queueAnswer(c.answer);
        offerLeftRecoveryCopy(next.recovery, next.document, next.commands, prompter, next.clock);

        ASSERT_EQ(promptTexts().size(), 1);
        // 10:42 is the time of the edit in the first run; the next run's own clock stands at
        // 10:00.
        EXPECT_TRUE(promptTexts().first().startsWith(
            QStringLiteral("Restore the unsaved changes to start.dts (last edited 10:42)?")))
            << promptTexts().first().toStdString();
        const QString shown =
            next.document.title() + QLatin1Char(':') + namesOf(next.document.plan());
        if (c.answer == PromptAnswer::Yes) {
            EXPECT_EQ(shown, QString::fromUtf8(c.dayShown));
            EXPECT_EQ(next.document.filePath(), path);
            EXPECT_TRUE(next.document.isModified());
        } else {
            EXPECT_EQ(next.document.filePath(), other);
            EXPECT_FALSE(next.document.isModified());
        }
        // Only Cancel keeps the copy, so the question can be put again at a later start.
        EXPECT_EQ(QFileInfo::exists(leftPath), c.copyLeft);
        EXPECT_EQ(contentOf(path), QStringLiteral("Day:Work|Lunch"));
        // All rounds share one folder, so a copy left by this one could be found and offered in
        // the next.
        QFile::remove(leftPath);
        QFile::remove(next.recovery.copyPath());
    }
}

} // namespace
