/*
 * Checks weekly mode of TTidemarkForm, in which a week file names a schedule file for each weekday
 * and the buttons on WeekPanel open them. Days run from 0 for Sunday to 6 for Saturday, and an
 * openedWeekday of 7 means that none is open. writeDay() and writeWeek() put real files on disk,
 * the form opens them through the file dialog, the recent list or a direct call, and the tests
 * look at the plan, the buttons and the two small marks. The fixture's clock decides which day
 * counts as today; names for the file dialogs and answers for the prompter have to be queued
 * before the call that asks for them.
 */
#include "form_fixture.h"

#include "file_log_on_menu.h"
#include "j_schedule_file.h"
#include "message_catalogue.h"
#include "week_sch_cfg_dialog.h"
#include "week_sch_file.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The fixture's clock starts on Wednesday 16 December 2026 at 09:00.
constexpr int wednesday = 3;

// One frame from 9:00 for 8 hours is enough: the tests tell which day file was loaded by the name
// of item 0.
JDayPlan dayWith(const QString& name) {
    JDayPlan plan;
    JScheduleFrame frame;
    frame.setStart(JSchTime(9, 0, 0));
    frame.setDuration(JSchTime(8, 0, 0));
    frame.setName(name);
    plan.append(frame);
    return plan;
}

// Returns the full path, which is what week files and the form's filePath() are compared with.
QString writeDay(FormFixture& f, const QString& fileName, const QString& itemName) {
    const QString path = f.path(fileName);
    JScheduleFile file;
    file.setPath(path);
    file.setSaveFlags(0);
    file.write(dayWith(itemName));
    return path;
}

// Days that aren't listed stay without a file. The paths are stored as given and needn't exist,
// which lets a test name a day file that isn't there.
QString writeWeek(FormFixture& f, const QString& fileName,
                  std::initializer_list<std::pair<int, QString>> days) {
    JWeekSchConfig week;
    for (const auto& [day, path] : days)
        week.setDayFile(day, path);
    JWeekSchFile file;
    file.setPath(f.path(fileName));
    file.write(week);
    return file.path();
}

// grab() paints the panel together with its children, so the colour shows what ends up on top. A
// mark lying beneath its button would give the button's colour. The point counts image pixels,
// which match panel coordinates at a device pixel ratio of 1.
QColor pixelAt(QWidget* panel, QPoint at) {
    return panel->grab().toImage().pixelColor(at);
}

// geometry() is relative to the parent, so the mark has to be a direct child of WeekPanel. For
// Wednesday's today mark, 6 x 6 at (293, 21), the centre is (295, 23).
QPoint markCentre(const TTidemarkForm& form, QWidget* mark) {
    return mark->geometry().center() - form.WeekPanel->rect().topLeft();
}

} // namespace

class TidemarkFormWeeklyTest : public QObject {
    Q_OBJECT
private slots:
    // With no week open all the day buttons are grey, yet the today mark is already shown, since
    // it depends on the clock alone.
    void panelAtStart() {
        FormFixture f;
        TTidemarkForm& form = f.start();
        QVERIFY(form.WeekSchFileOpenButton->isHidden());
        QCOMPARE(form.WkTodayButton->geometry(), QRect(4, 1, 100, 30));
        QCOMPARE(form.WkTodayButton->text(), QStringLiteral("今日"));
        const QString captions[7] = {u"日"_qs, u"月"_qs, u"火"_qs, u"水"_qs,
                                     u"木"_qs, u"金"_qs, u"土"_qs};
        for (int i = 0; i < 7; ++i) {
            QPushButton* button = form.weekdayButtons[i];
            // Buttons 50 wide at steps of 55 leave a gap of 5; Wednesday starts at 124 + 55 * 3 =
            // 289.
            QCOMPARE(button->geometry(), QRect(124 + 55 * i, 1, 50, 30));
            QCOMPARE(button->text(), captions[i]);
            QVERIFY(!button->isEnabled());
        }
        // The array entry and the object name have to lead to the same button.
        QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("WkWedButton")),
                 form.weekdayButtons[wednesday]);
        QVERIFY(!form.WkTodayButton->isEnabled());
        QVERIFY(form.WeekOpnIndImage->isHidden());
        QCOMPARE(form.openedWeekday, 7);
        // The today mark is on Wednesday from the first tick.
        QVERIFY(!form.TodayIndImage->isHidden());
        // Mark positions are offsets from the button's corner: (289, 1) + (4, 20) = (293, 21).
        QCOMPARE(form.TodayIndImage->geometry(),
                 QRect(form.weekdayButtons[wednesday]->pos() + QPoint(4, 20), QSize(6, 6)));
        QCOMPARE(form.OptWkSchConfig->text(), QStringLiteral("週間スケジュール作成(&W)"));
        QVERIFY(form.WEEK_Menu->actions().contains(form.OptWkSchConfig));
    }

    // Follows one week from opening to leaving it. Friday names a file that doesn't exist, and
    // Saturday shares Wednesday's file.
    void openingAWeekOnWednesdayOpensWednesday() {
        FormFixture f;
        const QString monday = writeDay(f, u"mon.dts"_qs, u"月曜の仕事"_qs);
        const QString wed = writeDay(f, u"wed.dts"_qs, u"水曜の仕事"_qs);
        const QString week =
            writeWeek(f, u"week.dtw"_qs,
                      {{1, monday}, {wednesday, wed}, {5, f.path(u"gone.dts"_qs)}, {6, wed}});
        TTidemarkForm& form = f.start();
        f.fileDialogs.queueFileName(week);
        form.FileOpenExecute();

        QVERIFY(f.prompter.asked.isEmpty());
        QVERIFY(form.weeklyMode);
        QCOMPARE(form.weekFilePath, week);
        // The week stays at the head of the recent list although a day file was opened after it.
        QCOMPARE(form.recentFileList()->path(0), week);
        QCOMPARE(form.plan().item(0)->name(), u"水曜の仕事"_qs);
        // Two paths are kept side by side: filePath() is the day's schedule file, weekFilePath the
        // week it came from.
        QCOMPARE(form.filePath(), wed);
        QCOMPARE(form.openedWeekday, wednesday);
        // Friday is off because its file is missing. That is found on opening the week and raises
        // no message.
        const bool enabled[7] = {false, true, false, true, false, false, true};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(form.weekdayButtons[i]->isEnabled(), enabled[i]);
        QCOMPARE(form.weekdayButtons[6]->toolTip(), wed);
        QVERIFY(form.WkTodayButton->isEnabled());
        // The checks on this action run only if the form has one by that name.
        if (auto* weeklyDisplay = form.findChild<QAction*>(u"ViewTypeWeekly"_qs)) {
            QVERIFY(weeklyDisplay->isChecked());
            QVERIFY(weeklyDisplay->isEnabled());
        }

        // Fuchsia at the top left and blue at the bottom left of 水.
        const QPoint wedAt = form.weekdayButtons[wednesday]->pos();
        // Both marks are 6 high on a button of 30, one from 4 and the other from 20, so they can
        // share a button without covering each other.
        QCOMPARE(form.WeekOpnIndImage->pos(), wedAt + QPoint(4, 4));
        QCOMPARE(form.TodayIndImage->pos(), wedAt + QPoint(4, 20));
        QCOMPARE(pixelAt(form.WeekPanel, markCentre(form, form.WeekOpnIndImage)),
                 QColor(255, 0, 255));
        QCOMPARE(pixelAt(form.WeekPanel, markCentre(form, form.TodayIndImage)), QColor(0, 0, 255));

        // Another day, then back to today.
        QTest::mouseClick(form.weekdayButtons[1], Qt::LeftButton);
        QCOMPARE(form.plan().item(0)->name(), u"月曜の仕事"_qs);
        QCOMPARE(form.openedWeekday, 1);
        QCOMPARE(form.WeekOpnIndImage->pos(), form.weekdayButtons[1]->pos() + QPoint(4, 4));
        QTest::mouseClick(form.WkTodayButton, Qt::LeftButton);
        QCOMPARE(form.openedWeekday, wednesday);
        QCOMPARE(form.plan().item(0)->name(), u"水曜の仕事"_qs);

        // A day file that vanished: its error, and its button goes grey.
        QFile::remove(monday);
        // The file went away after the week was opened, so the button is still enabled and the
        // loss is noticed only on the click. The day that was open stays open.
        QTest::mouseClick(form.weekdayButtons[1], Qt::LeftButton);
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked[0].text, fileErrorText(kMsgFileMissing, monday, 0));
        QVERIFY(!form.weekdayButtons[1]->isEnabled());
        QCOMPARE(form.openedWeekday, wednesday);

        // Opening a schedule file directly leaves weekly mode.
        f.fileDialogs.queueFileName(wed);
        // The file chosen is Wednesday's own, so leaving weekly mode depends on opening a schedule
        // file directly, not on whether it belongs to the week.
        form.FileOpenExecute();
        QVERIFY(!form.weeklyMode);
        if (auto* weeklyDisplay = form.findChild<QAction*>(u"ViewTypeWeekly"_qs)) {
            QVERIFY(!weeklyDisplay->isChecked());
            QVERIFY(weeklyDisplay->isEnabled()); // keeps its enabled state
        }
        QCOMPARE(form.openedWeekday, 7);
        QVERIFY(form.WeekOpnIndImage->isHidden());
        for (QPushButton* button : form.weekdayButtons)
            QVERIFY(!button->isEnabled());
        QVERIFY(!form.WkTodayButton->isEnabled());
        QVERIFY(!form.TodayIndImage->isHidden());
    }

    // The week has a file for Monday only, while today is Wednesday. Opening it switches to weekly
    // mode but leaves the plan and its path as they were, without a message.
    void aWeekWithoutTodaysFileKeepsTheDayShown() {
        FormFixture f;
        const QString shown = writeDay(f, u"shown.dts"_qs, u"前の予定"_qs);
        const QString monday = writeDay(f, u"mon.dts"_qs, u"月曜"_qs);
        const QString week = writeWeek(f, u"week.dtw"_qs, {{1, monday}});
        TTidemarkForm& form = f.start();
        QVERIFY(form.openScheduleFile(shown, false));
        form.openRecent(week);

        QVERIFY(f.prompter.asked.isEmpty());
        QVERIFY(form.weeklyMode);
        QCOMPARE(form.plan().item(0)->name(), u"前の予定"_qs);
        QCOMPARE(form.filePath(), shown);
        QVERIFY(!form.WkTodayButton->isEnabled());
        QVERIFY(form.weekdayButtons[1]->isEnabled());
        // openedWeekday takes today's index even though no day file was loaded. The hidden mark is
        // what shows that the plan isn't from the week.
        QCOMPARE(form.openedWeekday, wednesday);
        QVERIFY(form.WeekOpnIndImage->isHidden());
    }

    void theTodayMarkMovesAtMidnight() {
        FormFixture f;
        const QString wed = writeDay(f, u"wed.dts"_qs, u"水"_qs);
        const QString week = writeWeek(f, u"week.dtw"_qs, {{wednesday, wed}});
        // The time is set before the form starts, two seconds short of midnight, so that the
        // second of two ticks crosses into Thursday.
        f.clock.setTime(QTime(23, 59, 58));
        TTidemarkForm& form = f.start();
        form.openRecent(week);
        QVERIFY(form.WkTodayButton->isEnabled());
        const QPoint onWednesday = form.weekdayButtons[wednesday]->pos() + QPoint(4, 20);
        QCOMPARE(form.TodayIndImage->pos(), onWednesday);

        f.clock.advanceSeconds(1);
        form.clockTick();
        QCOMPARE(form.TodayIndImage->pos(), onWednesday);
        f.clock.advanceSeconds(1); // 00:00:00 on Thursday
        form.clockTick();
        // Thursday's button starts at 124 + 55 * 4 = 344, which puts the mark at x = 348.
        QCOMPARE(form.TodayIndImage->pos(),
                 form.weekdayButtons[wednesday + 1]->pos() + QPoint(4, 20));
        QCOMPARE(pixelAt(form.WeekPanel, markCentre(form, form.TodayIndImage)), QColor(0, 0, 255));
        // Today's button keeps its state until the week is opened again.
        QVERIFY(form.WkTodayButton->isEnabled());
        // Midnight moves the mark only; Wednesday's plan stays open.
        QCOMPARE(form.openedWeekday, wednesday);
    }

    // A missing file leaves no trace, but a file that exists and can't be used is still remembered
    // in weekFilePath and the recent list. A set weekFilePath therefore doesn't prove that weekly
    // mode is on.
    void weekFileFailures() {
        FormFixture f;
        TTidemarkForm& form = f.start();
        const QString missing = f.path(u"gone.dtw"_qs);
        QVERIFY(!form.openWeekFile(missing, true));
        QCOMPARE(f.prompter.asked.last().text, fileErrorText(kMsgFileMissing, missing, 0));
        QVERIFY(form.weekFilePath.isEmpty());
        QCOMPARE(form.recentFileList()->count(), 0);

        // The day path needn't exist, since the file is turned down as a whole.
        const QString cut = writeWeek(f, u"cut.dtw"_qs, {{1, u"/x.dts"_qs}});
        QFile file(cut);
        // Losing a single byte at the end is enough for the file to count as damaged.
        QVERIFY(file.resize(file.size() - 1));
        const QString day = writeDay(f, u"day.dts"_qs, u"x"_qs);
        for (const auto& [path, code] :
             {std::pair{cut, int(kMsgDamagedFile)}, std::pair{day, int(kMsgNotWeekFile)}}) {
            QVERIFY(!form.openWeekFile(path, true));
            QCOMPARE(f.prompter.asked.last().text, fileErrorText(code, path, 0));
            QCOMPARE(form.weekFilePath, path);
            QCOMPARE(form.recentFileList()->newestPath(), path);
        }
        QVERIFY(!form.weeklyMode);
    }

    void aWeekdayWhileSchedulingAnsweredNoChangesNothing() {
        FormFixture f;
        const QString monday = writeDay(f, u"mon.dts"_qs, u"月曜"_qs);
        const QString wed = writeDay(f, u"wed.dts"_qs, u"水曜"_qs);
        const QString week = writeWeek(f, u"week.dtw"_qs, {{1, monday}, {wednesday, wed}});
        TTidemarkForm& form = f.start();
        form.openRecent(week);
        form.schedulingMode = true; // only the question matters here
        // The question comes up inside the click, so the answer has to be waiting beforehand.
        f.prompter.queueAnswer(AnswerNo);
        QTest::mouseClick(form.weekdayButtons[1], Qt::LeftButton);
        // A count of one also shows that opening the week raised no question.
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked[0].text, message(kMsgQuitSchedulingAndOpen, 0));
        QVERIFY(form.schedulingMode);
        QCOMPARE(form.openedWeekday, wednesday);
        QCOMPARE(form.plan().item(0)->name(), u"水曜"_qs);
    }

    // Runs the form twice on one fixture, so that the settings saved by the first run are there
    // for the second.
    void startUpReopensTheLastWeek() {
        FormFixture f;
        const QString wed = writeDay(f, u"wed.dts"_qs, u"水曜"_qs);
        const QString week = writeWeek(f, u"week.dtw"_qs, {{wednesday, wed}});
        f.start().openRecent(week);
        // The first form is reached through f.form and no reference to it is kept, because stop()
        // ends its life.
        f.form->WkAutoOpenCheckBox->click();
        QVERIFY(f.form->weekConfig.autoOpen());
        f.stop();

        TTidemarkForm& form = f.start();
        QVERIFY(form.weeklyMode);
        QCOMPARE(form.weekFilePath, week);
        QCOMPARE(form.plan().item(0)->name(), u"水曜"_qs);
        QCOMPARE(form.openedWeekday, wednesday);
        QVERIFY(form.WkAutoOpenCheckBox->isChecked());
        QVERIFY(form.weekConfig.autoOpen()); // kept from the settings, not the week file
    }

    void theWeekDialogCommandTakesTheDialogsFileName() {
        FormFixture f;
        const QString wed = writeDay(f, u"wed.dts"_qs, u"水曜"_qs);
        const QString week = writeWeek(f, u"week.dtw"_qs, {{wednesday, wed}});
        TTidemarkForm& form = f.start();
        form.openRecent(week);

        QString loaded;
        QString wedShown;
        // The menu action below opens a modal dialog and returns only when it closes. The timer
        // therefore has to be set first, and it fires inside the dialog's own event loop. The
        // captured locals outlive it for the same reason.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TJWeekSchCfgDialog*>(QApplication::activeModalWidget());
            // A failed QVERIFY returns from the lambda only, not from the test function.
            QVERIFY(dialog);
            loaded = dialog->fileName();
            wedShown = dialog->dayEdits[wednesday]->text();
            f.fileDialogs.queueFileName(wed);
            QTest::mouseClick(dialog->dayButtons[1], Qt::LeftButton);
            // The name is given without an extension; the dialog adds .dtw, as the path checked
            // below shows.
            f.fileDialogs.queueFileName(f.path(u"monday"_qs));
            dialog->SaveAsExecute(); // saves and closes
        });
        form.OptWkSchConfig->trigger();
        QCOMPARE(loaded, week);
        // The edit shows the bare file name, not the full path stored in the week.
        QCOMPARE(wedShown, u"wed.dts"_qs);
        QCOMPARE(form.weekFilePath, f.path(u"monday.dtw"_qs));
        QVERIFY(QFile::exists(f.path(u"monday.dtw"_qs)));
        // The week in use changes only when a week file is opened again.
        QVERIFY(form.weekConfig.dayFile(1).isEmpty());
    }

    // Makes pictures to look at and checks nothing. The dialog is built directly and never
    // executed, so it doesn't block, and grab() can paint a widget that was never shown.
    void screenshots() {
        FormFixture f;
        const QString monday = writeDay(f, u"mon.dts"_qs, u"月曜の仕事"_qs);
        const QString wed = writeDay(f, u"wed.dts"_qs, u"水曜の仕事"_qs);
        const QString week =
            writeWeek(f, u"week.dtw"_qs, {{1, monday}, {wednesday, wed}, {5, monday}});
        TTidemarkForm& form = f.start();
        form.openRecent(week);
        form.grab().save(u"/tmp/weekly_main_window.png"_qs);
        TJWeekSchCfgDialog dialog(0, &f.prompter, &f.fileDialogs);
        dialog.loadWeekFile(week);
        dialog.grab().save(u"/tmp/weekly_dialog.png"_qs);
    }
};

QTEST_MAIN(TidemarkFormWeeklyTest)
#include "tidemark_form_weekly_test.moc"
