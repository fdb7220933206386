// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_document.h"
#include "edit_log.h"
#include "message_catalogue.h"
#include "retime_rules.h"
#include "schedule_list.h"
#include "scheduling_session.h"
#include "scripted_conflict_chooser.h"
#include "scripted_prompter.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

struct Span {
    int h, m, dh, dm;
};

// The document's day becomes these frames, named A, B, ...
void setDay(DayDocument& document, const QList<Span>& spans) {
    DayPlan plan;
    // clear(false) leaves no frame behind, so the first span lands at index 0, which the list
    // shows in row 1.
    plan.clear(false);
    char name = 'A';
    for (const Span& s : spans) {
        ScheduleFrame frame;
        frame.setStart(ScheduleTime(quint8(s.h), quint8(s.m), 0));
        frame.setDuration(ScheduleTime(quint8(s.dh), quint8(s.dm), 0));
        // The names follow the order of the spans, not their start times: the first span is A, the
        // second B.
        frame.setName(QString(QLatin1Char(name++)));
        plan.append(frame);
    }
    document.replace(plan, QString(), QString());
}

} // namespace

// The list's side of scheduling mode: the check on leaving and saving, cancel and retime.
class ScheduleListSchedulingTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The session keeps working on this document, so the document has to exist first.
        m_document = std::make_unique<DayDocument>();
        m_session = std::make_unique<SchedulingSession>(*m_document);
        m_host = new QWidget;
        m_host->resize(750, 420);
        m_list = new ScheduleList(m_host);
        // The offset of 20 gives the list a non-zero y, which the tests on the question's position
        // include in the point they expect.
        m_list->move(0, 20);
        m_list->resize(750, 400);
        m_list->setupGrid(m_list->rowsFor(2));
        m_list->setListHeight(400);
        m_list->setConflictChooser(&m_chooser);
        m_list->setPrompter(&m_prompter);
        m_list->setSession(m_session.get());
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
    }
    void cleanup() {
        // The list is a child of the host and goes with it. It was given the session's pointer, so
        // it is deleted before the session, and the session before its document.
        delete m_host;
        m_session.reset();
        m_document.reset();
        // The chooser and prompter are members that outlive a single test. Without clearing them,
        // the counts of questions would include those of earlier tests.
        m_chooser.asked.clear();
        // The callback captures locals of the test by reference, so it must not survive into the
        // next one.
        m_chooser.whileShown = nullptr;
        m_prompter.asked.clear();
    }

    void freeFrameAloneChecksOut() {
        // clear(true), unlike clear(false), leaves a single frame in the plan, and that frame
        // passes the check with result 0.
        m_document->editPlan([](DayPlan& plan) { plan.clear(true); });
        edit();
        QCOMPARE(m_list->validateEdits(), ScheduleList::EditsVerdict::Commit);
        QVERIFY(m_chooser.asked.isEmpty());
        QCOMPARE(m_list->workPlan()->checkResult(0), 0);
    }

    // A 07:00-09:00 and B 08:00 lasting 23:00: A's end runs into B, B starts inside A and the
    // day lasts 25 hours.
    void overlapFlashesBothSidesUnderTheMemoColumn() {
        setDay(*m_document, {{7, 0, 2, 0}, {8, 0, 23, 0}});
        edit();
        QStringList seenWhileAsked;
        // Runs while the question is up, the only time the flashing can be seen. QTRY_COMPARE
        // keeps events running until A's end goes blank; B's start must be blank at that same
        // moment.
        m_chooser.whileShown = [&](int) {
            // A's End Time and B's Start Time flash; the other time cells stay.
            QTRY_COMPARE(m_list->cellText(1, 3), QString());
            QCOMPARE(m_list->cellText(2, 1), QString());
            seenWhileAsked << m_list->cellText(1, 1) << m_list->cellText(2, 3);
        };
        QCOMPARE(m_list->validateEdits(),
                 ScheduleList::EditsVerdict::KeepEditing); // unscripted: adjust
        // Each frame gets its own result: 2 for A, whose end collides, and 1 for B, whose start
        // does.
        QCOMPARE(m_list->workPlan()->checkResult(0), 2);
        QCOMPARE(m_list->workPlan()->checkResult(1), 1);
        QVERIFY(m_list->workPlan()->overTotal());
        // B runs from 08:00 for 23 hours to 31:00, shown as 07:00. That is just where A starts, so
        // these two cells have no conflict and keep their text.
        QCOMPARE(seenWhileAsked, (QStringList{QStringLiteral("07:00"), QStringLiteral("07:00")}));
        // One question, for the first frame with a problem; the texts are back afterwards.
        QCOMPARE(m_chooser.asked.size(), 1);
        QCOMPARE(m_chooser.asked[0].code, 2);
        QCOMPARE(m_list->cellText(1, 3), QStringLiteral("09:00"));
        QCOMPARE(m_list->cellText(2, 1), QStringLiteral("08:00"));
        const QPoint memoLeft = m_list->cellRect(1, 5).topLeft();
        QCOMPARE(m_chooser.asked[0].topLeft,
                 m_list->mapToGlobal(QPoint(memoLeft.x() + 10, m_list->y())));
    }

    void gapIsAskedAboutForTheFirstFrame() {
        // A ends at 08:00 and B starts at 09:00, which leaves an hour open. B then lasts until
        // 07:00, where A begins, so this is the only gap.
        setDay(*m_document, {{7, 0, 1, 0}, {9, 0, 22, 0}});
        edit();
        m_chooser.queueChoice(ConflictChoice::CancelAndQuit);
        QCOMPARE(m_list->validateEdits(), ScheduleList::EditsVerdict::LeaveWithoutCommit);
        QCOMPARE(m_list->workPlan()->checkResult(0), 5);
        QCOMPARE(m_list->workPlan()->checkResult(1), 4);
        QCOMPARE(m_chooser.asked.size(), 1);
        QCOMPARE(m_chooser.asked[0].code, 5);
    }

    // A frame's problem and more than 24 hours: the frame first; once it is fixed, the total.
    void overTotalIsAskedOnlyWhenNoFrameHasAProblem() {
        setDay(*m_document, {{0, 0, 24, 0}, {1, 0, 1, 0}});
        edit();
        QCOMPARE(m_list->validateEdits(), ScheduleList::EditsVerdict::KeepEditing);
        QCOMPARE(m_chooser.asked.size(), 1);
        // The whole day holds the second frame: a gap after it, and an overlap.
        QCOMPARE(m_chooser.asked[0].code, 7);

        // Edits the working copy in place. Both frames now run from 00:00 to 24:00, so each end
        // meets the next start and no frame has a problem, but the total is 48 hours.
        ScheduleFrame& b = *m_list->workPlan()->item(1);
        b.setStart(ScheduleTime(0, 0, 0));
        b.setDuration(ScheduleTime(24, 0, 0));
        m_chooser.queueChoice(ConflictChoice::Adjust);
        QCOMPARE(m_list->validateEdits(), ScheduleList::EditsVerdict::KeepEditing);
        QCOMPARE(m_chooser.asked.size(), 2);
        QCOMPARE(m_chooser.asked[1].code, 9);
        QVERIFY(m_list->workPlan()->overTotal());
        // The question about the total goes where the list's own left would be.
        QCOMPARE(m_chooser.asked[1].topLeft, m_list->mapToGlobal(QPoint(10, m_list->y())));

        m_chooser.queueChoice(ConflictChoice::CancelAndQuit);
        QCOMPARE(m_list->validateEdits(), ScheduleList::EditsVerdict::LeaveWithoutCommit);
    }

    void rescheduleStartsAgainFromTheSavedDay() {
        setDay(*m_document, {{7, 0, 2, 0}, {9, 0, 22, 0}});
        edit();
        // The spy also records signals sent before the reschedule, which is why the check below
        // reads only the last one.
        QSignalSpy changes(m_session.get(), &SchedulingSession::workPlanChanged);
        m_list->removeFrame(1); // A alone leaves 22 hours unplanned
        m_chooser.queueChoice(ConflictChoice::Reschedule);
        QCOMPARE(m_list->validateEdits(), ScheduleList::EditsVerdict::KeepEditing);
        // B is back although it was removed from the working copy: the saved day was never
        // touched, so it can be copied again.
        QCOMPARE(m_list->workPlan()->count(), 2);
        QCOMPARE(m_chooser.asked[0].code, 6);
        QVERIFY(!m_list->isDirty());
        QCOMPARE(changes.last().at(1).toBool(), true);
        QCOMPARE(m_list->cellText(2, 2), QStringLiteral("B"));
        QCOMPARE(m_list->cellText(2, 4), QStringLiteral("22:00"));
    }

    void cancelAsksOnlyAfterAChange() {
        setDay(*m_document, {{7, 0, 2, 0}, {9, 0, 22, 0}});
        // Enters scheduling without edit(), which would mark the plan as changed and make the
        // first cancel ask.
        m_list->setViewPlan(&m_document->plan());
        m_list->setEditing(true);
        m_list->cancelEdits();
        QVERIFY(m_prompter.asked.isEmpty());

        m_list->removeFrame(0);
        m_prompter.queueAnswer(PromptAnswer::No);
        m_list->cancelEdits();
        QCOMPARE(m_prompter.asked.size(), 1);
        QCOMPARE(m_prompter.asked[0].title, message(kMsgWarningTitle));
        QCOMPARE(m_prompter.asked[0].text, message(kMsgRestoreQuestion));
        QCOMPARE(m_list->workPlan()->count(), 1); // No keeps the edits

        m_prompter.queueAnswer(PromptAnswer::Yes);
        m_list->cancelEdits();
        QCOMPARE(m_list->workPlan()->count(), 2);
        QCOMPARE(m_list->cellText(1, 2), QStringLiteral("A"));
        QVERIFY(!m_list->isDirty());
    }

    void commitForSaveKeepsTheModeAndRefusesABadDay() {
        setDay(*m_document, {{7, 0, 2, 0}, {9, 0, 22, 0}});
        edit();
        // No markChanged is needed here, as edit() has already marked the whole plan.
        m_list->workPlan()->item(0)->setName(QStringLiteral("朝"));
        QCOMPARE(m_list->commitForSave(), ScheduleList::EditsVerdict::Commit);
        QCOMPARE(m_document->plan().item(0)->name(), QStringLiteral("朝"));
        QVERIFY(m_list->isEditing());
        // A successful save clears the dirty state, so the next direct change has to be marked by
        // hand.
        QVERIFY(!m_list->isDirty());

        // A now lasts from 07:00 to 10:00 and runs an hour into B, so the save is refused and the
        // document keeps A's two hours.
        m_list->workPlan()->item(0)->setDuration(ScheduleTime(3, 0, 0));
        m_list->markChanged(0);
        QCOMPARE(m_list->commitForSave(), ScheduleList::EditsVerdict::KeepEditing); // adjust
        QCOMPARE(m_document->plan().item(0)->duration(), ScheduleTime(2, 0, 0));
        QVERIFY(m_list->isDirty());

        m_list->setEditing(false);
        QVERIFY(m_list->isEditing()); // adjust again: still scheduling
        m_chooser.queueChoice(ConflictChoice::CancelAndQuit);
        m_list->setEditing(false);
        // With scheduling over there is nothing to commit. No choice is queued, and an unscripted
        // question would have given KeepEditing.
        QCOMPARE(m_list->commitForSave(), ScheduleList::EditsVerdict::LeaveWithoutCommit);
    }

    void retimeIsLoggedAndUndone() {
        setDay(*m_document, {{8, 0, 1, 0}, {10, 0, 1, 0}});
        edit();
        const EditLog& log = *m_session->editLog();
        // B's start moves from 10:00 to A's end at 09:00 while its end stays at 11:00, so its
        // duration grows from one hour to two.
        QVERIFY(m_list->retime(retime_rules::StartFromPreviousKeepEnd, 1));
        QCOMPARE(m_list->cellText(2, 1), QStringLiteral("09:00"));
        QCOMPARE(m_list->cellText(2, 4), QStringLiteral("02:00"));
        QCOMPARE(log.recordCount(), 1);
        QVERIFY(!m_list->retime(retime_rules::StartFromPreviousKeepEnd, 2)); // no such frame
        // A rule number that retime does not accept is refused like a missing frame: it returns
        // false and adds no record, so one undo still takes back the real retime.
        QVERIFY(!m_list->retime(7, 1));
        QCOMPARE(log.recordCount(), 1);
        m_list->undo();
        QCOMPARE(m_list->cellText(2, 1), QStringLiteral("10:00"));
        QCOMPARE(m_list->workPlan()->item(1)->duration(), ScheduleTime(1, 0, 0));
    }

private:
    // Scheduling on the day with one change made.
    void edit() {
        // The grid needs a row for each frame before it is filled.
        m_list->setGridRowCount(m_list->rowsFor(m_document->plan().count()));
        m_list->setViewPlan(&m_document->plan());
        m_list->fill();
        m_list->setEditing(true);
        // Comes after setEditing(true), since the working copy exists only while scheduling.
        // Without a marked change, leaving the mode would skip the check.
        m_list->markChanged(ScheduleList::kWholePlan);
    }

    QWidget* m_host = nullptr;
    ScheduleList* m_list = nullptr;
    // Declared before the session, so that it is also destroyed after it if cleanup() has not
    // reset both.
    std::unique_ptr<DayDocument> m_document;
    std::unique_ptr<SchedulingSession> m_session;
    ScriptedConflictChooser m_chooser;
    ScriptedPrompter m_prompter;
};

QTEST_MAIN(ScheduleListSchedulingTest)
#include "schedule_list_scheduling_test.moc"
