/*
 * Drives the main form through opening, saving, starting anew and restarting, with real files in
 * the fixture's folder and scripted answers in place of dialogs. A test queues its answers and
 * file names first, because the form takes them during the call that needs them. It then runs a
 * command and checks the form's state, the questions asked or the bytes on disk. Setting the
 * form's changed mark by hand stands in for an edit. Each test has its own fixture, so form state
 * does not carry over between tests.
 */
#include "form_fixture.h"

#include "file_log_on_menu.h"
#include "j_schedule_file.h"
#include "message_catalogue.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

// One frame from 9:00 lasting eight hours, so to 17:00. Its name differs from the free frame's,
// which is how the tests tell a loaded day from a blank one.
JDayPlan workDay() {
    JDayPlan plan;
    JScheduleFrame work;
    work.setStart(JSchTime(9, 0, 0));
    work.setDuration(JSchTime(8, 0, 0));
    work.setName(QStringLiteral("仕事"));
    work.setColor(0xFF0000);
    plan.append(work);
    return plan;
}

void writeDay(const QString& path, const JDayPlan& plan, const QString& title) {
    JScheduleFile file;
    file.setPath(path);
    file.setTitle(title);
    // A result of 0 means the file was written.
    QCOMPARE(file.write(plan), 0);
}

// Gives an empty array if the file cannot be opened, so a missing file looks the same as an empty
// one.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TidemarkFormFileTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheFreeFrameOnly() {
        FormFixture f;
        TTidemarkForm& form = f.start();
        // A blank day is not an empty plan: it holds the one free frame.
        QCOMPARE(form.plan().count(), 1);
        QCOMPARE(form.plan().item(0)->name(), QStringLiteral("自由"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Tidemark"));
        QVERIFY(form.filePath().isEmpty());
    }

    void askSaveChangesAnswers() {
        FormFixture f;
        TTidemarkForm& form = f.start();
        QCOMPARE(form.askSaveChanges(), int(AnswerYes)); // unchanged: go on, no question
        QVERIFY(f.prompter.asked.isEmpty());

        form.changed = true;
        f.prompter.queueAnswer(AnswerCancel);
        QCOMPARE(form.askSaveChanges(), int(AnswerCancel));
        QCOMPARE(f.prompter.asked.last().text, message(kMsgSaveChangesQuestion, 0));
        QCOMPARE(f.prompter.asked.last().title, message(kMsgNewTitle, 0));

        f.prompter.queueAnswer(AnswerNo);
        // No leaves the changed mark set; otherwise the next call would return Yes without asking.
        QCOMPARE(form.askSaveChanges(), int(AnswerNo));

        // Yes saves; with no file in use that is Save As, and cancelling it stops.
        f.prompter.queueAnswer(AnswerYes);
        QCOMPARE(form.askSaveChanges(), int(AnswerCancel));
        QVERIFY(form.isChanged());

        f.prompter.queueAnswer(AnswerYes);
        // The queued name has no extension; the save adds .dts.
        f.fileDialogs.queueFileName(f.path(QStringLiteral("day")));
        QCOMPARE(form.askSaveChanges(), int(AnswerYes));
        QVERIFY(!form.isChanged());
        QVERIFY(QFile::exists(f.path(QStringLiteral("day.dts"))));
    }

    void openShowsTheDayAndTitleAndRemembersTheFile() {
        FormFixture f;
        const QString path = f.path(QStringLiteral("work.dts"));
        writeDay(path, workDay(), QStringLiteral("平日"));
        TTidemarkForm& form = f.start();
        f.fileDialogs.queueFileName(path);
        form.FileOpenExecute();
        QCOMPARE(form.plan().count(), 1);
        QCOMPARE(form.plan().item(0)->name(), QStringLiteral("仕事"));
        QCOMPARE(form.SchTitleEdit->text(), QStringLiteral("平日"));
        QCOMPARE(form.SchTitleEdit->toolTip(), path);
        QCOMPARE(form.filePath(), path);
        QCOMPARE(form.dayFilePath, path);
        QCOMPARE(form.recentFileList()->newestPath(), path);
        QVERIFY(form.alarmRearmPending);
    }

    void damagedFileKeepsTheDayAndTheFileInUse() {
        FormFixture f;
        const QString good = f.path(QStringLiteral("good.dts"));
        writeDay(good, workDay(), QString());
        const QString bad = f.path(QStringLiteral("bad.dts"));
        QByteArray cut = contentOf(good);
        // Losing a single byte at the end is enough for the file to be refused.
        cut.chop(1);
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(cut);
        // Closing flushes the bytes, so the form later reads everything that was written.
        out.close();

        TTidemarkForm& form = f.start();
        QVERIFY(form.openScheduleFile(good, true));
        QVERIFY(!form.openScheduleFile(bad, true));
        QCOMPARE(f.prompter.asked.last().text, fileErrorText(kMsgDamagedFile, bad, 0));
        QCOMPARE(form.filePath(), good);
        QCOMPARE(form.plan().item(0)->name(), QStringLiteral("仕事"));

        // Overwrite now writes the shown day back to the good file, never over the bad one.
        form.changed = true;
        QCOMPARE(form.saveScheduleFile(), int(AnswerYes));
        QCOMPARE(contentOf(bad), cut);
    }

    void fileOfAnotherKindOrMissing() {
        FormFixture f;
        TTidemarkForm& form = f.start();
        const QString text = f.path(QStringLiteral("notes.txt"));
        QFile out(text);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("hello");
        out.close();
        f.fileDialogs.queueFileName(text);
        form.FileOpenExecute();
        QCOMPARE(f.prompter.asked.last().text, fileErrorText(kMsgDamagedFile, text, 0));

        const QString missing = f.path(QStringLiteral("gone.dts"));
        // A recent entry opens without the file dialog, so no name is queued.
        form.openRecent(missing);
        QCOMPARE(f.prompter.asked.last().text, fileErrorText(kMsgFileMissing, missing, 0));
        // Neither failure touched the day shown since the start.
        QCOMPARE(form.plan().item(0)->name(), QStringLiteral("自由"));
    }

    void openWhileChangedAndCancelledStopsBeforeTheDialog() {
        FormFixture f;
        TTidemarkForm& form = f.start();
        form.changed = true;
        f.prompter.queueAnswer(AnswerCancel);
        form.FileOpenExecute();
        // The save question comes before the file dialog, so cancelling it leaves no request
        // recorded.
        QVERIFY(f.fileDialogs.requests.isEmpty());
    }

    void saveAsAddsTheExtensionAndOverwriteKeepsABackup() {
        FormFixture f;
        TTidemarkForm& form = f.start();
        form.changed = true;
        f.fileDialogs.queueFileName(f.path(QStringLiteral("plan")));
        form.saveScheduleFileAsCommand();
        const QString path = f.path(QStringLiteral("plan.dts"));
        QCOMPARE(form.filePath(), path);
        QVERIFY(!form.isChanged());
        const QByteArray first = contentOf(path);
        // The size of a day with just the free frame and an empty title; a change in the file
        // format would show up here.
        QCOMPARE(first.size(), 268);

        f.fileDialogs.queueFileName(f.path(QStringLiteral("plan.txt")));
        form.saveScheduleFileAsCommand();
        QVERIFY(QFile::exists(f.path(QStringLiteral("plan.txt"))));

        form.SchTitleEdit->setText(QStringLiteral("new title"));
        // The last save went to plan.txt, so plan.dts is opened again to make it the file in use.
        // Loading takes the title from the file, which is why the title is set once more
        // afterwards.
        form.openScheduleFile(path, false);
        form.SchTitleEdit->setText(QStringLiteral("new title"));
        form.changed = true;
        QCOMPARE(form.saveScheduleFile(), int(AnswerYes));
        // The backup has .BAK in place of .dts and holds the bytes from before the overwrite.
        QCOMPARE(contentOf(f.path(QStringLiteral("plan.BAK"))), first);
        QVERIFY(contentOf(path) != first);
    }

    void failedSaveKeepsTheChangedMarkAndTheFileInUse() {
        FormFixture f;
        TTidemarkForm& form = f.start();
        form.changed = true;
        // A folder where a file should be: the write cannot succeed.
        const QString blocked = f.path(QStringLiteral("blocked.dts"));
        // The inner folder keeps the blocked path from being an empty folder, which could be
        // removed to make way for the file.
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inner")));
        f.fileDialogs.queueFileName(blocked);
        f.prompter.queueAnswer(AnswerYes); // replace?
        form.saveScheduleFileAsCommand();
        QVERIFY(form.isChanged());
        QVERIFY(form.filePath().isEmpty());
        // Closing then still asks, and a failed save keeps the window open.
        f.prompter.queueAnswer(AnswerYes);
        f.fileDialogs.queueFileName(blocked);
        // Answers are used in the order queued: the first Yes accepts saving, this one accepts
        // replacing the existing path.
        f.prompter.queueAnswer(AnswerYes);
        QCOMPARE(form.askSaveChanges(), int(AnswerCancel));
    }

    void readOnlyFileIsNotOverwritten() {
        FormFixture f;
        const QString path = f.path(QStringLiteral("ro.dts"));
        writeDay(path, workDay(), QString());
        const QByteArray before = contentOf(path);
        // Write permission goes only after the file has been written. Reading stays allowed, so
        // opening succeeds and just the save is refused.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        TTidemarkForm& form = f.start();
        QVERIFY(form.openScheduleFile(path, false));
        form.changed = true;
        // A refused save gives the same result as a cancelled question, so a caller can treat both
        // as a reason to stop.
        QCOMPARE(form.saveScheduleFile(), int(AnswerCancel));
        QCOMPARE(f.prompter.asked.last().text, fileErrorText(kMsgReadOnly, path, 0));
        QCOMPARE(contentOf(path), before);
        QVERIFY(form.isChanged());
    }

    void newClearsTheDayButKeepsTheRecentList() {
        FormFixture f;
        const QString path = f.path(QStringLiteral("work.dts"));
        writeDay(path, workDay(), QStringLiteral("t"));
        TTidemarkForm& form = f.start();
        form.openRecent(path);
        form.newSchedule();
        QCOMPARE(form.plan().count(), 1);
        QCOMPARE(form.plan().item(0)->name(), QStringLiteral("自由"));
        QVERIFY(form.filePath().isEmpty());
        QVERIFY(form.SchTitleEdit->text().isEmpty());
        // The file opened earlier stays listed although it is no longer in use.
        QCOMPARE(form.recentFileList()->count(), 1);
    }

    void restartReopensTheLastFile() {
        FormFixture f;
        const QString path = f.path(QStringLiteral("work.dts"));
        writeDay(path, workDay(), QString());
        {
            TTidemarkForm& form = f.start();
            form.openRecent(path);
            // Ends the first run of the form; the block keeps its reference from being used
            // afterwards.
            f.stop();
        }
        QVERIFY(QFile::exists(f.path(QStringLiteral("config/TidemarkEnv.dev"))));
        // The same fixture starts again on the same folder, so the new form finds the settings
        // left by the first and opens the last file from them.
        TTidemarkForm& again = f.start();
        QCOMPARE(again.filePath(), path);
        QCOMPARE(again.plan().item(0)->name(), QStringLiteral("仕事"));
        // Reopening the file at start does not add a second entry for it.
        QCOMPARE(again.recentFileList()->count(), 1);
    }
};

QTEST_MAIN(TidemarkFormFileTest)
#include "tidemark_form_file_test.moc"
