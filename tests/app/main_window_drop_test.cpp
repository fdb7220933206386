// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include "file_drop.h"
#include "message_catalogue.h"
#include "recent_files_menu.h"
#include "schedule_file.h"
#include "week_schedule_file.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace {

// The day holds one item from 9:00 for 8 hours, so to 17:00. The returned path is the one set on
// the file, which the tests compare with the path the window reports.
QString writeDay(MainWindowFixture& f, const QString& name, const QString& title) {
    DayPlan plan;
    ScheduleFrame work;
    work.setStart(ScheduleTime(9, 0, 0));
    work.setDuration(ScheduleTime(8, 0, 0));
    work.setName(QStringLiteral("仕事"));
    plan.append(work);
    ScheduleFile file;
    file.setPath(f.path(name));
    file.setTitle(title);
    file.write(plan);
    return file.path();
}

} // namespace

class MainWindowDropTest : public QObject {
    Q_OBJECT
private slots:
    void aDroppedDayOpensAsOpenDoes() {
        MainWindowFixture f;
        const QString day = writeDay(f, QStringLiteral("平日.dts"), QStringLiteral("仕事の日"));
        MainWindow& window = f.start();
        window.show();

        // The title field takes dropped text, but a dropped file is the window's.
        QVERIFY(dropFiles(named(window, "titleEdit"), localFiles({day})));
        // A freshly started window has no unsaved edits, so the drop opens the day without a
        // question.
        QVERIFY(f.prompter.asked.isEmpty());
        QCOMPARE(seam(window).document().filePath(), day);
        QCOMPARE(seam(window).plan().item(0)->name(), QStringLiteral("仕事"));
        QCOMPARE(seam(window).recentFiles()->newestPath(), day);
        // The [*] is Qt's placeholder for the modified mark, and windowTitle() returns it
        // unreplaced.
        QCOMPARE(window.windowTitle(), QStringLiteral("仕事の日 — 平日.dts[*] — Tidemark"));
        QVERIFY(!seam(window).week().isWeeklyMode());
    }

    void unsavedEditsAreAskedAboutFirst() {
        MainWindowFixture f;
        const QString day = writeDay(f, QStringLiteral("day.dts"), QString());
        MainWindow& window = f.start();
        seam(window).editPlan(
            [](DayPlan& plan) { plan.item(0)->setMemo(QStringLiteral("edited")); });

        // The answer is queued before the drop because the question comes up while the drop is
        // handled.
        f.prompter.queueAnswer(PromptAnswer::Cancel);
        // Cancel stops the opening, yet the drop still counts as taken: dropFiles returns true,
        // while path and memo stay as they were.
        QVERIFY(dropFiles(&window, localFiles({day})));
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked[0].text, message(kMsgSaveChangesQuestion));
        QVERIFY(seam(window).document().filePath().isEmpty());
        QCOMPARE(seam(window).plan().item(0)->memo(), QStringLiteral("edited"));

        // Cancel left the edit unsaved, so the second drop asks again. No gives the edit up and
        // the day opens.
        f.prompter.queueAnswer(PromptAnswer::No);
        QVERIFY(dropFiles(&window, localFiles({day})));
        QCOMPARE(seam(window).document().filePath(), day);
    }

    void aDroppedWeekOpensTodaysDay() {
        MainWindowFixture f;
        const QString day = writeDay(f, QStringLiteral("wed.dts"), QStringLiteral("水曜"));
        WeekSchedule week;
        week.setDayFile(3, day); // the fixture's clock is on a Wednesday
        WeekScheduleFile file;
        file.setPath(f.path(QStringLiteral("week.dtw")));
        QCOMPARE(file.write(week), 0);
        MainWindow& window = f.start();

        QVERIFY(dropFiles(named(window, "titlePanel"), localFiles({file.path()})));
        QVERIFY(seam(window).week().isWeeklyMode());
        QCOMPARE(seam(window).week().weekFilePath(), file.path());
        QCOMPARE(seam(window).document().filePath(), day);
        // The recent list gets the week file that was dropped, not the day opened through it.
        QCOMPARE(seam(window).recentFiles()->newestPath(), file.path());
    }

    void otherDropsAreRefusedWithoutAWord() {
        MainWindowFixture f;
        const QString day = writeDay(f, QStringLiteral("day.dts"), QString());
        const QString text = f.path(QStringLiteral("notes.txt"));
        // The copy has the bytes of a valid day, so only its name can be the reason for refusing
        // it.
        QFile::copy(day, text);
        MainWindow& window = f.start();

        // One wrong extension, one drop of two files (the same day twice, so the number alone
        // decides), and one address that ends in .dts but is not a local file.
        const QList<QUrl> refused[] = {
            localFiles({text}),
            localFiles({day, day}),
            {QUrl(QStringLiteral("https://example.org/day.dts"))},
        };
        for (const QList<QUrl>& urls : refused) {
            QVERIFY(!dropFiles(&window, urls));
            QVERIFY(!dropFiles(named(window, "titleEdit"), urls));
        }
        // Not even a day while a dialog of the window is open.
        QDialog dialog(&window);
        // Qt applies modality when a dialog is shown, so it is set before show().
        dialog.setModal(true);
        dialog.show();
        QVERIFY(!dropFiles(&window, localFiles({day})));
        dialog.hide();
        QVERIFY(f.prompter.asked.isEmpty());
        QVERIFY(seam(window).document().filePath().isEmpty());
        QCOMPARE(seam(window).recentFiles()->count(), 0);
    }

    void plainTextStaysTheFieldsBusiness() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        QLineEdit* title = named<QLineEdit>(window, "titleEdit");
        // QLineEdit takes text drops only while it is editable.
        title->setReadOnly(false);
        QMimeData data;
        data.setText(QStringLiteral("today"));
        // The event keeps a pointer to data, which must outlive it. It starts out ignored, so
        // acceptance shows that the field took it.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(title, &enter);
        QVERIFY(enter.isAccepted());
    }
};

QTEST_MAIN(MainWindowDropTest)
#include "main_window_drop_test.moc"
