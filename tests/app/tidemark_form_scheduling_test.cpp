/*
 * Drives the main window's schedule-editing mode through its own actions, buttons, keys and the
 * clipboard, and checks what the user would see. A test gets a shown window from begin(), may load
 * a day with showDay(), switches the mode on, and then compares two plans: the list's working
 * copy, read through work(), and the window's committed plan(), which edits reach only when the
 * mode ends or a save succeeds. The scripted prompter and chooser record their questions in
 * `asked`, so a test can also prove that nothing was asked. An answer has to be queued before the
 * step that raises its question.
 */
#include "form_fixture.h"

#include "j_schedule_file.h"
#include "message_catalogue.h"
#include "schedule_list.h"
#include "scripted_conflict_chooser.h"
#include "time_entry_comb.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

// Takes a start and a duration, not a start and an end: frame(6, 0, 12, 0, ...) runs from 06:00 to
// 18:00. Seconds are always zero.
JScheduleFrame frame(int h, int m, int dh, int dm, const QString& name) {
    JScheduleFrame f;
    f.setStart(JSchTime(quint8(h), quint8(m), 0));
    f.setDuration(JSchTime(quint8(dh), quint8(dm), 0));
    f.setName(name);
    return f;
}

// Turns a menu into a list that can be compared in one go. A submenu is listed by the object name
// of its QMenu, since that is where the name is looked up elsewhere in these tests, not by the
// action that opens it.
QStringList namesOf(const QList<QAction*>& actions) {
    QStringList names;
    for (const QAction* action : actions)
        names << (action->isSeparator()       ? QStringLiteral("-")
                  : action->menu() != nullptr ? action->menu()->objectName()
                                              : action->objectName());
    return names;
}

// A window on the scripted services, its conflict questions answered by `chooser`.
struct SchedulingFixture : FormFixture {
    // Keeps each conflict question in `asked` and replies with the choices a test has queued.
    ScriptedConflictChooser chooser;

    // Has to run before list(), work(), typeTime() or pasteText(), because they all go through the
    // fixture's `form` pointer. The local reference hides that pointer inside this method.
    TTidemarkForm& begin() {
        TTidemarkForm& form = start();
        // Set before the window is shown or used, so that a day that fails its check reaches the
        // script instead of waiting for a person.
        form.conflictChooser = &chooser;
        form.show();
        return form;
    }
    // The window shows `plan` as its day, as opening a file would.
    void showDay(TTidemarkForm& form, const QList<JScheduleFrame>& frames) {
        // Leaves no frames at all, which the empty-day test depends on; a freshly started window
        // already has one frame of 24 hours.
        form.dayPlan.clear(false);
        for (const JScheduleFrame& f : frames)
            form.dayPlan.append(f);
        // The plan was written behind the window's back, so the list view is selected again to
        // bring the new frames on display.
        form.selectView(0);
    }
    JScheduleList* list() const { return form->listView; }
    // The copy that editing changes. Compare it with form.plan() to tell an edit that is still
    // pending from one that has been committed.
    const JDayPlan& work() const { return *form->listView->workPlan(); }
    void click(QToolButton* button) const { QTest::mouseClick(button, Qt::LeftButton); }

    // As a user does it: the cell, Enter, the two boxes, Enter.
    void typeTime(int row, int col, const QString& hour, const QString& minute) {
        // Row 1 is the first frame, so row n shows work().item(n - 1). Column 1 is the start, 2
        // the name, 3 the end and 4 the duration.
        list()->moveCursorTo(row, col);
        QTest::keyClick(list(), Qt::Key_Return);
        JTTimeEntryComb* editor = list()->timeEditor();
        // A failed QVERIFY returns from this helper only. The failure is recorded, but the calling
        // test carries on with its next line.
        QVERIFY(editor != nullptr && editor->isVisible());
        // Sets the text directly, so the value need not match the form in which the box lists its
        // own entries.
        editor->hourBox()->setEditText(hour);
        editor->minuteBox()->setEditText(minute);
        // The key goes to the line edit inside the combo box, which is where typing lands; it
        // commits both boxes and closes the editor.
        QTest::keyClick(editor->minuteBox()->lineEdit(), Qt::Key_Return);
        QVERIFY(!editor->isVisible());
    }
    // Replaces the clipboard's content. EditPaste is enabled only while the mode is on, so the
    // test has to enter it first.
    void pasteText(int row, int col, const QString& text) {
        QApplication::clipboard()->setText(text);
        list()->moveCursorTo(row, col);
        form->EditPaste->trigger();
    }
};

} // namespace

// Each slot builds its own fixture, so no window, plan or queued answer carries over from one test
// to the next.
class TidemarkFormSchedulingTest : public QObject {
    Q_OBJECT
private slots:
    void enteringAndLeavingSwitchesTheWindow() {
        SchedulingFixture f;
        TTidemarkForm& form = f.begin();
        // The same two lists are checked before, during and after the mode, so a command that
        // fails to follow it in either direction is caught.
        const QList<QAction*> modeActions{form.EditAddSch, form.EditInsSch, form.EditDeleteSch,
                                          form.EditPaste,  form.EditCut,    form.EditDelete};
        const QList<QToolButton*> modeButtons{form.EditAddButton, form.EditInsButton,
                                              form.EditDelButton, form.EditCancelButton};
        QVERIFY(!form.schedulingMode);
        QVERIFY(form.SchTitleEdit->isReadOnly());
        // isVisibleTo() asks whether the button would show with the window, which does not depend
        // on the window being exposed yet.
        QVERIFY(!form.ExitEditSchButton->isVisibleTo(&form));
        for (QAction* action : modeActions)
            QVERIFY(!action->isEnabled());
        for (QToolButton* button : modeButtons)
            QVERIFY(!button->isEnabled());
        // Copying changes nothing in the day, so it stays available while viewing and is not in
        // modeActions.
        QVERIFY(form.EditCopy->isEnabled());

        // From another view the command first shows the list.
        form.selectView(1);
        // Cleared by hand, so that finding it still false after the leave proves that an unchanged
        // leave does not request new alarms.
        form.alarmRearmPending = false;
        form.EditScheduling->trigger();
        QCOMPARE(form.viewType, 0);
        QVERIFY(form.schedulingMode);
        QVERIFY(f.list()->isEditing());
        QVERIFY(form.EditScheduling->isChecked());
        QCOMPARE(form.EditScheduling->text(), QStringLiteral("スケジュール作成 終了(&E)"));
        QCOMPARE(form.EditScheduling->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
        QVERIFY(form.ExitEditSchButton->isVisibleTo(&form));
        QVERIFY(!form.EnterEditSchButton->isVisibleTo(&form));
        for (QAction* action : modeActions)
            QVERIFY(action->isEnabled());
        for (QToolButton* button : modeButtons)
            QVERIFY(button->isEnabled());
        QVERIFY(!form.SchTitleEdit->isReadOnly());
        // The operation log lives only as long as the mode: it is created on entry and the pointer
        // is null again after leaving.
        QVERIFY(form.opeLog != nullptr);
        QCOMPARE(form.opeLog->capacity(), 5);
        // Samples the painted bar at half its width, three pixels down, and keeps the image for
        // comparison after the mode ends.
        const QImage bar = form.SchModDispBarPanel->grab().toImage();
        QCOMPARE(bar.pixelColor(bar.width() / 2, 3), QColor(255, 0, 0));

        // Leaving without a change leaves the alarms alone.
        f.click(form.ExitEditSchButton);
        QVERIFY(!form.schedulingMode);
        QVERIFY(!f.list()->isEditing());
        QVERIFY(!form.isChanged());
        QVERIFY(!form.alarmRearmPending);
        QVERIFY(form.opeLog == nullptr);
        QVERIFY(form.SchTitleEdit->isReadOnly());
        QVERIFY(!form.EditScheduling->isChecked());
        QCOMPARE(form.EditScheduling->text(), QStringLiteral("スケジュール作成(&G)"));
        QVERIFY(form.EnterEditSchButton->isVisibleTo(&form));
        for (QAction* action : modeActions)
            QVERIFY(!action->isEnabled());
        // The normal colour itself is not pinned; it only has to differ from the red seen during
        // the mode.
        QVERIFY(bar.pixelColor(bar.width() / 2, 3) !=
                form.SchModDispBarPanel->grab().toImage().pixelColor(bar.width() / 2, 3));
        // A day left as it was raises no conflict question.
        QVERIFY(f.chooser.asked.isEmpty());
    }

    // The two menus share everything after their first entry: the menu bar has the mode switch
    // there, the pop-up the retime submenu.
    void menusHoldTheirItemsInOrder() {
        SchedulingFixture f;
        TTidemarkForm& form = f.begin();
        QCOMPARE(
            namesOf(form.EDIT_Menu->actions()),
            (QStringList{"EditScheduling", "-", "EditAddSch", "EditInsSch", "EditDeleteSch", "-",
                         "EditCopy", "EditPaste", "EditCut", "EditDelete", "-", "EditCancel"}));
        QCOMPARE(
            namesOf(form.SchEditPopupMenu->actions()),
            (QStringList{"SchEditRetimeMenu", "-", "EditAddSch", "EditInsSch", "EditDeleteSch", "-",
                         "EditCopy", "EditPaste", "EditCut", "EditDelete", "-", "EditCancel"}));
        QMenu* retime = form.SchEditPopupMenu->findChild<QMenu*>("SchEditRetimeMenu");
        QCOMPARE(retime->title(), QStringLiteral("連続時刻設定(&T)"));
        QStringList captions;
        for (const QAction* action : retime->actions())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("開始、終了時刻　<- 直前、直後時刻(&V)"), "-",
                              QStringLiteral("開始時刻 <- 直前の終了時刻／時間固定(&J)"),
                              QStringLiteral("開始時刻 <- 直前の終了時刻／終了時刻固定(&K)"), "-",
                              QStringLiteral("終了時刻 <- 直後の開始時刻／時間固定(&O)"),
                              QStringLiteral("終了時刻 <- 直後の開始時刻／開始時刻固定(&P)")}));
        // The action's caption has 時間 in two places where the pop-up item above has 時刻. The
        // captions are separate texts, so changing one does not change the other.
        QCOMPARE(form.EditSetChroTimeETFixST->text(),
                 QStringLiteral("終了時刻 <- 直後の開始時間／開始時間固定(&P)"));
    }

    void addingAndInsertingFollowTheDay() {
        SchedulingFixture f;
        TTidemarkForm& form = f.begin();
        f.showDay(form, {frame(6, 0, 12, 0, QStringLiteral("仕事"))});
        f.click(form.EnterEditSchButton);
        f.click(form.EditAddButton);
        QCOMPARE(f.work().count(), 2);
        // 06:00 plus 12 hours: an added frame starts where the last one ends and has no length
        // until the user gives it one.
        QCOMPARE(f.work().item(1)->start(), JSchTime(18, 0, 0));
        QCOMPARE(f.work().item(1)->duration(), JSchTime(0, 0, 0));
        QCOMPARE(f.work().item(1)->name(), QStringLiteral("自由"));
        QCOMPARE(f.list()->cellText(2, 1), QStringLiteral("18:00"));
        QVERIFY(form.isChanged());

        // Before the first frame: it starts where the last one ends.
        f.list()->moveCursorTo(1, 2);
        f.click(form.EditInsButton);
        QCOMPARE(f.work().count(), 3);
        // The last frame is now the one just added, 18:00 plus 0:00, so the inserted frame starts
        // at 18:00 as well.
        QCOMPARE(f.work().item(0)->start(), JSchTime(18, 0, 0));
        QCOMPARE(f.work().item(0)->name(), QStringLiteral("自由"));
        QCOMPARE(f.work().item(1)->name(), QStringLiteral("仕事"));

        // The rows are now 自由, 仕事, 自由. Deleting row 2 takes out 仕事, and the second 自由 moves up
        // into its place without any question.
        f.list()->moveCursorTo(2, 2);
        f.click(form.EditDelButton);
        QCOMPARE(f.work().count(), 2);
        QCOMPARE(f.list()->cellText(2, 2), QStringLiteral("自由"));
        QVERIFY(f.prompter.asked.isEmpty());
        QCOMPARE(form.plan().count(), 1); // the saved day waits for the mode to end
    }

    // With no last frame to continue from, the new one starts at 00:00 and gets 24 hours rather
    // than zero length.
    void addingToAnEmptyDayGivesTheWholeDay() {
        SchedulingFixture f;
        TTidemarkForm& form = f.begin();
        f.showDay(form, {});
        form.EditScheduling->trigger();
        form.EditAddSch->trigger();
        QCOMPARE(f.work().count(), 1);
        QCOMPARE(f.work().item(0)->start(), JSchTime(0, 0, 0));
        QCOMPARE(f.work().item(0)->duration(), JSchTime(24, 0, 0));
        QCOMPARE(f.work().item(0)->name(), QStringLiteral("自由"));
    }

    // A day holds 50 frames at most. Adding can use the last slot, but inserting is already
    // refused at 49.
    void aFullDayRefusesAddAndInsert() {
        SchedulingFixture f;
        TTidemarkForm& form = f.begin();
        QList<JScheduleFrame> frames;
        // All 49 frames start at 00:00 and overlap. That does no harm, because the mode is never
        // left and the day is never checked.
        for (int i = 0; i < 49; ++i)
            frames << frame(0, 0, 0, 10, QStringLiteral("項目%1").arg(i));
        f.showDay(form, frames);
        form.EditScheduling->trigger();
        f.list()->moveCursorTo(3, 1);
        form.EditInsSch->trigger(); // an insert needs a spare slot
        QCOMPARE(f.work().count(), 49);
        QCOMPARE(f.prompter.asked.size(), 1);
        // Compared with the catalogue entry and then with the literal text, so both the choice of
        // message and its wording are pinned.
        QCOMPARE(f.prompter.asked[0].text, message(kMsgScheduleFull, 0));
        QCOMPARE(f.prompter.asked[0].text,
                 QStringLiteral("スケジューラーは一杯です。追加できません。"));
        QCOMPARE(f.prompter.asked[0].icon, PromptIcon::Warning);

        form.EditAddSch->trigger(); // the 50th
        QCOMPARE(f.work().count(), 50);
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.list()->cellText(50, 2), QStringLiteral("自由"));
        form.EditAddSch->trigger(); // the 51st
        QCOMPARE(f.work().count(), 50);
        QCOMPARE(f.prompter.asked.size(), 2);
        QCOMPARE(f.prompter.asked[1].text, message(kMsgScheduleFull, 0));
        // Only the one add that succeeded is logged; the refused insert and the refused add leave
        // no record.
        QCOMPARE(form.opeLog->recordCount(), 1);
    }

    // A runs 08:00 to 09:00, B 10:00 to 11:00 and C 12:00 to 13:00, so each frame has a gap on
    // both sides for the commands to close.
    void retimeCommandsActOnTheCurrentFrame() {
        SchedulingFixture f;
        TTidemarkForm& form = f.begin();
        f.showDay(form, {frame(8, 0, 1, 0, QStringLiteral("A")), frame(10, 0, 1, 0, "B"),
                         frame(12, 0, 1, 0, "C")});
        form.EditSetChroTimeDT->trigger(); // outside the mode: nothing
        form.EditScheduling->trigger();
        f.list()->moveCursorTo(2, 2);
        // Through the pop-up's own item.
        form.SchEditPopupMenu->findChild<QAction*>("EditSetChroTimeSTFixDTItem")->trigger();
        // B moves to the end of A and keeps its hour, now 09:00 to 10:00.
        QCOMPARE(f.work().item(1)->start(), JSchTime(9, 0, 0));
        QCOMPARE(f.work().item(1)->duration(), JSchTime(1, 0, 0));
        // Takes both limits from the neighbours: from A's end at 09:00 to C's start at 12:00 makes
        // three hours.
        form.EditSetChroTimeDT->trigger();
        QCOMPARE(f.work().item(1)->start(), JSchTime(9, 0, 0));
        QCOMPARE(f.work().item(1)->duration(), JSchTime(3, 0, 0));
        QCOMPARE(f.list()->cellText(2, 3), QStringLiteral("12:00"));
        f.list()->moveCursorTo(1, 1);
        // A's end is set to B's start at 09:00 while its own start stays at 08:00, so the duration
        // comes out as the hour it already was.
        form.EditSetChroTimeETFixST->trigger();
        QCOMPARE(f.work().item(0)->duration(), JSchTime(1, 0, 0));
        form.EditSetChroTimeSTFixET->trigger(); // A's previous is C, which ends at 13:00
        QCOMPARE(f.work().item(0)->start(), JSchTime(13, 0, 0));
        // The end stays at 09:00 while the start moves to 13:00, so the frame runs over midnight:
        // 11 hours up to 24:00 and 9 after it.
        QCOMPARE(f.work().item(0)->duration(), JSchTime(20, 0, 0));
        // One record for each command given inside the mode, including the one that left A's times
        // as they were; the trigger before the mode is not counted.
        QCOMPARE(form.opeLog->recordCount(), 4);
        // The committed plan still has B at 10:00, because the mode has not ended.
        QCOMPARE(form.plan().item(1)->start(), JSchTime(10, 0, 0));
    }

    void cancelRestoresTheDayAfterAsking() {
        SchedulingFixture f;
        TTidemarkForm& form = f.begin();
        f.click(form.EnterEditSchButton);
        f.click(form.EditCancelButton);
        QVERIFY(f.prompter.asked.isEmpty()); // nothing to restore
        f.click(form.EditAddButton);
        // Queued first, since the question is raised and answered inside the click that follows.
        f.prompter.queueAnswer(AnswerNo);
        f.click(form.EditCancelButton);
        QCOMPARE(f.prompter.asked.last().text, message(kMsgRestoreQuestion, 0));
        // The starting frame and the added one: answering No leaves the working copy alone.
        QCOMPARE(f.work().count(), 2);
        QVERIFY(form.isChanged());
        f.prompter.queueAnswer(AnswerYes);
        form.EditCancel->trigger();
        QCOMPARE(f.work().count(), 1);
        // Row 2 is blank again, so the list was redrawn and not only the plan put back.
        QCOMPARE(f.list()->cellText(2, 2), QString());
        QVERIFY(!form.isChanged());
        QCOMPARE(form.opeLog->recordCount(), 1); // the log is kept
    }

    void titleEditRules() {
        SchedulingFixture f;
        TTidemarkForm& form = f.begin();
        QTest::keyClick(form.SchTitleEdit, Qt::Key_Left);
        QVERIFY(!form.isChanged()); // not while viewing
        f.click(form.EnterEditSchButton);
        // The Left key alters no text, yet it marks the schedule changed: the mark comes from the
        // key press, not from comparing titles.
        QTest::keyClick(form.SchTitleEdit, Qt::Key_Left);
        QVERIFY(form.isChanged()); // any key
        QTest::keyClicks(form.SchTitleEdit, QStringLiteral("Monday"));
        QCOMPARE(form.SchTitleEdit->text(), QStringLiteral("Monday"));
        f.click(form.ExitEditSchButton);
        // Leaving the mode is what copies the edit box into scheduleTitle, and Escape later goes
        // back to that value.
        QCOMPARE(form.scheduleTitle, QStringLiteral("Monday"));
        QVERIFY(form.alarmRearmPending);

        f.click(form.EnterEditSchButton);
        QTest::keyClicks(form.SchTitleEdit, QStringLiteral(" plan"));
        QTest::keyClick(form.SchTitleEdit, Qt::Key_Escape);
        QCOMPARE(form.SchTitleEdit->text(),
                 QStringLiteral("Monday")); // the title of the last leave
        QCOMPARE(form.SchTitleEdit->maxLength(), 64);
    }

    void escapeStopsTheAlarmSoundAnywhere() {
        SchedulingFixture f;
        TTidemarkForm& form = f.begin();
        f.sound.playBuiltIn(QStringLiteral("bell"));
        // Only the differences count, so stops made during start-up or by playBuiltIn() do not
        // disturb the test.
        const int before = f.sound.stops;
        QTest::keyClick(form.SchTitleEdit, Qt::Key_Escape);
        QCOMPARE(f.sound.stops, before + 1);
        QVERIFY(!f.sound.isPlaying());
        QTest::keyClick(f.list(), Qt::Key_Escape);
        // The second Escape calls stop although nothing is playing any more, and it does so from
        // the list as well as from the title box.
        QCOMPARE(f.sound.stops, before + 2);
    }

    void saveWhileSchedulingCommitsOnlyADayThatChecksOut() {
        SchedulingFixture f;
        TTidemarkForm& form = f.begin();
        const QString path = f.path(QStringLiteral("day.dts"));
        f.fileDialogs.queueFileName(path);
        // Saving once while viewing gives the schedule a file name, which the later overwrite
        // commands use.
        form.saveScheduleFileAsCommand();
        QVERIFY(QFile::exists(path));
        f.click(form.EnterEditSchButton);
        f.typeTime(1, 3, QStringLiteral("20"), QStringLiteral("00")); // overlaps itself
        form.FileOverwrite1->trigger();                               // chooser: adjust
        QCOMPARE(f.chooser.asked.size(), 1);
        QCOMPARE(f.chooser.asked[0].code, 3);
        // The refused save committed nothing: the plan still has its 24-hour frame and the change
        // mark stays on.
        QCOMPARE(form.plan().item(0)->duration(), JSchTime(24, 0, 0));
        QVERIFY(form.isChanged());

        // Typing 24:00 as the duration makes the single frame cover the whole day again, so the
        // next save passes the check.
        f.typeTime(1, 4, QStringLiteral("24"), QStringLiteral("00"));
        f.pasteText(1, 2, QStringLiteral("睡眠"));
        form.FileOverwrite1->trigger();
        QVERIFY(form.schedulingMode); // saving does not end the mode
        QVERIFY(!form.isChanged());
        // Reads the file back through a separate object, so the name is known to be on disk and
        // not just in the window's memory.
        JScheduleFile file;
        file.setPath(path);
        const JDayPlan* saved = file.read();
        QVERIFY(saved != nullptr);
        QCOMPARE(saved->item(0)->name(), QStringLiteral("睡眠"));

        // Opening another file while scheduling drops the edits once the user agrees.
        f.pasteText(1, 2, QStringLiteral("昼寝"));
        f.prompter.queueAnswer(AnswerYes);
        // True means the file operation may go on. 昼寝 is dropped and the plan keeps 睡眠, the name
        // committed by the last save.
        QVERIFY(form.leaveSchedulingForFile());
        QVERIFY(!form.schedulingMode);
        QCOMPARE(form.plan().item(0)->name(), QStringLiteral("睡眠"));
        // Dropping the edits does not check the day, so the count stays at the one question from
        // the first save.
        QCOMPARE(f.chooser.asked.size(), 1);
    }

    void journeyFromAddingToReopening() {
        SchedulingFixture f;
        TTidemarkForm& form = f.begin();
        // Cleared here so that the check after leaving shows that the changed day set it.
        form.alarmRearmPending = false;
        f.click(form.EnterEditSchButton);
        for (int i = 0; i < 3; ++i)
            f.click(form.EditAddButton);
        QCOMPARE(f.work().count(), 4);
        // 00:00-07:00 自由, 07:00-09:00 朝, 09:00-18:00 仕事, 18:00-23:00 夜: an hour is missing.
        f.typeTime(1, 3, QStringLiteral("7"), QStringLiteral("00"));
        const QStringList names{QStringLiteral("朝"), QStringLiteral("仕事"), QStringLiteral("夜")};
        const QStringList starts{"7", "9", "18"};
        const QStringList ends{"9", "18", "23"};
        // The added frames are in rows 2 to 4. Start is typed before end, so the duration follows
        // from the end: 7 to 9 gives two hours.
        for (int i = 0; i < 3; ++i) {
            f.typeTime(i + 2, 1, starts[i], QStringLiteral("00"));
            f.typeTime(i + 2, 3, ends[i], QStringLiteral("00"));
            f.pasteText(i + 2, 2, names[i]);
        }
        // 18:00 to 23:00, worked out by the list from the two times typed.
        QCOMPARE(f.list()->cellText(4, 4), QStringLiteral("05:00"));

        // Adjust means staying in the mode to correct the day, so nothing may be committed by this
        // leave.
        f.chooser.queueChoice(ConflictChooser::Adjust);
        f.click(form.ExitEditSchButton);
        QVERIFY(form.schedulingMode); // staying to fix the day
        QCOMPARE(f.chooser.asked.size(), 1);
        QCOMPARE(f.chooser.asked[0].code, 4); // the first frame starts after a gap
        QCOMPARE(form.plan().count(), 1);

        // Ending the last frame at midnight makes it 18:00 plus 6 hours, which closes the gap
        // before the first frame at 00:00.
        f.typeTime(4, 3, QStringLiteral("0"), QStringLiteral("00"));
        f.click(form.ExitEditSchButton);
        QVERIFY(!form.schedulingMode);
        QCOMPARE(f.chooser.asked.size(), 1);
        QVERIFY(form.isChanged());
        QVERIFY(form.alarmRearmPending);
        QCOMPARE(form.plan().count(), 4);

        const QString path = f.path(QStringLiteral("journey.dts"));
        f.fileDialogs.queueFileName(path);
        form.FileSaveAs1->trigger();
        QVERIFY(!form.isChanged());
        // Closes the first window before a second one is started on the saved file.
        f.stop();

        SchedulingFixture again;
        TTidemarkForm& reopened = again.begin();
        QVERIFY(reopened.openScheduleFile(path, false));
        const JDayPlan& day = reopened.plan();
        QCOMPARE(day.count(), 4);
        for (int i = 0; i < 3; ++i) {
            // Skips item 0, the first frame, which was never renamed.
            QCOMPARE(day.item(i + 1)->name(), names[i]);
            QCOMPARE(day.item(i + 1)->start(), JSchTime(quint8(starts[i].toInt()), 0, 0));
        }
        // 18:00 plus 6 hours reaches midnight, which the clock form gives as 00:00.
        QCOMPARE(day.item(3)->end().clockForm(), JSchTime(0, 0, 0));
    }

    void screenshot() {
        SchedulingFixture f;
        TTidemarkForm& form = f.begin();
        // 7, 2, 9 and 6 hours fill the 24 hours without a gap.
        f.showDay(form, {frame(0, 0, 7, 0, QStringLiteral("睡眠")),
                         frame(7, 0, 2, 0, QStringLiteral("朝食")),
                         frame(9, 0, 9, 0, QStringLiteral("仕事")),
                         frame(18, 0, 6, 0, QStringLiteral("自由"))});
        form.SchTitleEdit->setText(QStringLiteral("平日"));
        f.click(form.EnterEditSchButton);
        f.list()->moveCursorTo(3, 2);
        // Waits until the window is on the screen, so the grabbed picture shows its final layout.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.grab().save(QStringLiteral("/tmp/tidemark_scheduling_mode.png")));
    }
};

// Supplies main() with a QApplication. The moc file has to be included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TidemarkFormSchedulingTest)
#include "tidemark_form_scheduling_test.moc"
