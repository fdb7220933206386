// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"
#include "ticking_label.h"

#include "calendar_side_panel.h"
#include "current_item_view.h"
#include "environment_damage_text.h"
#include "environment_file.h"
#include "message_catalogue.h"
#include "recent_files_menu.h"
#include "schedule_file.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

// Takes start and length, not start and end: item(8, 15, 3, 15, name) runs from 8:15 to 11:30. The
// casts narrow to a byte, so arguments must be valid clock values.
ScheduleFrame item(int h, int m, int dh, int dm, const QString& name) {
    ScheduleFrame f;
    f.setStart(ScheduleTime(quint8(h), quint8(m), 0));
    f.setDuration(ScheduleTime(quint8(dh), quint8(dm), 0));
    f.setName(name);
    return f;
}

DayPlan workDay() {
    DayPlan plan;
    ScheduleFrame work;
    work.setStart(ScheduleTime(9, 0, 0));
    work.setDuration(ScheduleTime(8, 0, 0));
    work.setName(QStringLiteral("仕事"));
    work.setColor(0xFF0000);
    plan.append(work);
    return plan;
}

// QCOMPARE returns from the function it stands in, so this helper has to return void. A failed
// write marks the test as failed, but the calling test goes on running.
void writeDay(const QString& path, const DayPlan& plan, const QString& title) {
    ScheduleFile file;
    file.setPath(path);
    file.setTitle(title);
    QCOMPARE(file.write(plan), 0);
}

// An edit of the shown day, as scheduling mode would commit it.
void changeTheDay(MainWindow& window) {
    // Needs an item at index 0. A new day meets this too, since it starts with the free frame.
    seam(window).editPlan([](DayPlan& plan) { plan.item(0)->setMemo(QStringLiteral("edited")); });
}

// A run of the program that opens the work day at `path` and ends: the settings name it.
void runOnceWith(MainWindowFixture& f, const QString& path) {
    // The day must be on disk before it is opened, and stop() must come last, because the next
    // start() on the same fixture reads the settings this run leaves behind.
    writeDay(path, workDay(), QString());
    MainWindow& window = f.start();
    seam(window).openRecent(path);
    f.stop();
}

// A file that cannot be opened gives an empty array, the same as an empty file, so two missing
// files would compare equal.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test builds its own fixture and shares nothing with the others. Answers for prompts and
// file dialogs are queued before the action that needs them, and the tests then look at what was
// asked, what the window holds and what is on disk.
class MainWindowFileTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheFreeFrameOnly() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        QCOMPARE(seam(window).plan().count(), 1);
        QCOMPARE(seam(window).plan().item(0)->name(), QStringLiteral("自由"));
        QVERIFY(seam(window).document().filePath().isEmpty());
    }

    void askSaveChangesAnswers() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        QCOMPARE(seam(window).askSaveChanges(), PromptAnswer::Yes); // unchanged: go on, no question
        QVERIFY(f.prompter.asked.isEmpty());

        // From here on the day has an unsaved edit, and every call below has to ask. Neither
        // Cancel nor No clears the changed mark, so one edit serves all the remaining answers.
        changeTheDay(window);
        f.prompter.queueAnswer(PromptAnswer::Cancel);
        QCOMPARE(seam(window).askSaveChanges(), PromptAnswer::Cancel);
        QCOMPARE(f.prompter.asked.last().text, message(kMsgSaveChangesQuestion));
        QCOMPARE(f.prompter.asked.last().title, QStringLiteral("終了")); // asked on quitting

        f.prompter.queueAnswer(PromptAnswer::No);
        QCOMPARE(seam(window).askSaveChanges(), PromptAnswer::No);

        // Yes saves; with no file in use that is Save As, and cancelling it stops.
        f.prompter.queueAnswer(PromptAnswer::Yes);
        // No file name is queued, so the Save As dialog counts as cancelled. The caller gets
        // Cancel although the user said Yes, since going on would lose the edit.
        QCOMPARE(seam(window).askSaveChanges(), PromptAnswer::Cancel);
        QVERIFY(seam(window).isChanged());

        f.prompter.queueAnswer(PromptAnswer::Yes);
        // Yes answers the question and the name answers the dialog that follows. The name has no
        // extension, and the file appears as day.dts.
        f.fileDialogs.queueFileName(f.path(QStringLiteral("day")));
        QCOMPARE(seam(window).askSaveChanges(), PromptAnswer::Yes);
        QVERIFY(!seam(window).isChanged());
        QVERIFY(QFile::exists(f.path(QStringLiteral("day.dts"))));
    }

    void eachFileMenuItemHasItsOwnAccelerator() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        QStringList keys;
        for (const QAction* action : named<QMenu>(window, "fileMenu")->actions()) {
            if (action->isSeparator())
                continue;
            const QString text = action->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            // indexOf gives -1 when there is no ampersand, and an ampersand at the very end has no
            // letter after it. Both fail here, with the item's text as the message.
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
            // Accelerators ignore case, so letters are compared in upper case. In "Save &As" the
            // ampersand is at 5 and the key is A.
            const QString key = text.mid(amp + 1, 1).toUpper();
            QVERIFY2(!keys.contains(key), qPrintable(text));
            keys << key;
        }
        QCOMPARE(keys.size(), 10); // with Import from and Publish to Calendar
    }

    void openShowsTheDayAndTitleAndRemembersTheFile() {
        MainWindowFixture f;
        const QString path = f.path(QStringLiteral("work.dts"));
        writeDay(path, workDay(), QStringLiteral("平日"));
        MainWindow& window = f.start();
        f.fileDialogs.queueFileName(path);
        named<QAction>(window, "openFileAction")->trigger();
        // The opened day replaces the free frame. Were it added to it, the count would be 2.
        QCOMPARE(seam(window).plan().count(), 1);
        QCOMPARE(seam(window).plan().item(0)->name(), QStringLiteral("仕事"));
        QCOMPARE(named<QLineEdit>(window, "titleEdit")->text(), QStringLiteral("平日"));
        QCOMPARE(named<QLineEdit>(window, "titleEdit")->toolTip(), path);
        QCOMPARE(seam(window).document().filePath(), path);
        QCOMPARE(seam(window).week().dayFilePath(), path);
        QCOMPARE(seam(window).recentFiles()->newestPath(), path);
        // Opening does not finish setting the alarm for the new day; it leaves that pending.
        QVERIFY(seam(window).alarmRearmPending());
    }

    void damagedFileKeepsTheDayAndTheFileInUse() {
        MainWindowFixture f;
        const QString good = f.path(QStringLiteral("good.dts"));
        writeDay(good, workDay(), QString());
        const QString bad = f.path(QStringLiteral("bad.dts"));
        QByteArray cut = contentOf(good);
        // One missing byte at the end is enough for the file to count as damaged.
        cut.chop(1);
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(cut);
        out.close();

        MainWindow& window = f.start();
        QVERIFY(seam(window).openScheduleFile(good, true));
        // A failed open must leave the window as it was: the good path stays in use and its item
        // stays shown, so a later save cannot go to the damaged file.
        QVERIFY(!seam(window).openScheduleFile(bad, true));
        QCOMPARE(f.prompter.asked.last().text, fileErrorText(kMsgDamagedFile, bad));
        QCOMPARE(seam(window).document().filePath(), good);
        QCOMPARE(seam(window).plan().item(0)->name(), QStringLiteral("仕事"));

        // Overwrite now writes the shown day back to the good file, never over the bad one.
        QVERIFY(seam(window).saveScheduleFile());
        QCOMPARE(contentOf(bad), cut);
    }

    void fileOfAnotherKindOrMissing() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        const QString text = f.path(QStringLiteral("notes.txt"));
        QFile out(text);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("hello");
        out.close();
        // Chosen through the dialog, a file of another kind is reported as damaged, whereas a path
        // that no longer exists gets a message of its own below.
        f.fileDialogs.queueFileName(text);
        named<QAction>(window, "openFileAction")->trigger();
        QCOMPARE(f.prompter.asked.last().text, fileErrorText(kMsgDamagedFile, text));

        const QString missing = f.path(QStringLiteral("gone.dts"));
        seam(window).openRecent(missing);
        QCOMPARE(f.prompter.asked.last().text, fileErrorText(kMsgFileMissing, missing));
        QCOMPARE(seam(window).plan().item(0)->name(), QStringLiteral("自由"));
    }

    void openWhileChangedAndCancelledStopsBeforeTheDialog() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        changeTheDay(window);
        f.prompter.queueAnswer(PromptAnswer::Cancel);
        named<QAction>(window, "openFileAction")->trigger();
        // The question comes before the dialog, so after Cancel no file name is ever requested.
        QVERIFY(f.fileDialogs.requests.isEmpty());
    }

    void saveAsAddsTheExtensionAndOverwriteKeepsABackup() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        f.fileDialogs.queueFileName(f.path(QStringLiteral("plan")));
        named<QAction>(window, "saveAsAction")->trigger();
        const QString path = f.path(QStringLiteral("plan.dts"));
        QCOMPARE(seam(window).document().filePath(), path);
        QVERIFY(!seam(window).isChanged());
        const QByteArray first = contentOf(path);
        // Fixes the size of a saved day that holds just the free frame. A change to the file
        // format that alters the length shows up here.
        QCOMPARE(first.size(), 268);

        // A name that already has an extension keeps it: plan.txt stays plan.txt, while plan
        // became plan.dts above.
        f.fileDialogs.queueFileName(f.path(QStringLiteral("plan.txt")));
        named<QAction>(window, "saveAsAction")->trigger();
        QVERIFY(QFile::exists(f.path(QStringLiteral("plan.txt"))));

        named<QLineEdit>(window, "titleEdit")->setText(QStringLiteral("new title"));
        f.prompter.queueAnswer(PromptAnswer::No);
        // The last Save As made plan.txt the file in use, so plan.dts is opened again to be the
        // target of the overwrite.
        seam(window).openScheduleFile(path, false);
        // Opening put the file's own title back in the field, so the title is typed again. A new
        // title alone is enough to mark the day as changed.
        named<QLineEdit>(window, "titleEdit")->setText(QStringLiteral("new title"));
        QVERIFY(seam(window).isChanged());
        QVERIFY(seam(window).saveScheduleFile());
        // The backup takes the file's base name with the extension BAK and holds the bytes from
        // before the overwrite.
        QCOMPARE(contentOf(f.path(QStringLiteral("plan.BAK"))), first);
        QVERIFY(contentOf(path) != first);
    }

    void failedSaveKeepsTheChangedMarkAndTheFileInUse() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        changeTheDay(window);
        // A folder where a file should be: the write cannot succeed.
        const QString blocked = f.path(QStringLiteral("blocked.dts"));
        // The inner folder keeps blocked.dts from being empty, so it cannot simply be removed to
        // make room for the file either.
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inner")));
        f.fileDialogs.queueFileName(blocked);
        f.prompter.queueAnswer(PromptAnswer::Yes); // replace?
        named<QAction>(window, "saveAsAction")->trigger();
        QVERIFY(seam(window).isChanged());
        QVERIFY(seam(window).document().filePath().isEmpty());
        // Closing then still asks, and a failed save keeps the window open.
        f.prompter.queueAnswer(PromptAnswer::Yes);
        f.fileDialogs.queueFileName(blocked);
        f.prompter.queueAnswer(PromptAnswer::Yes);
        QCOMPARE(seam(window).askSaveChanges(), PromptAnswer::Cancel);
    }

    void readOnlyFileIsNotOverwritten() {
        MainWindowFixture f;
        const QString path = f.path(QStringLiteral("ro.dts"));
        writeDay(path, workDay(), QString());
        const QByteArray before = contentOf(path);
        // Write permission is taken away only after the day has been written. Opening still works,
        // and it is the save that must be refused.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        MainWindow& window = f.start();
        QVERIFY(seam(window).openScheduleFile(path, false));
        changeTheDay(window);
        QVERIFY(!seam(window).saveScheduleFile());
        QCOMPARE(f.prompter.asked.last().text, fileErrorText(kMsgReadOnly, path));
        QCOMPARE(contentOf(path), before);
        QVERIFY(seam(window).isChanged());
    }

    void newClearsTheDayButKeepsTheRecentList() {
        MainWindowFixture f;
        const QString path = f.path(QStringLiteral("work.dts"));
        writeDay(path, workDay(), QStringLiteral("t"));
        MainWindow& window = f.start();
        seam(window).openRecent(path);
        // The opened day is unchanged, so New asks nothing and no answer is queued.
        named<QAction>(window, "newFileAction")->trigger();
        QCOMPARE(seam(window).plan().count(), 1);
        QCOMPARE(seam(window).plan().item(0)->name(), QStringLiteral("自由"));
        QVERIFY(seam(window).document().filePath().isEmpty());
        QVERIFY(named<QLineEdit>(window, "titleEdit")->text().isEmpty());
        QCOMPARE(seam(window).recentFiles()->count(), 1);
    }

    void openingAnotherDayFollowsItsRunningItemAtOnce() {
        MainWindowFixture f;
        DayPlan deep;
        // Runs from 8:15 to 11:30, so it is the running item at 11:24. The other day's item runs
        // from 13:00 to 14:00 and is not.
        deep.append(item(8, 15, 3, 15, QStringLiteral("Deep work")));
        DayPlan later;
        later.append(item(13, 0, 1, 0, QStringLiteral("Lunch walk")));
        writeDay(f.path(QStringLiteral("deep.dts")), deep, QString());
        writeDay(f.path(QStringLiteral("later.dts")), later, QString());
        f.clock.setTime(QTime(11, 24));
        MainWindow& window = f.start();
        // Fetches the panel anew at each call, so it reads what is shown at that moment.
        const auto shownItem = [&] {
            return seam(window).views().calendarSidePanel()->currentItemView->itemNameEdit->text();
        };
        seam(window).openRecent(f.path(QStringLiteral("deep.dts")));
        seam(window).tick();
        QCOMPARE(shownItem(), QStringLiteral("Deep work"));
        QCOMPARE(seam(window).alarmWatchedItem().name(), QStringLiteral("Deep work"));

        // Before any tick: no item runs at 11:24 in the day now open. The panel is emptied,
        // not built again (its calendar is a large part of the start-up).
        const CalendarSidePanel* panel = seam(window).views().calendarSidePanel();
        seam(window).openRecent(f.path(QStringLiteral("later.dts")));
        QCOMPARE(seam(window).views().calendarSidePanel(), panel);
        QCOMPARE(shownItem(), QStringLiteral("---")); // the panel's "no item"
        QVERIFY(panel->currentItemView->startTimeEdit->text().isEmpty());
        QCOMPARE(panel->currentItemView->remainingTimeEdit->text(), QStringLiteral("00:00"));
        QVERIFY(!seam(window).alarmWatchedItem().isUsed());
        // An index equal to the plan's capacity, one past the last possible slot, means that no
        // item is running.
        QCOMPARE(seam(window).currentIndex(), seam(window).plan().capacity());

        // At 13:10 the first day has nothing running, as its item ended at 11:30. Going there and
        // back makes the second open a real change of day, and Lunch walk must show without a
        // tick.
        f.clock.setTime(QTime(13, 10));
        seam(window).openRecent(f.path(QStringLiteral("deep.dts")));
        seam(window).openRecent(f.path(QStringLiteral("later.dts")));
        QCOMPARE(shownItem(), QStringLiteral("Lunch walk"));
        QCOMPARE(seam(window).alarmWatchedItem().name(), QStringLiteral("Lunch walk"));
    }

    void aDamagedSettingsFileKeepsWhatItHoldsIsToldOnceAndIsKeptBeside() {
        MainWindowFixture f;
        const QString path = f.path(QStringLiteral("work.dts"));
        runOnceWith(f, path);
        // The week path's end unit damaged: the week block no longer reads, the rest does.
        const QString settings = f.path(QStringLiteral("config/TidemarkEnv.dev"));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray damaged = file.readAll();
        file.close();
        // Two bytes, low one first, give the distance from 128 to the week block: 0x20 and 0x01
        // make 288, so week is 416 and byte 448 is changed. The casts stop a signed char from
        // turning negative.
        const qsizetype week = 128 + (quint8(damaged[128]) | quint8(damaged[129]) << 8);
        // Overwrites one byte in place, so the length of the file and the position of everything
        // else stay the same.
        damaged[week + 32] = 'A';
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();

        // Drops whatever the first run asked, so that the count below covers the second start
        // alone.
        f.prompter.asked.clear();
        MainWindow& again = f.start();
        QCOMPARE(seam(again).document().filePath(), path);
        QCOMPARE(seam(again).recentFiles()->count(), 1);
        QCOMPARE(f.prompter.asked.size(), 1);
        EnvironmentReadReport lostWeek;
        lostWeek.damaged = true;
        // Clears the week flag from the full set: all parts are expected to be kept except that
        // one.
        lostWeek.keptParts = EnvironmentReadReport::AllParts & ~EnvironmentReadReport::WeekAutoOpen;
        QCOMPARE(
            f.prompter.asked[0].text,
            environmentDamageText(settings, lostWeek, EnvironmentFile::damagedPathOf(settings)));
        // The shutdown writes the settings again. The checks below need this: the damaged bytes
        // must survive in the copy, and the file at the usual path must read without error.
        f.stop();

        QFile kept(EnvironmentFile::damagedPathOf(settings));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damaged);
        AlarmSettings alarms;
        WeekSchedule weekSettings;
        QCOMPARE(EnvironmentFile(alarms, weekSettings).read(settings), 0);
    }

    void restartReopensTheLastFile() {
        MainWindowFixture f;
        const QString path = f.path(QStringLiteral("work.dts"));
        runOnceWith(f, path);
        QVERIFY(QFile::exists(f.path(QStringLiteral("config/TidemarkEnv.dev"))));
        MainWindow& again = f.start();
        QCOMPARE(seam(again).document().filePath(), path);
        QCOMPARE(seam(again).plan().item(0)->name(), QStringLiteral("仕事"));
        // Reopening the last file at the start must not list it a second time.
        QCOMPARE(seam(again).recentFiles()->count(), 1);
    }

    void dayFirstSavedWithSaveAsReopensAtTheNextStart() {
        MainWindowFixture f;
        const QString path = f.path(QStringLiteral("fresh.dts"));
        {
            // The block ends the life of this reference together with the first run, so the code
            // after it cannot use a window that was stopped.
            MainWindow& window = f.start();
            changeTheDay(window);
            f.fileDialogs.queueFileName(path);
            named<QAction>(window, "saveAsAction")->trigger();
            // Save As has to enter the new file in the recent list as opening does.
            QCOMPARE(seam(window).recentFiles()->newestPath(), path);
            f.stop();
        }
        MainWindow& again = f.start();
        QCOMPARE(seam(again).document().filePath(), path);
        // The memo was set before the save and is read back from disk by the second run, so the
        // edit itself reached the file.
        QCOMPARE(seam(again).plan().item(0)->memo(), QStringLiteral("edited"));
    }
};

// Supplies main() with an application object, which widgets need before any is created. The moc
// include after it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(MainWindowFileTest)
#include "main_window_file_test.moc"
