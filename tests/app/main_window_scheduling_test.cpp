// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include "message_catalogue.h"
#include "plan_check.h"
#include "schedule_file.h"
#include "schedule_list.h"
#include "scripted_conflict_chooser.h"
#include "test_language.h"
#include "time_entry_combo.h"
#include "week_schedule.h"
#include "week_schedule_file.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Exercises the main window's scheduling mode, in which the list edits a working copy of the day
// while the window's plan keeps its old content until the edits are committed. SchedulingFixture
// starts a window with scripted prompts, file dialogs and conflict choices, and its helpers type,
// paste and click as a user would. The tests then compare work() or workItems() with the window's
// plan, with files on disk and with the questions asked. begin() has to come first, since the
// other helpers use the window, and answers must be queued before the command that asks, because
// trigger() and click() return only after the command has run.
ScheduleFrame frame(int h, int m, int dh, int dm, const QString& name) {
    ScheduleFrame f;
    f.setStart(ScheduleTime(quint8(h), quint8(m), 0));
    f.setDuration(ScheduleTime(quint8(dh), quint8(dm), 0));
    f.setName(name);
    return f;
}

// Turns a menu into a list that can be compared in order. A submenu is named after the menu
// itself, not after the action that opens it, and the separator test comes first so that
// separators always read "-".
QStringList namesOf(const QList<QAction*>& actions) {
    QStringList names;
    for (const QAction* action : actions)
        names << (action->isSeparator()       ? QStringLiteral("-")
                  : action->menu() != nullptr ? action->menu()->objectName()
                                              : action->objectName());
    return names;
}

// A window on the scripted services, its conflict questions answered by `chooser`.
struct SchedulingFixture : MainWindowFixture {
    ScriptedConflictChooser chooser;

    // The chooser is installed before any command can run, so a conflict never opens a real
    // dialog. The window is shown because editing cells, checking visible editors and grabbing
    // pictures need it on the screen.
    MainWindow& begin() {
        MainWindow& window = start();
        seam(window).setConflictChooser(&chooser);
        window.show();
        return window;
    }
    // The window shows `plan` as its day, as opening a file would.
    void showDay(MainWindow& window, const QList<ScheduleFrame>& frames) {
        // Replaces the frames in the window's own plan without a file, so tests that need a path
        // to save to or reopen use openDay instead.
        seam(window).editPlan([&frames](DayPlan& plan) {
            plan.clear(false);
            for (const ScheduleFrame& f : frames)
                plan.append(f);
        });
        // The list view is selected here so that list() has a view to answer with afterwards.
        seam(window).views().selectView(ViewType::List);
    }
    // The day as a file on disk, opened as the File menu opens it.
    QString openDay(MainWindow& window, const QList<ScheduleFrame>& frames,
                    const QString& title = QString()) {
        DayPlan plan;
        for (const ScheduleFrame& f : frames)
            plan.append(f);
        // The name is fixed, so a second call in the same fixture overwrites the first day.
        const QString file = path(QStringLiteral("day.dts"));
        ScheduleFile writer;
        writer.setPath(file);
        writer.setTitle(title);
        // The Qt Test macros leave with a plain return, which does not compile in a function with
        // a result, so a failed write ends the program instead.
        if (writer.write(plan) != 0)
            qFatal("cannot write %s", qPrintable(file));
        seam(window).openRecent(file);
        return file;
    }
    // Closing asks only when something is unsaved; an unscripted question is cancelled.
    bool closingAsks(MainWindow& window) {
        // Judges by whether the number of prompts grew, not by whether the window closed. It does
        // not reset the prompter, so earlier entries in `asked` stay available.
        const qsizetype before = prompter.asked.size();
        // When nothing is unsaved the close succeeds, and the window is shown again so that the
        // test can go on using it.
        if (window.close())
            window.show();
        return prompter.asked.size() > before;
    }
    ScheduleList* list() const { return seam(*window).views().listView(); }
    // The list's working copy, not the window's plan. The pointers are not checked, so the window
    // must be started and its list view made.
    const DayPlan& work() const { return *seam(*window).views().listView()->workPlan(); }
    void click(QToolButton* button) const { QTest::mouseClick(button, Qt::LeftButton); }

    // As a user does it: the cell, Enter, the two boxes, Enter.
    void typeTime(int row, int col, const QString& hour, const QString& minute) {
        // Rows count from 1 for the first frame. The time columns the tests use are 1 for the
        // start, 3 for the end and 4 for the duration. The list must be in scheduling mode, or no
        // editor opens.
        list()->moveCursorTo(row, col);
        QTest::keyClick(list(), Qt::Key_Return);
        TimeEntryCombo* editor = list()->timeEditor();
        QVERIFY(editor != nullptr && editor->isVisible());
        editor->hourBox()->setEditText(hour);
        editor->minuteBox()->setEditText(minute);
        // Enter is sent to the line edit inside the minute box because that is where the key would
        // arrive when typing.
        QTest::keyClick(editor->minuteBox()->lineEdit(), Qt::Key_Return);
        // The closed editor shows that the time was taken; a refused entry would otherwise surface
        // only in a later check.
        QVERIFY(!editor->isVisible());
    }
    // Answers the Insert At dialog once it shows: start, duration and name, then OK (or
    // Cancel when `name` is empty).
    void answerInsertAt(const QTime& start, const QTime& duration, const QString& name) {
        // The dialog is modal and keeps trigger() from returning, so the answer is put on the
        // event loop first and runs once the dialog spins it. The values are captured by copy
        // because this function has returned by then.
        QTimer::singleShot(0, [start, duration, name] {
            QDialog* dialog = nullptr;
            // QTRY_VERIFY keeps processing events and tries again for a few seconds, so the dialog
            // may appear a little after the timer fires.
            QTRY_VERIFY((dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) !=
                        nullptr);
            QCOMPARE(dialog->objectName(), QStringLiteral("insertAtDialog"));
            // An empty name stands for Cancel, so this helper cannot be used to confirm the dialog
            // with an empty name.
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->findChild<QTimeEdit*>(QStringLiteral("insertStartEdit"))->setTime(start);
            dialog->findChild<QTimeEdit*>(QStringLiteral("insertDurationEdit"))->setTime(duration);
            dialog->findChild<QComboBox*>(QStringLiteral("insertNameBox"))->setCurrentText(name);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    }
    // "name start+length" per item of the working day.
    QStringList workItems() const {
        // The second time is the length, not the end: an item from 17:00 to 18:00 reads
        // "17:00+01:00". Lengths show at once whether a split kept the total.
        QStringList items;
        for (int i = 0; i < work().count(); ++i)
            items << work().item(i)->name() + u' ' +
                         work().item(i)->start().formatTime(u':', true, true) + u'+' +
                         work().item(i)->duration().formatTime(u':', true, true);
        return items;
    }
    // Goes through the system clipboard and the window's paste command. That command is enabled
    // only while scheduling, and triggering a disabled action does nothing, so the mode must be
    // on.
    void pasteText(int row, int col, const QString& text) {
        QApplication::clipboard()->setText(text);
        list()->moveCursorTo(row, col);
        named<QAction>(*window, "pasteAction")->trigger();
    }
};

} // namespace

// Each test starts its own window, so the days and prompts do not carry over. The interface
// language does: the captions are compared in Japanese, and a test that turns English on turns
// Japanese back on before its checks.
class MainWindowSchedulingTest : public QObject {
    Q_OBJECT
private slots:
    void enteringAndLeavingSwitchesTheWindow() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        // These commands change the day and are usable only in the mode; the same two lists are
        // checked before, during and after it.
        const QList<QAction*> modeActions{
            named<QAction>(window, "addItemAction"),    named<QAction>(window, "insertItemAction"),
            named<QAction>(window, "deleteItemAction"), named<QAction>(window, "pasteAction"),
            named<QAction>(window, "cutAction"),        named<QAction>(window, "clearCellAction")};
        const QList<QToolButton*> modeButtons{named<QToolButton>(window, "addItemButton"),
                                              named<QToolButton>(window, "insertItemButton"),
                                              named<QToolButton>(window, "deleteItemButton"),
                                              named<QToolButton>(window, "cancelEditingButton")};
        QVERIFY(!seam(window).isSchedulingMode());
        QVERIFY(named<QLineEdit>(window, "titleEdit")->isReadOnly());
        // isVisibleTo() tells whether the button itself is hidden within the window, whatever the
        // state of the window on the screen.
        QVERIFY(!named<QToolButton>(window, "leaveSchedulingButton")->isVisibleTo(&window));
        for (QAction* action : modeActions)
            QVERIFY(!action->isEnabled());
        for (QToolButton* button : modeButtons)
            QVERIFY(!button->isEnabled());
        // Copying changes nothing, so it stays enabled outside the mode.
        QVERIFY(named<QAction>(window, "copyAction")->isEnabled());

        // From another view the command first shows the list.
        seam(window).views().selectView(ViewType::Pie);
        // The flag is cleared first, so that finding it still clear after leaving proves that the
        // unchanged session did not set it.
        seam(window).setAlarmRearmPending(false);
        named<QAction>(window, "schedulingAction")->trigger();
        QCOMPARE(seam(window).views().viewType(), ViewType::List);
        QVERIFY(seam(window).isSchedulingMode());
        QVERIFY(f.list()->isEditing());
        QVERIFY(named<QAction>(window, "schedulingAction")->isChecked());
        QCOMPARE(named<QAction>(window, "schedulingAction")->text(),
                 QStringLiteral("スケジュール作成 終了(&E)"));
        QCOMPARE(named<QAction>(window, "schedulingAction")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+G")));
        QVERIFY(named<QToolButton>(window, "leaveSchedulingButton")->isVisibleTo(&window));
        QVERIFY(!named<QToolButton>(window, "enterSchedulingButton")->isVisibleTo(&window));
        for (QAction* action : modeActions)
            QVERIFY(action->isEnabled());
        for (QToolButton* button : modeButtons)
            QVERIFY(button->isEnabled());
        QVERIFY(!named<QLineEdit>(window, "titleEdit")->isReadOnly());
        // The edit log exists only during the mode: it is here after entering and null again after
        // leaving.
        QVERIFY(seam(window).editLog() != nullptr);
        QCOMPARE(seam(window).editLog()->capacity(), 5);
        const QImage bar = named<QWidget>(window, "schedulingBar")->grab().toImage();
        // Samples one point near the top of the bar, halfway across, which is pure red while the
        // mode is on. The same point is compared again after leaving.
        QCOMPARE(bar.pixelColor(bar.width() / 2, 3), QColor(255, 0, 0));

        // Leaving without a change leaves the alarms alone.
        f.click(named<QToolButton>(window, "leaveSchedulingButton"));
        QVERIFY(!seam(window).isSchedulingMode());
        QVERIFY(!f.list()->isEditing());
        QVERIFY(!seam(window).isChanged());
        QVERIFY(!seam(window).alarmRearmPending());
        QVERIFY(seam(window).editLog() == nullptr);
        QVERIFY(named<QLineEdit>(window, "titleEdit")->isReadOnly());
        QVERIFY(!named<QAction>(window, "schedulingAction")->isChecked());
        // Back to the caption it had before the mode, without "...": it opens no dialog.
        QCOMPARE(named<QAction>(window, "schedulingAction")->text(),
                 QStringLiteral("スケジュール作成(&G)"));
        QVERIFY(named<QToolButton>(window, "enterSchedulingButton")->isVisibleTo(&window));
        for (QAction* action : modeActions)
            QVERIFY(!action->isEnabled());
        // A new picture is grabbed because `bar` still holds the one taken during the mode.
        QVERIFY(bar.pixelColor(bar.width() / 2, 3) != named<QWidget>(window, "schedulingBar")
                                                          ->grab()
                                                          .toImage()
                                                          .pixelColor(bar.width() / 2, 3));
        QVERIFY(f.chooser.asked.isEmpty());
    }

    void menusHoldTheirItemsInOrder() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        QCOMPARE(
            namesOf(named<QMenu>(window, "editMenu")->actions()),
            (QStringList{u"undoAction"_s, u"redoAction"_s, u"-"_s, u"schedulingAction"_s, u"-"_s,
                         u"addItemAction"_s, u"insertItemAction"_s, u"insertAtAction"_s,
                         u"deleteItemAction"_s, u"-"_s, u"editRetimeMenu"_s, u"-"_s,
                         u"copyAction"_s, u"pasteAction"_s, u"cutAction"_s, u"clearCellAction"_s,
                         u"-"_s, u"cancelEditingAction"_s}));
        // Unlike the Edit menu, the pop-up has no undo, redo, Insert At or mode switch.
        QCOMPARE(
            namesOf(named<QMenu>(window, "listContextMenu")->actions()),
            (QStringList{u"retimeMenu"_s, u"-"_s, u"addItemAction"_s, u"insertItemAction"_s,
                         u"deleteItemAction"_s, u"-"_s, u"copyAction"_s, u"pasteAction"_s,
                         u"cutAction"_s, u"clearCellAction"_s, u"-"_s, u"cancelEditingAction"_s}));
        // The retiming menu exists twice under different names: retimeMenu in the pop-up and
        // editRetimeMenu in the Edit menu.
        QMenu* retime = named<QMenu>(window, "listContextMenu")
                            ->findChild<QMenu*>(QStringLiteral("retimeMenu"));
        QCOMPARE(retime->title(), QStringLiteral("連続時刻設定(&T)"));
        QStringList captions;
        for (const QAction* action : retime->actions())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("開始、終了時刻　<- 直前、直後時刻(&V)"),
                              QStringLiteral("-"),
                              QStringLiteral("開始時刻 <- 直前の終了時刻／時間固定(&J)"),
                              QStringLiteral("開始時刻 <- 直前の終了時刻／終了時刻固定(&K)"),
                              QStringLiteral("-"),
                              QStringLiteral("終了時刻 <- 直後の開始時刻／時間固定(&O)"),
                              QStringLiteral("終了時刻 <- 直後の開始時刻／開始時刻固定(&P)")}));
        // The action and the pop-up item for the same command are separate objects with different
        // wording: 開始時間 here, 開始時刻 in the pop-up. A change to one caption does not reach the
        // other.
        QCOMPARE(named<QAction>(window, "endToNextKeepStartAction")->text(),
                 QStringLiteral("終了時刻 <- 直後の開始時間／開始時間固定(&P)"));
    }

    void addingAndInsertingFollowTheDay() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        // One frame from 06:00 for 12 hours, so it ends at 18:00 and leaves the rest of the day
        // open.
        f.showDay(window, {frame(6, 0, 12, 0, QStringLiteral("仕事"))});
        f.click(named<QToolButton>(window, "enterSchedulingButton"));
        f.click(named<QToolButton>(window, "addItemButton"));
        QCOMPARE(f.work().count(), 2);
        // An added item starts where the last one ends, 6:00 + 12:00 = 18:00, and has no length
        // until the user gives it one.
        QCOMPARE(f.work().item(1)->start(), ScheduleTime(18, 0, 0));
        QCOMPARE(f.work().item(1)->duration(), ScheduleTime(0, 0, 0));
        QCOMPARE(f.work().item(1)->name(), QStringLiteral("自由"));
        QCOMPARE(f.list()->cellText(2, 1), QStringLiteral("18:00"));
        QVERIFY(seam(window).isChanged());

        // Before the first frame: it starts where the last one ends.
        f.list()->moveCursorTo(1, 2);
        f.click(named<QToolButton>(window, "insertItemButton"));
        QCOMPARE(f.work().count(), 3);
        // The day is treated as a circle: the frame before the first is the last one, which starts
        // at 18:00 with length zero and so ends at 18:00 too.
        QCOMPARE(f.work().item(0)->start(), ScheduleTime(18, 0, 0));
        QCOMPARE(f.work().item(0)->name(), QStringLiteral("自由"));
        QCOMPARE(f.work().item(1)->name(), QStringLiteral("仕事"));

        // Row 2 is the second item, the original 仕事, since the insertion moved it down by one.
        f.list()->moveCursorTo(2, 2);
        f.click(named<QToolButton>(window, "deleteItemButton"));
        QCOMPARE(f.work().count(), 2);
        QCOMPARE(f.list()->cellText(2, 2), QStringLiteral("自由"));
        QVERIFY(f.prompter.asked.isEmpty());
        QCOMPARE(seam(window).plan().count(), 1); // the saved day waits for the mode to end
    }

    void addingToAnEmptyDayGivesTheWholeDay() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        f.showDay(window, {});
        named<QAction>(window, "schedulingAction")->trigger();
        named<QAction>(window, "addItemAction")->trigger();
        QCOMPARE(f.work().count(), 1);
        QCOMPARE(f.work().item(0)->start(), ScheduleTime(0, 0, 0));
        // With no frame to follow, the new one starts at midnight and is as long as the day. A
        // length of 24:00 is distinct from 00:00 here.
        QCOMPARE(f.work().item(0)->duration(), ScheduleTime(24, 0, 0));
        QCOMPARE(f.work().item(0)->name(), QStringLiteral("自由"));
    }

    void aFullDayRefusesAddAndInsert() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        QList<ScheduleFrame> frames;
        // The day holds at most 50 frames, and 49 leaves one place. That the frames all overlap
        // does not matter, because the day is never committed in this test.
        for (int i = 0; i < 49; ++i)
            frames << frame(0, 0, 0, 10, QStringLiteral("項目%1").arg(i));
        f.showDay(window, frames);
        named<QAction>(window, "schedulingAction")->trigger();
        f.list()->moveCursorTo(3, 1);
        named<QAction>(window, "insertItemAction")->trigger(); // an insert needs a spare slot
        QCOMPARE(f.work().count(), 49);
        QCOMPARE(f.prompter.asked.size(), 1);
        // Comparing both with the message constant and with the literal text ties the number to
        // its wording.
        QCOMPARE(f.prompter.asked[0].text, message(kMsgScheduleFull));
        QCOMPARE(f.prompter.asked[0].text,
                 QStringLiteral("スケジューラーは一杯です。追加できません。"));
        QCOMPARE(f.prompter.asked[0].icon, PromptIcon::Warning);

        named<QAction>(window, "addItemAction")->trigger(); // the 50th
        QCOMPARE(f.work().count(), 50);
        // Still one prompt: the 50th frame was accepted without a word, although an insertion was
        // refused at 49.
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.list()->cellText(50, 2), QStringLiteral("自由"));
        named<QAction>(window, "addItemAction")->trigger(); // the 51st
        QCOMPARE(f.work().count(), 50);
        QCOMPARE(f.prompter.asked.size(), 2);
        QCOMPARE(f.prompter.asked[1].text, message(kMsgScheduleFull));
        // Only the addition that succeeded was logged; the two refused commands left no record.
        QCOMPARE(seam(window).editLog()->recordCount(), 1);
    }

    // Follows one day, A 08:00-09:00, B 10:00-11:00 and C 12:00-13:00, through four retiming
    // commands. Each works on the frame in the cursor's row and leaves its neighbours as they are.
    void retimeCommandsActOnTheCurrentFrame() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        f.showDay(window,
                  {frame(8, 0, 1, 0, QStringLiteral("A")), frame(10, 0, 1, 0, QStringLiteral("B")),
                   frame(12, 0, 1, 0, QStringLiteral("C"))});
        named<QAction>(window, "fitToNeighboursAction")->trigger(); // outside the mode: nothing
        named<QAction>(window, "schedulingAction")->trigger();
        f.list()->moveCursorTo(2, 2);
        // Through the pop-up's own item.
        named<QMenu>(window, "listContextMenu")
            ->findChild<QAction*>(QStringLiteral("startFromPreviousKeepDurationItem"))
            ->trigger();
        // B moves back to A's end at 09:00 and keeps its hour, so it now ends at 10:00.
        QCOMPARE(f.work().item(1)->start(), ScheduleTime(9, 0, 0));
        QCOMPARE(f.work().item(1)->duration(), ScheduleTime(1, 0, 0));
        named<QAction>(window, "fitToNeighboursAction")->trigger();
        QCOMPARE(f.work().item(1)->start(), ScheduleTime(9, 0, 0));
        // B is stretched between its neighbours, from A's end at 09:00 to C's start at 12:00,
        // which is three hours.
        QCOMPARE(f.work().item(1)->duration(), ScheduleTime(3, 0, 0));
        QCOMPARE(f.list()->cellText(2, 3), QStringLiteral("12:00"));
        f.list()->moveCursorTo(1, 1);
        named<QAction>(window, "endToNextKeepStartAction")->trigger();
        // A's end is set to B's start, now 09:00, so its length stays 9:00 - 8:00 = one hour. The
        // command is logged all the same.
        QCOMPARE(f.work().item(0)->duration(), ScheduleTime(1, 0, 0));
        named<QAction>(window, "startFromPreviousKeepEndAction")
            ->trigger(); // A's previous is C, which ends at 13:00
        QCOMPARE(f.work().item(0)->start(), ScheduleTime(13, 0, 0));
        // A keeps its end at 09:00 and now starts at 13:00, so it runs over midnight: 11 hours to
        // 24:00 and 9 more make 20.
        QCOMPARE(f.work().item(0)->duration(), ScheduleTime(20, 0, 0));
        // One record for each of the four commands given in the mode. The one triggered before
        // entering is not among them.
        QCOMPARE(seam(window).editLog()->recordCount(), 4);
        // The window's own plan still has B at 10:00, so neither the early command nor the edits
        // have reached it.
        QCOMPARE(seam(window).plan().item(1)->start(), ScheduleTime(10, 0, 0));
    }

    void cancelRestoresTheDayAfterAsking() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        f.click(named<QToolButton>(window, "enterSchedulingButton"));
        // With no edit there is nothing to lose, so the command asks nothing.
        f.click(named<QToolButton>(window, "cancelEditingButton"));
        QVERIFY(f.prompter.asked.isEmpty()); // nothing to restore
        f.click(named<QToolButton>(window, "addItemButton"));
        // No keeps the edits: both items remain and the day still counts as changed.
        f.prompter.queueAnswer(PromptAnswer::No);
        f.click(named<QToolButton>(window, "cancelEditingButton"));
        QCOMPARE(f.prompter.asked.last().text, message(kMsgRestoreQuestion));
        QCOMPARE(f.work().count(), 2);
        QVERIFY(seam(window).isChanged());
        f.prompter.queueAnswer(PromptAnswer::Yes);
        named<QAction>(window, "cancelEditingAction")->trigger();
        // The starting day has a single frame, so one item left means the added one is gone. Its
        // row must be blank again too, or the list would show a stale item.
        QCOMPARE(f.work().count(), 1);
        QCOMPARE(f.list()->cellText(2, 2), QString());
        QVERIFY(!seam(window).isChanged());
        // Cancelling brings back the frames but does not empty the log, so the addition remains
        // recorded.
        QCOMPARE(seam(window).editLog()->recordCount(), 1); // the log is kept
    }

    void titleEditRules() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        QTest::keyClick(named<QLineEdit>(window, "titleEdit"), Qt::Key_Left);
        QVERIFY(!seam(window).isChanged()); // not while viewing
        f.click(named<QToolButton>(window, "enterSchedulingButton"));
        // An arrow key reaches the field but leaves its text alone, so a key press by itself must
        // not mark the day as changed.
        QTest::keyClick(named<QLineEdit>(window, "titleEdit"), Qt::Key_Left);
        QVERIFY(!seam(window).isChanged()); // a key that changes nothing
        QTest::keyClicks(named<QLineEdit>(window, "titleEdit"), QStringLiteral("Monday"));
        QCOMPARE(named<QLineEdit>(window, "titleEdit")->text(), QStringLiteral("Monday"));
        QVERIFY(seam(window).isChanged());
        f.click(named<QToolButton>(window, "leaveSchedulingButton"));
        QCOMPARE(seam(window).document().title(), QStringLiteral("Monday"));
        // A changed title alone is enough to ask for the alarms to be armed again on leaving.
        QVERIFY(seam(window).alarmRearmPending());

        f.click(named<QToolButton>(window, "enterSchedulingButton"));
        QTest::keyClicks(named<QLineEdit>(window, "titleEdit"), QStringLiteral(" plan"));
        // Escape takes the field back to the title of the last committed session, so only the "
        // plan" typed since then is lost.
        QTest::keyClick(named<QLineEdit>(window, "titleEdit"), Qt::Key_Escape);
        QCOMPARE(named<QLineEdit>(window, "titleEdit")->text(),
                 QStringLiteral("Monday")); // the title of the last leave
        QCOMPARE(named<QLineEdit>(window, "titleEdit")->maxLength(), 64);
    }

    // The menu's Save As shortcut wins over the field's select-all, as it does elsewhere.
    // Ctrl+A selects all in every text field; the list itself keeps it as Save As, and the
    // desktop's Save As key still reaches the menu from the title field.
    void ctrlASelectsAllInTextFieldsAndSavesAsElsewhere() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        window.activateWindow();
        // Keyboard focus and shortcuts depend on an active window, so the test waits for that
        // before sending keys.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QLineEdit* title = named<QLineEdit>(window, "titleEdit");
        named<QAction>(window, "schedulingAction")->trigger();
        title->setFocus();
        QTest::keyClicks(title, QStringLiteral("Monday"));
        QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(f.fileDialogs.requests.isEmpty());
        QCOMPARE(title->selectedText(), QStringLiteral("Monday"));

        f.list()->moveCursorTo(1, 2);
        f.list()->setFocus();
        QTest::keyClick(f.list(), Qt::Key_Return);
        auto* cell = f.list()->findChild<QLineEdit*>(QStringLiteral("cellEditor"));
        QVERIFY(cell != nullptr && cell->isVisible());
        // Without text in the cell the later comparison would hold for an empty selection too.
        QVERIFY(!cell->text().isEmpty());
        // Clears any selection made when the editor opened, so that a full selection afterwards
        // can only come from Ctrl+A.
        cell->deselect();
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(f.fileDialogs.requests.isEmpty());
        QCOMPARE(cell->selectedText(), cell->text());
        QTest::keyClick(cell, Qt::Key_Escape);

        const QString path = f.path(QStringLiteral("monday.dts"));
        // The name is queued before the key press because Save As runs and writes the file while
        // keyClick() is handling the shortcut.
        f.fileDialogs.queueFileName(path);
        f.list()->setFocus();
        QTest::keyClick(f.list(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.fileDialogs.requests.size(), 1);
        QVERIFY(f.fileDialogs.requests.last().save);
        QVERIFY(QFile::exists(path));

        f.fileDialogs.queueFileName(f.path(QStringLiteral("tuesday.dts")));
        title->setFocus();
        QTest::keyClick(title, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.fileDialogs.requests.size(), 2);
        // The shortcut must go to the menu without leaving a character in the field.
        QCOMPARE(title->text(), QStringLiteral("Monday"));
    }

    // Insert At puts one item into a planned day at its time, splitting the item running
    // then, as one edit; it starts scheduling by itself and, cancelled, leaves all as it was.
    void insertAtSplitsTheItemRunningThen() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        // The second frame lasts 16 hours from 17:00 and so runs over midnight to 09:00, where the
        // first begins; the day closes without a gap.
        f.openDay(window, {namedFrame(u"仕事", ScheduleTime(9, 0, 0), ScheduleTime(8, 0, 0)),
                           namedFrame(u"自由", ScheduleTime(17, 0, 0), ScheduleTime(16, 0, 0))});
        // Gives 仕事 a colour of its own, so that the insertion under the same name later can be
        // seen to take it over.
        seam(window).editPlan([](DayPlan& plan) { plan.item(0)->setColor(0x123456); });
        QAction* insertAt = named<QAction>(window, "insertAtAction");
        QVERIFY(insertAt->isEnabled());
        QVERIFY(named<QMenu>(window, "editMenu")->actions().contains(insertAt));

        // An empty name makes the helper cancel the dialog. Neither the mode nor the day may
        // change then, although the command was started outside the mode.
        f.answerInsertAt({}, {}, QString());
        insertAt->trigger();
        QVERIFY(!seam(window).isSchedulingMode());
        QCOMPARE(seam(window).plan().count(), 2);

        f.answerInsertAt(QTime(18, 0), QTime(0, 30), QStringLiteral("電話"));
        insertAt->trigger();
        QVERIFY(seam(window).isSchedulingMode());
        // The 16 hours of 自由 are cut at 18:00: one hour before the call, the call's half hour, and
        // the rest from 18:30, which is 14:30. The three lengths add up to 16:00 again.
        const QStringList split{u"仕事 09:00+08:00"_s, u"自由 17:00+01:00"_s, u"電話 18:00+00:30"_s,
                                u"自由 18:30+14:30"_s};
        QCOMPARE(f.workItems(), split);
        QCOMPARE(f.list()->cellText(3, 2), QStringLiteral("電話"));

        // A name the day holds comes in its colour there.
        f.answerInsertAt(QTime(12, 0), QTime(1, 0), QStringLiteral("仕事"));
        insertAt->trigger();
        // 仕事 from 09:00 to 17:00 is cut at 12:00 and 13:00 into three pieces, so four items become
        // six. The inserted piece is item 1.
        QCOMPARE(f.work().count(), 6);
        QCOMPARE(f.work().item(1)->name(), QStringLiteral("仕事"));
        QCOMPARE(f.work().item(1)->color(), 0x123456u);
        // The check runs on a copy, since work() gives read-only access. 0 means that the day has
        // no gap and no overlap.
        DayPlan copy;
        copy.assign(f.work());
        QCOMPARE(copy.check(), 0);

        // Each insertion is one step of Undo and Redo.
        named<QAction>(window, "undoAction")->trigger();
        // One undo must bring back exactly the four items. If the cut and the new item were
        // separate steps, a half-made day would appear here.
        QCOMPARE(f.workItems(), split);
        named<QAction>(window, "undoAction")->trigger();
        QCOMPARE(f.work().count(), 2);
        named<QAction>(window, "redoAction")->trigger();
        QCOMPARE(f.workItems(), split);
    }

    // The whole insertion from the keyboard: Ctrl+I, the start, Tab, the duration, Tab, the
    // name and Enter.
    void insertAtByKeyboardAlone() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        f.openDay(window, {namedFrame(u"仕事", ScheduleTime(9, 0, 0), ScheduleTime(8, 0, 0)),
                           namedFrame(u"自由", ScheduleTime(17, 0, 0), ScheduleTime(16, 0, 0))});
        // Set up before the shortcut is sent, because keyClick() does not return until the dialog
        // has closed.
        QTimer::singleShot(0, [] {
            QWidget* dialog = nullptr;
            QTRY_VERIFY((dialog = QApplication::activeModalWidget()) != nullptr);
            // Until the dialog is the active window there may be no focus widget to type into.
            QTRY_VERIFY(dialog->isActiveWindow());
            QWidget* typing = QApplication::focusWidget();
            QVERIFY(typing != nullptr);
            QTest::keyClicks(typing, QStringLiteral("18:00"));
            // The focus widget is asked for anew at each step, since Tab has moved it. The tab
            // order start, duration, name is therefore part of what is tested.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("00:45"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Call"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QTest::keyClick(f.list(), Qt::Key_I, Qt::ControlModifier);
        // The call takes 45 minutes out of the 16 hours of 自由: 1:00 before it and 14:15 after it.
        QCOMPARE(f.workItems(), (QStringList{u"仕事 09:00+08:00"_s, u"自由 17:00+01:00"_s,
                                             u"Call 18:00+00:45"_s, u"自由 18:45+14:15"_s}));
    }

    // The list's retiming commands are in the Edit menu too, and run from there.
    void retimingCommandsSitInTheEditMenu() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        auto* retime = named<QMenu>(window, "editRetimeMenu");
        // A menu lists its submenus by the action that opens them, so menuAction() is what has to
        // be looked for.
        QVERIFY(named<QMenu>(window, "editMenu")->actions().contains(retime->menuAction()));
        QVERIFY(!retime->title().isEmpty());
        for (const char* name : {"fitToNeighboursAction", "startFromPreviousKeepDurationAction",
                                 "startFromPreviousKeepEndAction", "endToNextKeepDurationAction",
                                 "endToNextKeepStartAction"})
            QVERIFY2(retime->actions().contains(named<QAction>(window, name)), name);
        f.showDay(window, {namedFrame(u"A", ScheduleTime(0, 0, 0), ScheduleTime(9, 0, 0)),
                           namedFrame(u"B", ScheduleTime(10, 0, 0), ScheduleTime(14, 0, 0))});
        named<QAction>(window, "schedulingAction")->trigger();
        f.list()->moveCursorTo(2, 2);
        named<QAction>(window, "startFromPreviousKeepEndAction")->trigger();
        // B ran from 10:00 to 24:00. Its start moves back to A's end at 09:00 while its end stays,
        // so its length grows from 14 to 15 hours.
        QCOMPARE(f.work().item(1)->start(), ScheduleTime(9, 0, 0));
        QCOMPARE(f.work().item(1)->duration(), ScheduleTime(15, 0, 0));
    }

    void escapeStopsTheAlarmSoundAnywhere() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        f.sound.playBuiltIn(QStringLiteral("bell"));
        // Counted from here, because starting the window may already have stopped the sound.
        const int before = f.sound.stops;
        QTest::keyClick(named<QLineEdit>(window, "titleEdit"), Qt::Key_Escape);
        QCOMPARE(f.sound.stops, before + 1);
        QVERIFY(!f.sound.isPlaying());
        QTest::keyClick(f.list(), Qt::Key_Escape);
        // The second Escape comes from the list with the sound already off and still reaches the
        // player, so the stop does not depend on which widget has the focus or on a sound playing.
        QCOMPARE(f.sound.stops, before + 2);
    }

    // A click sets a checkable command's mark before the command runs: each one refused while
    // scheduling leaves the marks of the mode, the view and the week as they were.
    void refusedCommandsLeaveTheCheckMarksAsTheyWere() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        const QString day = f.openDay(window, {frame(8, 0, 1, 0, QStringLiteral("A")),
                                               frame(10, 0, 1, 0, QStringLiteral("B"))});
        WeekSchedule week;
        // All seven weekdays use the same file, so the test gives the same result whatever day it
        // is run on.
        for (int weekday = 0; weekday < 7; ++weekday)
            week.setDayFile(weekday, day);
        WeekScheduleFile weekFile;
        weekFile.setPath(f.path(QStringLiteral("week.dtw")));
        QCOMPARE(weekFile.write(week), 0);
        // After the day: switching the week off would reopen it.
        seam(window).openRecent(weekFile.path());
        QVERIFY(seam(window).week().isWeeklyMode());
        named<QAction>(window, "schedulingAction")->trigger();
        f.typeTime(1, 3, QStringLiteral("11"), QStringLiteral("00")); // A now overlaps B
        // Collects the checked commands in the fixed order of this list, so the result can be
        // compared with `marks` directly.
        const auto checked = [&window] {
            QStringList names;
            for (const char* name :
                 {"schedulingAction", "listViewAction", "pieViewAction", "weeklyDisplayAction"})
                if (named<QAction>(window, name)->isChecked())
                    names << QLatin1String(name);
            return names;
        };
        // pieViewAction is left out because the list stays the view; a refused switch that kept
        // the click's mark would add it.
        const QStringList marks{u"schedulingAction"_s, u"listViewAction"_s,
                                u"weeklyDisplayAction"_s};
        QCOMPARE(checked(), marks);

        // Leaving, to fix the day first.
        f.chooser.queueChoice(ConflictChoice::Adjust);
        named<QAction>(window, "schedulingAction")->trigger();
        QCOMPARE(checked(), marks);
        // Another view.
        named<QAction>(window, "pieViewAction")->trigger();
        QCOMPARE(f.prompter.asked.last().text, message(kMsgNoViewSwitchWhileScheduling));
        QCOMPARE(checked(), marks);
        // The day before the week, at the cost of the edits.
        f.prompter.queueAnswer(PromptAnswer::Cancel);
        named<QAction>(window, "weeklyDisplayAction")->trigger();
        QCOMPARE(f.prompter.asked.last().text, message(kMsgSchedulingEditsWouldBeLost));
        QCOMPARE(checked(), marks);

        // The marks alone could be right by accident, so the states they stand for are checked as
        // well.
        QVERIFY(seam(window).isSchedulingMode());
        QCOMPARE(seam(window).views().viewType(), ViewType::List);
        QVERIFY(seam(window).week().isWeeklyMode());
    }

    // The check names the items and times, makes the row in question the list's current one,
    // and the fixes it offers mend the day: here the gap, then the overlap, then it commits.
    void theCheckSaysWhereAndItsFixesMendTheDay() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        useLanguage(kLanguageEnglish);
        // Work ends at 13:00 but Lunch starts at 12:00, an overlap; Lunch ends at 13:00 but Home
        // starts at 14:00, a gap. Home's 19 hours end at 09:00, where Work begins, so these are
        // the only two faults.
        f.showDay(window, {namedFrame(u"Work", ScheduleTime(9, 0, 0), ScheduleTime(4, 0, 0)),
                           namedFrame(u"Lunch", ScheduleTime(12, 0, 0), ScheduleTime(1, 0, 0)),
                           namedFrame(u"Home", ScheduleTime(14, 0, 0), ScheduleTime(19, 0, 0))});
        named<QAction>(window, "schedulingAction")->trigger();
        // Column 5 is the memo. This edit is unrelated to the times, so finding it in the
        // committed day shows that the fixes kept the user's own changes.
        f.pasteText(1, 5, QStringLiteral("edited"));
        QList<int> currentRows;
        // The cursor has to be read while the question is open, because it may move once the
        // question is answered.
        f.chooser.whileShown = [&f, &currentRows](int) { currentRows << f.list()->cursorRow(); };
        // The choices are used in this order, one per question, and both questions come within the
        // single trigger() below.
        f.chooser.queueChoice(ConflictChoice::FillGaps);
        f.chooser.queueChoice(ConflictChoice::EndOverlaps);
        named<QAction>(window, "schedulingAction")->trigger();
        useLanguage(kLanguageJapanese);

        QCOMPARE(f.chooser.asked.size(), 2);
        // The overlap is reported first although the gap can be filled at the same time, so the
        // first question offers both fixes.
        QCOMPARE(f.chooser.asked[0].code, int(kCheckEndOverlap));
        QCOMPARE(f.chooser.asked[0].offer.details,
                 QStringList{u"\"Work\" 09:00-13:00 runs past the start of \"Lunch\" at 12:00."_s});
        QVERIFY(f.chooser.asked[0].offer.canFillGaps && f.chooser.asked[0].offer.canEndOverlaps);
        // Row 1 is Work, the frame that runs too long.
        QCOMPARE(currentRows.value(0), 1);
        // With the gap filled, the overlap is still there, and only its fix is offered.
        QCOMPARE(f.chooser.asked[1].code, int(kCheckEndOverlap));
        QVERIFY(!f.chooser.asked[1].offer.canFillGaps && f.chooser.asked[1].offer.canEndOverlaps);

        QVERIFY(!seam(window).isSchedulingMode());
        const DayPlan& day = seam(window).plan();
        QCOMPARE(day.count(), 4);
        // Work is cut back to Lunch's start: 12:00 - 9:00 = 3:00. The filler goes in as item 2,
        // from Lunch's end at 13:00, which makes four frames of three.
        QCOMPARE(day.item(0)->duration(), ScheduleTime(3, 0, 0));
        QCOMPARE(day.item(2)->start(), ScheduleTime(13, 0, 0));
        QCOMPARE(day.item(2)->name(), QStringLiteral("Free")); // made while English was on
        DayPlan copy;
        // Checked on a copy because the window's plan is read-only here.
        copy.assign(day);
        QCOMPARE(copy.check(), 0);
        QCOMPARE(day.item(0)->memo(), QStringLiteral("edited"));
    }

    void saveWhileSchedulingCommitsOnlyADayThatChecksOut() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        const QString path = f.path(QStringLiteral("day.dts"));
        f.fileDialogs.queueFileName(path);
        // Gives the day a path first, so that the later Save writes without asking for a name.
        named<QAction>(window, "saveAsAction")->trigger();
        QVERIFY(QFile::exists(path));
        f.click(named<QToolButton>(window, "enterSchedulingButton"));
        f.typeTime(1, 3, QStringLiteral("20"), QStringLiteral("00")); // leaves 20:00-24:00
        named<QAction>(window, "saveAction")->trigger();              // chooser: adjust
        QCOMPARE(f.chooser.asked.size(), 1);
        QCOMPARE(f.chooser.asked[0].code, int(kCheckBothGap));
        // The refused save left the window's plan at the full 24 hours; the shorter frame is only
        // in the working copy.
        QCOMPARE(seam(window).plan().item(0)->duration(), ScheduleTime(24, 0, 0));
        QVERIFY(seam(window).isChanged());

        // Column 4 is the length, and 24:00 makes the single frame fill the day again, so the next
        // save passes the check without a question.
        f.typeTime(1, 4, QStringLiteral("24"), QStringLiteral("00"));
        f.pasteText(1, 2, QStringLiteral("睡眠"));
        named<QAction>(window, "saveAction")->trigger();
        QVERIFY(seam(window).isSchedulingMode()); // saving does not end the mode
        QVERIFY(!seam(window).isChanged());
        ScheduleFile file;
        file.setPath(path);
        // Read back by a separate object, so the name comes from the disk and not from the window.
        // A null result means that the file could not be read.
        const DayPlan* saved = file.read();
        QVERIFY(saved != nullptr);
        QCOMPARE(saved->item(0)->name(), QStringLiteral("睡眠"));

        // Opening a file while scheduling drops the edits when the user answers No to saving
        // them (here the saved day itself is opened again).
        f.pasteText(1, 2, QStringLiteral("昼寝"));
        f.prompter.queueAnswer(PromptAnswer::No);
        seam(window).openRecent(path);
        QCOMPARE(f.prompter.asked.last().text, message(kMsgSchedulingEditsWouldBeLost));
        QVERIFY(!seam(window).isSchedulingMode());
        QCOMPARE(seam(window).plan().item(0)->name(), QStringLiteral("睡眠"));
        // Still only the question from the first save: edits that are dropped are not checked for
        // conflicts.
        QCOMPARE(f.chooser.asked.size(), 1);
    }

    // Takes Save As and then Save through the choices offered for a day with a conflict. In each
    // case the file must be left unwritten, and the window's idea of what is unsaved must match
    // what was kept or dropped.
    void saveAsWritesNothingWhileTheDayIsNotCommitted() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        const QString day = f.openDay(window, {frame(8, 0, 1, 0, QStringLiteral("A")),
                                               frame(10, 0, 1, 0, QStringLiteral("B")),
                                               frame(12, 0, 1, 0, QStringLiteral("C"))});
        const QString copy = f.path(QStringLiteral("x.dts"));
        named<QAction>(window, "schedulingAction")->trigger();
        f.typeTime(1, 3, QStringLiteral("11"), QStringLiteral("00")); // A now overlaps B

        // Fixing the day: nothing is written and the day stays unsaved.
        f.chooser.queueChoice(ConflictChoice::Adjust);
        f.fileDialogs.queueFileName(copy);
        named<QAction>(window, "saveAsAction")->trigger();
        QCOMPARE(f.chooser.asked.size(), 1);
        QVERIFY(!QFile::exists(copy));
        // The document keeps its old path: the new name may take effect only once the file has
        // been written.
        QCOMPARE(seam(window).document().filePath(), day);
        QVERIFY(seam(window).isSchedulingMode());
        // The edits are still in the working copy, so closing has to ask. The unscripted question
        // is cancelled and the session goes on.
        QVERIFY(f.closingAsks(window));

        // Starting again from the saved day: still nothing written.
        f.chooser.queueChoice(ConflictChoice::Reschedule);
        f.fileDialogs.queueFileName(copy);
        named<QAction>(window, "saveAsAction")->trigger();
        QVERIFY(!QFile::exists(copy));

        // Dropping the edits: they are dropped, the mode ends, nothing is written or asked.
        f.typeTime(1, 3, QStringLiteral("11"), QStringLiteral("00"));
        // The title is changed too, to show that dropping the edits takes back more than the
        // frames.
        QTest::keyClicks(named<QLineEdit>(window, "titleEdit"), QStringLiteral("new"));
        f.chooser.queueChoice(ConflictChoice::CancelAndQuit);
        f.fileDialogs.queueFileName(copy);
        named<QAction>(window, "saveAsAction")->trigger();
        QVERIFY(!QFile::exists(copy));
        QVERIFY(!seam(window).isSchedulingMode());
        // A is back to 8:00 + 1:00 = 9:00, not the 11:00 that was typed.
        QCOMPARE(seam(window).plan().item(0)->end(), ScheduleTime(9, 0, 0));
        QCOMPARE(named<QLineEdit>(window, "titleEdit")->text(), QString());
        QVERIFY(!f.closingAsks(window));

        // The same choice inside Overwrite.
        named<QAction>(window, "schedulingAction")->trigger();
        f.typeTime(1, 3, QStringLiteral("11"), QStringLiteral("00"));
        // The bytes are read before the command so that an untouched file can be told from one
        // written again with other content.
        const QByteArray before = [&] {
            QFile file(day);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        f.chooser.queueChoice(ConflictChoice::CancelAndQuit);
        named<QAction>(window, "saveAction")->trigger();
        QVERIFY(!seam(window).isSchedulingMode());
        QFile file(day);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QVERIFY(!f.closingAsks(window));
    }

    void aCommittedTitleStaysUnsavedUntilSaved() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        const QString day =
            f.openDay(window, {frame(0, 0, 24, 0, QStringLiteral("A"))}, QStringLiteral("old"));
        // One action both enters and leaves the mode, so the triggers below come in pairs.
        QAction* mode = named<QAction>(window, "schedulingAction");
        QLineEdit* title = named<QLineEdit>(window, "titleEdit");
        mode->trigger();
        // setText() emits textChanged but not textEdited, so the new title must be noticed without
        // a key press.
        title->setText(QStringLiteral("renamed"));
        mode->trigger();
        mode->trigger(); // a session without edits forgets nothing
        mode->trigger();
        QCOMPARE(title->text(), QStringLiteral("renamed"));
        // The title is committed to the window but not to the file, and the empty session in
        // between must not clear that.
        QVERIFY(f.closingAsks(window));

        // Cancel brings the title back with the frames (after asking, as for the frames).
        mode->trigger();
        title->setText(QStringLiteral("cancelled"));
        f.prompter.queueAnswer(PromptAnswer::Yes);
        named<QToolButton>(window, "cancelEditingButton")->click();
        QCOMPARE(f.prompter.asked.last().text, message(kMsgRestoreQuestion));
        // Cancel goes back to the last committed title, "renamed", and not to "old", which is
        // still what the file holds.
        QCOMPARE(title->text(), QStringLiteral("renamed"));
        named<QAction>(window, "saveAction")->trigger();
        ScheduleFile file;
        file.setPath(day);
        QVERIFY(file.read() != nullptr);
        // The title is available only after read() has loaded the file.
        QCOMPARE(file.title(), QStringLiteral("renamed"));
        mode->trigger();
        // The save in the mode wrote the title, so after leaving it nothing differs from the disk.
        QVERIFY(!f.closingAsks(window));
    }

    void noQuestionWhenNothingDiffersFromTheFile() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        f.openDay(window, {frame(0, 0, 10, 0, QStringLiteral("A")),
                           frame(10, 0, 14, 0, QStringLiteral("B"))});
        QAction* mode = named<QAction>(window, "schedulingAction");

        // Edits dropped in the conflict dialog.
        mode->trigger();
        // A ran to 10:00 and now ends at 11:00, an hour into B, so leaving brings up the conflict
        // question.
        f.typeTime(1, 3, QStringLiteral("11"), QStringLiteral("00"));
        f.chooser.queueChoice(ConflictChoice::CancelAndQuit);
        mode->trigger();
        QVERIFY(!seam(window).isSchedulingMode());
        QVERIFY(!f.closingAsks(window));

        // Edits dropped by opening a file.
        mode->trigger();
        f.pasteText(1, 2, QStringLiteral("changed"));
        f.prompter.queueAnswer(PromptAnswer::Yes); // quit scheduling and open?
        f.fileDialogs.queueFileName(QString());    // then the dialog is cancelled
        const qsizetype asked = f.prompter.asked.size();
        named<QAction>(window, "openFileAction")->trigger();
        // Exactly one more prompt: giving up the edits is asked once, and the cancelled file
        // dialog adds nothing.
        QCOMPARE(f.prompter.asked.size(), asked + 1);
        QCOMPARE(f.fileDialogs.requests.size(), 1);
        QVERIFY(!f.closingAsks(window));

        // A save, then a session that touches nothing.
        mode->trigger();
        f.pasteText(1, 2, QStringLiteral("saved"));
        named<QAction>(window, "saveAction")->trigger();
        // The save has committed the working copy to the window's plan although the mode is still
        // on.
        QCOMPARE(seam(window).plan().item(0)->name(), QStringLiteral("saved"));
        // Leaves the mode, then enters and leaves it once more without an edit; none of this may
        // mark the saved day as changed.
        mode->trigger();
        mode->trigger();
        mode->trigger();
        QVERIFY(!f.closingAsks(window));
        // The one conflict question is from the first part; the dropped and the saved edits raised
        // none.
        QVERIFY(f.chooser.asked.size() == 1);
        // New asks nothing either, and leaves nothing to save.
        named<QAction>(window, "newFileAction")->trigger();
        QVERIFY(!f.closingAsks(window));
    }

    // Takes a day from adding items through a refused and an accepted leave to Save As, and then
    // reads it in a second window.
    void journeyFromAddingToReopening() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        seam(window).setAlarmRearmPending(false);
        f.click(named<QToolButton>(window, "enterSchedulingButton"));
        for (int i = 0; i < 3; ++i)
            f.click(named<QToolButton>(window, "addItemButton"));
        // The starting frame and three additions.
        QCOMPARE(f.work().count(), 4);
        // 00:00-07:00 自由, 07:00-09:00 朝, 09:00-18:00 仕事, 18:00-23:00 夜: an hour is missing.
        f.typeTime(1, 3, QStringLiteral("7"), QStringLiteral("00"));
        const QStringList names{QStringLiteral("朝"), QStringLiteral("仕事"), QStringLiteral("夜")};
        const QStringList starts{QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("18")};
        const QStringList ends{QStringLiteral("9"), QStringLiteral("18"), QStringLiteral("23")};
        for (int i = 0; i < 3; ++i) {
            // The start is set before the end, so the length comes from both: for row 4, 18:00 and
            // then 23:00 give 05:00. Row i + 2 is used because row 1 holds 自由.
            f.typeTime(i + 2, 1, starts[i], QStringLiteral("00"));
            f.typeTime(i + 2, 3, ends[i], QStringLiteral("00"));
            f.pasteText(i + 2, 2, names[i]);
        }
        QCOMPARE(f.list()->cellText(4, 4), QStringLiteral("05:00"));

        f.chooser.queueChoice(ConflictChoice::Adjust);
        f.click(named<QToolButton>(window, "leaveSchedulingButton"));
        QVERIFY(seam(window).isSchedulingMode()); // staying to fix the day
        QCOMPARE(f.chooser.asked.size(), 1);
        QCOMPARE(f.chooser.asked[0].code, 4); // the first frame starts after a gap
        // Refused, so the window's plan is still the single frame it started with.
        QCOMPARE(seam(window).plan().count(), 1);

        // An end of 0:00 is taken as the coming midnight, which stretches the last frame to 24:00
        // and closes the missing hour.
        f.typeTime(4, 3, QStringLiteral("0"), QStringLiteral("00"));
        f.click(named<QToolButton>(window, "leaveSchedulingButton"));
        QVERIFY(!seam(window).isSchedulingMode());
        // No second question, since the day now has no gap; the edits are committed and the alarms
        // must be armed again.
        QCOMPARE(f.chooser.asked.size(), 1);
        QVERIFY(seam(window).isChanged());
        QVERIFY(seam(window).alarmRearmPending());
        QCOMPARE(seam(window).plan().count(), 4);

        const QString path = f.path(QStringLiteral("journey.dts"));
        f.fileDialogs.queueFileName(path);
        named<QAction>(window, "saveAsAction")->trigger();
        QVERIFY(!seam(window).isChanged());
        // The first window is shut before the second starts, but its fixture stays in scope
        // because the file lies in its folder.
        f.stop();

        SchedulingFixture again;
        MainWindow& reopened = again.begin();
        // A new window knows nothing of the first, so what it shows can only have come from the
        // file.
        QVERIFY(seam(reopened).openScheduleFile(path, false));
        const DayPlan& day = seam(reopened).plan();
        QCOMPARE(day.count(), 4);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(day.item(i + 1)->name(), names[i]);
            QCOMPARE(day.item(i + 1)->start(), ScheduleTime(quint8(starts[i].toInt()), 0, 0));
        }
        // The last frame ends at the midnight that closes the day; clockForm() brings that to
        // 00:00 for the comparison.
        QCOMPARE(day.item(3)->end().clockForm(), ScheduleTime(0, 0, 0));
    }

    // Checks only that a picture of the window in the mode could be taken and saved; judging its
    // look is left to a person.
    void screenshot() {
        SchedulingFixture f;
        MainWindow& window = f.begin();
        f.showDay(window, {frame(0, 0, 7, 0, QStringLiteral("睡眠")),
                           frame(7, 0, 2, 0, QStringLiteral("朝食")),
                           frame(9, 0, 9, 0, QStringLiteral("仕事")),
                           frame(18, 0, 6, 0, QStringLiteral("自由"))});
        named<QLineEdit>(window, "titleEdit")->setText(QStringLiteral("平日"));
        f.click(named<QToolButton>(window, "enterSchedulingButton"));
        f.list()->moveCursorTo(3, 2);
        // A window not yet exposed may not have been laid out or painted, so the grab waits for
        // it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.grab().save(QStringLiteral("/tmp/tidemark_scheduling_mode.png")));
    }
};

// Supplies main(), which creates the application object and runs the slots in order. The .moc file
// has to be included after it because the Q_OBJECT class is defined in a .cpp file and not in a
// header.
QTEST_MAIN(MainWindowSchedulingTest)
#include "main_window_scheduling_test.moc"
