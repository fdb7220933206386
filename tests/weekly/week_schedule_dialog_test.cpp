// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_plan.h"
#include "file_drop.h"
#include "message_catalogue.h"
#include "schedule_file.h"
#include "scripted_file_dialogs.h"
#include "scripted_prompter.h"
#include "test_language.h"
#include "unnamed_tab_stops.h"
#include "week_schedule_dialog.h"
#include "week_schedule_file.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// The folder is a string literal supplied as a macro, joined to the slash at compile time.
QString dataFile(const char* name) {
    return QStringLiteral(TIDEMARK_TEST_DATA_DIR "/") + QLatin1String(name);
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The week is copied out while the local reader still exists. A file that cannot be read gives an
// empty week, so a test expecting a day in it fails on the comparison and not on a null pointer.
WeekSchedule weekFileAt(const QString& path) {
    WeekScheduleFile file;
    file.setPath(path);
    const WeekSchedule* week = file.read();
    return week ? *week : WeekSchedule();
}

// The member order matters: the dialog holds pointers to the prompter and the file dialogs, so it
// is declared last, built after them and destroyed before them. The scratch folder comes first and
// is therefore removed last.
struct DialogRig {
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    ScriptedFileDialogs fileDialogs;
    WeekScheduleDialog dialog{&prompter, &fileDialogs};

    // Shown at once, because the tests click in the dialog, move the focus and use isVisible() to
    // tell whether it has closed.
    DialogRig() { dialog.show(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // A day file with one item, copied into the scratch folder under `name`.
    QString dayFile(const QString& name) {
        const QString target = path(name);
        // QFile::copy does not overwrite, so within one rig each name should be used for one file
        // only.
        QFile::copy(dataFile("one_free_frame.dts"), target);
        return target;
    }
    void chooseDay(int day, const QString& file) { chooseDays(day, {file}); }
    void chooseDays(int day, const QStringList& files) {
        // The answer has to be queued before the click, since the click runs the whole choice
        // before it returns. An empty list stands for a cancelled file dialog.
        fileDialogs.queueFileNames(files);
        QTest::mouseClick(dialog.dayButtons[day], Qt::LeftButton);
    }
    // A schedule file that names no item, a week file, a cut schedule and a missing name.
    QString emptyDay() {
        ScheduleFile empty;
        empty.setPath(path(QStringLiteral("empty.dts")));
        empty.write(DayPlan());
        return empty.path();
    }
    QString weekFile() {
        QFile::copy(dataFile("monday.dtw"), path(QStringLiteral("week.dtw")));
        return path(QStringLiteral("week.dtw"));
    }
    // One byte short of a good schedule is enough to count as damaged. The file is closed, and its
    // bytes written out, when `out` goes out of scope on return, so the caller can read it at
    // once.
    QString cutDay() {
        QFile out(path(QStringLiteral("cut.dts")));
        if (out.open(QIODevice::WriteOnly))
            out.write(contentOf(dataFile("three_frames.dts")).chopped(1));
        return out.fileName();
    }
};

// The error box of a day's file: the day, its path and why it cannot be used.
QString dayError(const char* day, int code, const QString& path) {
    // Both parts are filled in by one arg() call, so a percent sign and digit inside the path is
    // not taken for a place marker. The result reads like "Monday: /path/mon.dts" within the
    // message.
    return fileErrorText(code, QStringLiteral("%1: %2").arg(QLatin1String(day), path));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The language is shared by the whole process: tests that switch to English
// go back to Japanese, which the tests without a switch expect in their texts.
class WeekScheduleDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Each day's field is named by its weekday's label, its button by the weekday too.
    void everyTabStopIsNamed() {
        ScriptedPrompter prompter;
        ScriptedFileDialogs dialogs;
        // Set before the dialog is built, because a dialog keeps the texts of the language it was
        // built under.
        useLanguage(kLanguageEnglish);
        WeekScheduleDialog dialog(&prompter, &dialogs);
        QCOMPARE(unnamedTabStops(&dialog), QStringList());
        // Looks a control up by its object name and asks for the name a screen reader would get.
        // The result is used without a null check, so the control must exist.
        const auto nameOf = [&dialog](const char* control) {
            return QAccessible::queryAccessibleInterface(
                       dialog.findChild<QWidget*>(QLatin1String(control)))
                ->text(QAccessible::Name);
        };
        QCOMPARE(nameOf("sundayFileEdit"), QStringLiteral("SUN"));
        QCOMPARE(nameOf("saturdayChooseFileButton"), QStringLiteral("SAT: Choose a Schedule File"));
        useLanguage(kLanguageJapanese);
    }

    void controlsAndTextsByLanguage() {
        ScriptedPrompter prompter;
        ScriptedFileDialogs dialogs;
        WeekScheduleDialog japanese(&prompter, &dialogs);
        QCOMPARE(japanese.windowTitle(), QStringLiteral("週間スケジュール作成"));
        QCOMPARE(japanese.findChild<QLabel*>(QStringLiteral("wednesdayLabel"))->text(),
                 QStringLiteral("水"));
        useLanguage(kLanguageEnglish);
        WeekScheduleDialog english(&prompter, &dialogs);
        // Switched back before anything is read: the English dialog must keep its English texts
        // although the language has changed since.
        useLanguage(kLanguageJapanese);
        QCOMPARE(english.windowTitle(), QStringLiteral("Create Weekly Schedule"));
        QCOMPARE(english.findChild<QLabel*>(QStringLiteral("saturdayLabel"))->text(),
                 QStringLiteral("SAT"));

        // Rows of 353 × 22, 26 apart; the buttons sit below the list and the client area
        // ends 8 pixels under them.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(japanese.dayPanels[i]->size(), QSize(353, 22));
            // The offsets are measured from the first row, so the last one, Saturday, lies 156
            // below Sunday.
            QCOMPARE(japanese.dayPanels[i]->y() - japanese.dayPanels[0]->y(), 26 * i);
            QVERIFY(!japanese.dayEdits[i]->isReadOnly());
        }
        // Ties the object names to the indexes: 0 is Sunday, so Tuesday is 2. The other tests rely
        // on this numbering.
        QCOMPARE(japanese.findChild<QLineEdit*>(QStringLiteral("tuesdayFileEdit")),
                 japanese.dayEdits[2]);
        QCOMPARE(japanese.dayFilesPanel->y(), japanese.toolPanel->height());
        // QRect::bottom() is the last row inside the rectangle, so the first row below it is one
        // more.
        QCOMPARE(japanese.okButton->y(), japanese.dayFilesPanel->geometry().bottom() + 1);
        QCOMPARE(japanese.height(), japanese.okButton->geometry().bottom() + 1 + 8);
        QCOMPARE(japanese.width(), japanese.dayFilesPanel->width());
        QCOMPARE(japanese.saveButton->defaultAction()->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+S")));
    }

    void appendWeekFileExtension_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        QTest::newRow("no extension") << "/d/monday"
                                      << "/d/monday.dtw";
        QTest::newRow("other extension") << "/d/week.txt"
                                         << "/d/week.txt";
        QTest::newRow("week extension") << "/d/week.dtw"
                                        << "/d/week.dtw";
        // Only a dot in the file name counts as an extension; the one in the folder d.x must not
        // stop .dtw from being added.
        QTest::newRow("dotted folder") << "/d.x/monday"
                                       << "/d.x/monday.dtw";
    }
    void appendWeekFileExtension() {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        // The leading :: is needed, since inside the class the plain name means this test slot and
        // not the function under test.
        QCOMPARE(::appendWeekFileExtension(given), stored);
    }

    void choosingADayFileChecksItAndMarksTheChange() {
        useLanguage(kLanguageEnglish);
        DialogRig rig;
        // Each helper writes its file while the list is built, except for the last path, which is
        // deliberately left without a file.
        const std::pair<QString, int> refused[] = {
            {rig.emptyDay(), kMsgDamagedFile},
            {rig.weekFile(), kMsgNotScheduleFile},
            {rig.cutDay(), kMsgDamagedFile},
            {rig.path(QStringLiteral("missing.dts")), kMsgFileMissing}};
        for (const auto& [path, code] : refused) {
            rig.chooseDay(1, path);
            QCOMPARE(rig.prompter.asked.size(), 1);
            QCOMPARE(rig.prompter.asked[0].text, dayError("Monday", code, path));
            QCOMPARE(rig.prompter.asked[0].title, QStringLiteral("Error"));
            // Emptied so that the count of one holds for each refused file by itself.
            rig.prompter.asked.clear();
            // A refusal must leave no trace: the day stays empty and the week still counts as
            // unchanged and saved.
            QVERIFY(rig.dialog.dayFile(1).isEmpty());
            QVERIFY(!rig.dialog.isChanged());
            QVERIFY(rig.dialog.isSaved());
        }
        useLanguage(kLanguageJapanese);
        // This request was recorded during the English loop, so its filter is English although the
        // language has been switched back by now.
        QCOMPARE(rig.fileDialogs.requests[0].filter,
                 QStringLiteral("Schedule File (*.dts);;All Files (*)"));

        // A name outside ASCII must come through the choice, the field and the tool tip unchanged.
        const QString monday = rig.dayFile(QStringLiteral("月曜.dts"));
        rig.chooseDay(1, monday);
        QVERIFY(rig.prompter.asked.isEmpty());
        QCOMPARE(rig.dialog.dayFile(1), monday);
        QCOMPARE(rig.dialog.dayEdits[1]->text(), monday);
        QCOMPARE(rig.dialog.dayEdits[1]->toolTip(), monday);
        QVERIFY(rig.dialog.isChanged());
        QVERIFY(!rig.dialog.isSaved());
        // The next choice starts from the day's file; cancelling it keeps the day.
        rig.chooseDays(1, {});
        QCOMPARE(rig.fileDialogs.requests.last().directory, monday);
        QCOMPARE(rig.dialog.dayFile(1), monday);
    }

    void severalFilesChosenFillTheFollowingDays() {
        useLanguage(kLanguageEnglish);
        DialogRig rig;
        QStringList days;
        for (const char* name : {"a.dts", "b.dts", "c.dts", "d.dts"})
            days << rig.dayFile(QLatin1String(name));

        // From Thursday: Thursday, Friday and Saturday; there is no day for the fourth.
        rig.chooseDays(4, days);
        QVERIFY(rig.prompter.asked.isEmpty());
        WeekSchedule expected;
        // Days 4, 5 and 6 take files 0, 1 and 2. The fourth file is left out without a message.
        for (int i = 4; i < 7; ++i)
            expected.setDayFile(i, days.at(i - 4));
        QCOMPARE(rig.dialog.dayFiles(), expected);

        // A refused file stops the filling there, naming its day; the days before it stay.
        const QString missing = rig.path(QStringLiteral("gone.dts"));
        // Sunday takes d.dts and Monday fails on the missing file, so a.dts is never given to
        // Tuesday, which stays empty in the expected week.
        rig.chooseDays(0, {days.at(3), missing, days.at(0)});
        QCOMPARE(rig.prompter.asked.size(), 1);
        QCOMPARE(rig.prompter.asked[0].text, dayError("Monday", kMsgFileMissing, missing));
        expected.setDayFile(0, days.at(3));
        QCOMPARE(rig.dialog.dayFiles(), expected);
        useLanguage(kLanguageJapanese);
    }

    void typedPathsAreCheckedWhenTheWeekIsSaved_data() {
        // In rows with an error, "stored" is the full path the error box must name; in the others
        // it is the path that ends up in the field and in the week file. An error of 0 means the
        // path is accepted.
        QTest::addColumn<QString>("typed"); // "DIR" stands for the week file's folder
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("stored");
        QTest::newRow("full path") << "DIR/good.dts" << 0 << "DIR/good.dts";
        QTest::newRow("relative to the week file") << "good.dts" << 0 << "DIR/good.dts";
        QTest::newRow("relative, in a sub-folder") << "  sub/../good.dts " << 0 << "DIR/good.dts";
        // The scratch folder's path begins with a slash, so this becomes an address with three
        // slashes and no host.
        QTest::newRow("pasted address") << "file://DIR/good.dts" << 0 << "DIR/good.dts";
        QTest::newRow("cleared day") << "" << 0 << "";
        QTest::newRow("missing") << "gone.dts" << int(kMsgFileMissing) << "DIR/gone.dts";
        // The week file exists and can be read, so this row tests the check on the kind of file
        // and not the one on its presence.
        QTest::newRow("not a schedule file")
            << "DIR/week.dtw" << int(kMsgNotScheduleFile) << "DIR/week.dtw";
        QTest::newRow("damaged") << "cut.dts" << int(kMsgDamagedFile) << "DIR/cut.dts";
        QTest::newRow("no item") << "empty.dts" << int(kMsgDamagedFile) << "DIR/empty.dts";
        QTest::newRow("a folder") << "DIR" << int(kMsgNotRegularFile) << "DIR";
    }
    void typedPathsAreCheckedWhenTheWeekIsSaved() {
        QFETCH(QString, typed);
        QFETCH(int, error);
        QFETCH(QString, stored);
        useLanguage(kLanguageEnglish);
        // Save (Ctrl+S) and OK both check the typed path.
        for (const bool viaOk : {false, true}) {
            // A new rig for each pass, because the first one may have changed the week file or
            // closed the dialog.
            DialogRig rig;
            const QString week = rig.weekFile();
            const QString good = rig.dayFile(QStringLiteral("good.dts"));
            rig.emptyDay();
            rig.cutDay();
            QDir(rig.dir.path()).mkdir(QStringLiteral("sub"));
            // Loading gives the dialog a current file, which is both the target of the save and
            // the folder that relative names start from.
            rig.dialog.loadWeekFile(week);
            rig.chooseDay(2, good);
            // Saves Tuesday's good file first, so that the dialog starts out saved and any later
            // change of state comes from the typing alone.
            rig.dialog.saveWeekSchedule();
            const WeekSchedule before = weekFileAt(week);
            QCOMPARE(before.dayFile(2), good);
            // Without an active window the fields would not get the focus and Ctrl+S would not
            // reach the dialog.
            QApplication::setActiveWindow(&rig.dialog);

            QLineEdit* tuesday = rig.dialog.dayEdits[2];
            // The old text is deleted with a key press of its own, because the "cleared day" row
            // types nothing and would otherwise make no edit at all.
            tuesday->setFocus();
            tuesday->selectAll();
            QTest::keyClick(tuesday, Qt::Key_Delete);
            // replace() changes the string in place, so a copy is used; `typed` must still hold
            // "DIR" on the second pass, where the folder is another one.
            QTest::keyClicks(tuesday, QString(typed).replace(QLatin1String("DIR"), rig.dir.path()));
            QVERIFY(!rig.dialog.isSaved());
            // Takes the focus away from Tuesday, so that finding it there again after an error
            // shows that the dialog moved it back.
            rig.dialog.dayEdits[0]->setFocus();
            if (viaOk) {
                // The paths are checked before the question about saving, so a bad path leads to
                // no question and needs no answer.
                if (error == 0)
                    rig.prompter.queueAnswer(PromptAnswer::Yes); // save the change
                QTest::mouseClick(rig.dialog.okButton, Qt::LeftButton);
            } else {
                QTest::keyClick(&rig.dialog, Qt::Key_S, Qt::ControlModifier);
            }
            const QString path = QString(stored).replace(QLatin1String("DIR"), rig.dir.path());
            if (error != 0) {
                QCOMPARE(rig.prompter.asked.size(), 1);
                QCOMPARE(rig.prompter.asked[0].text, dayError("Tuesday", error, path));
                QVERIFY(rig.dialog.isVisible());
                QVERIFY(tuesday->hasFocus());
                // One bad day keeps the whole week from being written.
                QCOMPARE(weekFileAt(week), before);
            } else {
                // Save asks nothing; OK asks once whether to save. That holds even for the row
                // that types the same path again, since any edit counts as a change.
                QCOMPARE(rig.prompter.asked.size(), int(viaOk));
                QCOMPARE(rig.dialog.dayFile(2), path);
                QCOMPARE(tuesday->text(), path);
                WeekSchedule expected = before;
                expected.setDayFile(2, path);
                QCOMPARE(weekFileAt(week), expected);
                // OK closes the dialog after saving, while Save leaves it open.
                QCOMPARE(rig.dialog.isVisible(), !viaOk);
            }
            rig.prompter.queueAnswer(PromptAnswer::No); // close without saving
            rig.dialog.reject();
        }
        useLanguage(kLanguageJapanese);
    }

    void theFirstBadTypedDayIsNamedAndPastedPathsCount() {
        useLanguage(kLanguageEnglish);
        DialogRig rig;
        const QString good = rig.dayFile(QStringLiteral("good.dts"));
        QApplication::setActiveWindow(&rig.dialog);
        // Pasting must count as an edit just as typing does, so Monday is filled from the
        // clipboard.
        QApplication::clipboard()->setText(good);
        rig.dialog.dayEdits[1]->setFocus();
        QTest::keyClick(rig.dialog.dayEdits[1], Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(rig.dialog.dayEdits[1]->text(), good);
        QTest::keyClicks(rig.dialog.dayEdits[3], QStringLiteral("/no/such/wednesday.dts"));
        // Friday is wrong as well, but only the first bad day may be reported, or the user would
        // get one box after another.
        QTest::keyClicks(rig.dialog.dayEdits[5], QStringLiteral("/no/such/friday.dts"));

        QTest::mouseClick(rig.dialog.okButton, Qt::LeftButton);
        QCOMPARE(rig.prompter.asked.size(), 1);
        QCOMPARE(rig.prompter.asked[0].text,
                 dayError("Wednesday", kMsgFileMissing, QStringLiteral("/no/such/wednesday.dts")));
        QVERIFY(rig.dialog.dayEdits[3]->hasFocus());
        QVERIFY(rig.dialog.isVisible());
        // Monday's pasted path is taken although OK was refused because of Wednesday.
        QCOMPARE(rig.dialog.dayFile(1), good);

        // A new week has no folder yet: a relative name is taken from the Documents folder,
        // where the file dialogs start.
        const QByteArray savedHome = qgetenv("HOME");
        const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", rig.dir.path().toUtf8());
        // On Linux Qt looks for the Documents folder in a settings file below XDG_CONFIG_HOME.
        // Pointing it at a folder that does not exist leaves the default, Documents in the home
        // folder.
        qputenv("XDG_CONFIG_HOME", rig.path(QStringLiteral(".config")).toUtf8());
        // The folder has to exist before dayFile() copies into it, as QFile::copy creates no
        // folders.
        QDir(rig.dir.path()).mkdir(QStringLiteral("Documents"));
        const QString documented = rig.dayFile(QStringLiteral("Documents/wed.dts"));
        rig.prompter.asked.clear();
        rig.dialog.dayEdits[3]->clear();
        QTest::keyClicks(rig.dialog.dayEdits[3], QStringLiteral("wed.dts"));
        rig.dialog.dayEdits[5]->clear();
        // A lone space has to count as no file, otherwise Friday would be reported as missing.
        QTest::keyClicks(rig.dialog.dayEdits[5], QStringLiteral(" "));
        rig.prompter.queueAnswer(PromptAnswer::No);
        QTest::mouseClick(rig.dialog.okButton, Qt::LeftButton);
        // Put back before the checks below, because a failing check leaves the test at once.
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
        QCOMPARE(rig.prompter.asked.size(), 1); // only the unsaved-change question
        QVERIFY(!rig.dialog.isVisible());
        QCOMPARE(rig.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(rig.dialog.dayFile(1), good);
        // The relative name has become a full path although the week itself was not saved.
        QCOMPARE(rig.dialog.dayFile(3), documented);
        QVERIFY(rig.dialog.dayFile(5).isEmpty());
        useLanguage(kLanguageJapanese);
    }

    void aScheduleFileDroppedOnARowSetsThatDay() {
        DialogRig rig;
        const QString day = rig.dayFile(QStringLiteral("水曜.dts"));
        const QString other = rig.dayFile(QStringLiteral("other.dts"));
        const QString text = rig.path(QStringLiteral("notes.txt"));
        // The content is a good schedule, so it can only be the file's name that gets it refused.
        QFile::copy(day, text);

        // Refused without a word: another kind of file, several files, a week file.
        QVERIFY(!dropFiles(rig.dialog.dayPanels[3], localFiles({text})));
        // Each of these files would be accepted alone; it is their number that is refused.
        QVERIFY(!dropFiles(rig.dialog.dayEdits[3], localFiles({day, other})));
        QVERIFY(!dropFiles(rig.dialog.dayPanels[3], localFiles({rig.weekFile()})));
        QVERIFY(rig.prompter.asked.isEmpty());
        QCOMPARE(rig.dialog.dayFiles(), WeekSchedule());

        // On the row or on its field.
        QVERIFY(dropFiles(rig.dialog.dayPanels[3], localFiles({day})));
        QCOMPARE(rig.dialog.dayFile(3), day);
        QVERIFY(rig.dialog.isChanged());
        QVERIFY(dropFiles(rig.dialog.dayEdits[5], localFiles({other})));
        QCOMPARE(rig.dialog.dayFile(5), other);
        QCOMPARE(rig.dialog.dayEdits[5]->text(), other);

        // A damaged .dts is taken by the drag and refused with its error when dropped.
        const QString cut = rig.cutDay();
        // The drag goes by the file's name, so the drop counts as taken; the content is read only
        // afterwards, which is why the error box comes up here and not for the files above.
        QVERIFY(dropFiles(rig.dialog.dayPanels[0], localFiles({cut})));
        QCOMPARE(rig.prompter.asked.size(), 1);
        QVERIFY(rig.prompter.asked[0].text.endsWith(message(kMsgDamagedFile)));
        QVERIFY(rig.dialog.dayFile(0).isEmpty());
    }

    void saveAsStoresUnderTheNameGivenAndBecomesTheCurrentFile_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        QTest::newRow("monday") << "monday"
                                << "monday.dtw";
        QTest::newRow("week.txt") << "week.txt"
                                  << "week.txt";
    }
    // Save As checks three things in one go: the name is completed, the week is written, and the
    // dialog closes with the new file as its current one.
    void saveAsStoresUnderTheNameGivenAndBecomesTheCurrentFile() {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        DialogRig rig;
        const QString monday = rig.dayFile(QStringLiteral("mon.dts"));
        rig.chooseDay(1, monday);
        rig.fileDialogs.queueFileName(rig.path(given));
        QTest::mouseClick(rig.dialog.saveAsButton, Qt::LeftButton);

        QVERIFY(rig.prompter.asked.isEmpty());
        // Where an extension was added, nothing may be left under the bare name: "monday" must not
        // exist beside "monday.dtw".
        QVERIFY(!QFile::exists(rig.path(given)) || given == stored);
        WeekSchedule expected;
        expected.setDayFile(1, monday);
        QCOMPARE(weekFileAt(rig.path(stored)), expected);
        QCOMPARE(rig.fileDialogs.requests.last().filter,
                 QStringLiteral("週間スケジュール・ファイル (*.dtw);;すべてのファイル (*)"));
        QVERIFY(rig.dialog.isSaved());
        QVERIFY(!rig.dialog.isVisible());
        QCOMPARE(rig.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(rig.dialog.fileName(), rig.path(stored));
        // The field shows the bare file name, while fileName() holds the full path.
        QCOMPARE(rig.dialog.fileNameEdit->text(), stored);
    }

    void saveAsOverAnExistingFileAsksFirst() {
        DialogRig rig;
        const QString week = rig.path(QStringLiteral("week.dtw"));
        QFile::copy(dataFile("monday.dtw"), week);
        // The raw bytes are kept, not the parsed week, so that even a rewrite with equal content
        // would show.
        const QByteArray before = contentOf(week);
        rig.chooseDay(0, rig.dayFile(QStringLiteral("sun.dts")));

        // Cancel: nothing written, the dialog stays.
        rig.fileDialogs.queueFileName(week);
        rig.prompter.queueAnswer(PromptAnswer::Cancel);
        rig.dialog.saveWeekScheduleAs();
        QCOMPARE(rig.prompter.asked.size(), 1);
        QCOMPARE(rig.prompter.asked[0].text, fileErrorText(kMsgReplaceQuestion, week));
        QCOMPARE(rig.prompter.asked[0].buttons, PromptButtons::YesNoCancel);
        QCOMPARE(contentOf(week), before);
        QVERIFY(rig.dialog.isVisible());

        // Yes: written, the old file kept as week.BAKW, the dialog closes.
        rig.fileDialogs.queueFileName(week);
        rig.prompter.queueAnswer(PromptAnswer::Yes);
        rig.dialog.saveWeekScheduleAs();
        // The backup must match the replaced file byte for byte.
        QCOMPARE(contentOf(rig.path(QStringLiteral("week.BAKW"))), before);
        // Reading the file back shows that the new choice was written and not just held by the
        // dialog.
        QCOMPARE(weekFileAt(week).dayFile(0), rig.path(QStringLiteral("sun.dts")));
        QVERIFY(!rig.dialog.isVisible());
    }

    void saveAsAnsweredNoClosesWithoutWritingButAsksAboutTheChoice() {
        DialogRig rig;
        const QString week = rig.path(QStringLiteral("week.dtw"));
        QFile::copy(dataFile("monday.dtw"), week);
        rig.chooseDay(0, rig.dayFile(QStringLiteral("sun.dts")));
        rig.fileDialogs.queueFileName(week);
        // The answers are used in the order of the questions: first whether to replace the file,
        // then whether to save the choice that is still unsaved.
        rig.prompter.queueAnswer(PromptAnswer::No); // do not replace
        rig.prompter.queueAnswer(PromptAnswer::No); // drop the choice
        rig.dialog.saveWeekScheduleAs();
        QCOMPARE(rig.prompter.asked.size(), 2);
        QCOMPARE(rig.prompter.asked[1].title, QStringLiteral("スケジューラー"));
        QCOMPARE(contentOf(week), contentOf(dataFile("monday.dtw")));
        QVERIFY(!rig.dialog.isVisible());
        // A name whose file was not replaced must not become the current file, or a later save
        // would write to it.
        QVERIFY(rig.dialog.fileName().isEmpty());
    }

    void closingWithAnUnsavedChoice() {
        DialogRig rig;
        rig.chooseDay(2, rig.dayFile(QStringLiteral("tue.dts")));

        // Cancel keeps the dialog open, for every way of closing.
        rig.prompter.queueAnswer(PromptAnswer::Cancel);
        // OK, Escape and closing the window each have to ask. The answers are queued one at a
        // time, and the count of three below shows that none of the ways skips the question.
        QTest::mouseClick(rig.dialog.okButton, Qt::LeftButton);
        rig.prompter.queueAnswer(PromptAnswer::Cancel);
        QTest::keyClick(&rig.dialog, Qt::Key_Escape);
        rig.prompter.queueAnswer(PromptAnswer::Cancel);
        rig.dialog.close();
        QCOMPARE(rig.prompter.asked.size(), 3);
        QCOMPARE(rig.prompter.asked[0].text,
                 QStringLiteral("週間スケジュールが変更されています。保存しますか？"));
        QCOMPARE(rig.prompter.asked[0].buttons, PromptButtons::YesNoCancel);
        QVERIFY(rig.dialog.isVisible());

        // Yes without a file runs Save As; cancelling it keeps the dialog and the choice.
        rig.prompter.queueAnswer(PromptAnswer::Yes);
        // No file name is queued, so Save As gets a cancelled file dialog and the closing is
        // called off.
        QTest::mouseClick(rig.dialog.cancelButton, Qt::LeftButton);
        QVERIFY(rig.dialog.isVisible());
        QVERIFY(rig.dialog.isChanged());

        // Yes and a name: saved, then closed.
        rig.prompter.queueAnswer(PromptAnswer::Yes);
        // Given without an extension; the file is looked up as week.dtw below.
        rig.fileDialogs.queueFileName(rig.path(QStringLiteral("week")));
        QTest::mouseClick(rig.dialog.cancelButton, Qt::LeftButton);
        QVERIFY(!rig.dialog.isVisible());
        // The result follows the button pressed: Cancel gives Rejected even though the week was
        // saved.
        QCOMPARE(rig.dialog.result(), int(QDialog::Rejected));
        QVERIFY(!rig.dialog.isChanged());
        QCOMPARE(weekFileAt(rig.path(QStringLiteral("week.dtw"))).dayFile(2),
                 rig.path(QStringLiteral("tue.dts")));
    }

    void closingAnsweredNoDropsTheChoice() {
        DialogRig rig;
        rig.chooseDay(2, rig.dayFile(QStringLiteral("tue.dts")));
        rig.prompter.queueAnswer(PromptAnswer::No);
        QTest::mouseClick(rig.dialog.okButton, Qt::LeftButton);
        QVERIFY(!rig.dialog.isVisible());
        QCOMPARE(rig.dialog.result(), int(QDialog::Accepted));
        // In a folder that was never created the search below would find nothing either and prove
        // nothing.
        QVERIFY(rig.dir.isValid());
        QCOMPARE(QDir(rig.dir.path()).entryList({QStringLiteral("*.dtw")}).size(), 0);
    }

    void loadNewAndOpen() {
        DialogRig rig;
        const QString monday = rig.dayFile(QStringLiteral("mon.dts"));
        WeekSchedule week;
        week.setDayFile(1, monday);
        // The same file may serve more than one day.
        week.setDayFile(4, monday);
        const QString path = rig.path(QStringLiteral("週.dtw"));
        WeekScheduleFile out;
        out.setPath(path);
        // write() returns a message code, with 0 for success.
        QCOMPARE(out.write(week), 0);

        rig.dialog.loadWeekFile(path);
        QCOMPARE(rig.dialog.fileName(), path);
        QCOMPARE(rig.dialog.fileNameEdit->text(), QStringLiteral("週.dtw"));
        QCOMPARE(rig.dialog.fileNameEdit->toolTip(), path);
        QCOMPARE(rig.dialog.dayFiles(), week);
        QCOMPARE(rig.dialog.dayEdits[4]->text(), monday);
        // Filling the fields from a file must not count as an edit, or the next step would ask
        // about saving.
        QVERIFY(!rig.dialog.isChanged());

        // With nothing unsaved, a new week starts without a question; the empty prompter at the
        // end covers this and the opening that follows.
        QTest::mouseClick(rig.dialog.newWeekScheduleButton, Qt::LeftButton);
        QVERIFY(rig.dialog.fileName().isEmpty());
        QVERIFY(rig.dialog.fileNameEdit->text().isEmpty());
        QCOMPARE(rig.dialog.dayFiles(), WeekSchedule());
        QVERIFY(rig.dialog.dayEdits[1]->text().isEmpty());

        rig.fileDialogs.queueFileName(path);
        QTest::mouseClick(rig.dialog.openWeekScheduleButton, Qt::LeftButton);
        QCOMPARE(rig.dialog.dayFiles(), week);
        QVERIFY(rig.prompter.asked.isEmpty());
    }

    void loadAndOpenFailures() {
        DialogRig rig;
        const QString missing = rig.path(QStringLiteral("gone.dtw"));
        rig.fileDialogs.queueFileName(missing);
        rig.dialog.openWeekSchedule();
        QCOMPARE(rig.prompter.asked.size(), 1);
        QCOMPARE(rig.prompter.asked[0].text, fileErrorText(kMsgFileMissing, missing));
        // A file that could not be opened does not become the current one.
        QVERIFY(rig.dialog.fileName().isEmpty());

        const QString cut = rig.path(QStringLiteral("cut.dtw"));
        const QByteArray week = contentOf(dataFile("monday.dtw"));
        QFile out(cut);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(week.chopped(1));
        // Closed by hand, since `out` lives until the end of the test and the bytes must be on
        // disk before the dialog reads them.
        out.close();
        // An intact file of the wrong kind, to tell "not a week file" from "damaged".
        const QString day = dataFile("one_free_frame.dts");
        for (const auto& [path, code] :
             {std::pair{cut, int(kMsgDamagedFile)}, std::pair{day, int(kMsgNotWeekFile)}}) {
            rig.prompter.asked.clear();
            rig.dialog.loadWeekFile(path);
            QCOMPARE(rig.prompter.asked.size(), 1);
            QCOMPARE(rig.prompter.asked[0].text, fileErrorText(code, path));
            // No day may be filled from a file that was refused, not even from the part before the
            // cut.
            QCOMPARE(rig.dialog.dayFiles(), WeekSchedule());
        }
    }

    void saveWritesTheCurrentFileOrExplains() {
        DialogRig rig;
        const QString path = rig.path(QStringLiteral("week.dtw"));
        QFile::copy(dataFile("empty.dtw"), path);
        // A copy can take over the permissions of its source, so a read-only data folder would
        // otherwise spoil the first steps.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        rig.dialog.loadWeekFile(path);
        const QString sunday = rig.dayFile(QStringLiteral("sun.dts"));
        rig.chooseDay(0, sunday);
        QApplication::setActiveWindow(&rig.dialog); // Ctrl+S belongs to the active window

        // Made read-only only after loading, so that it is the save that meets the obstacle.
        QFile::setPermissions(path, QFile::ReadOwner);
        if (!QFileInfo(path).isWritable()) { // root may write anything
            QTest::keyClick(&rig.dialog, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(rig.prompter.asked.size(), 1);
            QCOMPARE(rig.prompter.asked[0].text, fileErrorText(kMsgReadOnly, path));
            QCOMPARE(contentOf(path), contentOf(dataFile("empty.dtw")));
            // After a failed save the choice still counts as unsaved and can be saved again, as
            // the second Ctrl+S below does.
            QVERIFY(!rig.dialog.isSaved());
            rig.prompter.asked.clear();
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QTest::keyClick(&rig.dialog, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(rig.prompter.asked.isEmpty());
        QCOMPARE(weekFileAt(path).dayFile(0), sunday);
        QVERIFY(rig.dialog.isSaved());
        QVERIFY(rig.dialog.isVisible());
        // A plain save keeps the old file as a backup too, just like replacing one through Save
        // As.
        QVERIFY(QFile::exists(rig.path(QStringLiteral("week.BAKW"))));

        // The dialog still has this path as its current file. Saving reports the file as missing
        // instead of quietly creating it again.
        QFile::remove(path);
        rig.dialog.saveWeekSchedule();
        QCOMPARE(rig.prompter.asked.size(), 1);
        QCOMPARE(rig.prompter.asked[0].text, fileErrorText(kMsgFileMissing, path));
    }

    void theAutoReadCommandSaysNoneIsDefined() {
        DialogRig rig;
        // Triggered through the action itself, found by its object name, so the test does not
        // depend on where the command sits in the window.
        rig.dialog.findChild<QAction*>(QStringLiteral("openAutoOpenFileAction"))->trigger();
        QCOMPARE(rig.prompter.asked.size(), 1);
        QCOMPARE(rig.prompter.asked[0].text, message(kMsgNoAutoReadWeekFile));
    }
};

// Supplies main() with a QApplication, which widgets need. The include after it brings in the
// generated code for Q_OBJECT, needed here because the class is declared in a source file and not
// in a header.
QTEST_MAIN(WeekScheduleDialogTest)
#include "week_schedule_dialog_test.moc"
