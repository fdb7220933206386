// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include "calendar_side_panel.h"
#include "current_item_view.h"
#include "help_contents.h"
#include "message_catalogue.h"
#include "recent_files_menu.h"
#include "schedule_file.h"
#include "week_schedule_dialog.h"
#include "week_schedule_file.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The fixture's clock starts on Wednesday 16 December 2026 at 09:00.
constexpr int wednesday = 3;

// The one item runs from 09:00 for eight hours, so it is current at the fixture's starting time.
// Its name is what the tests look for in plan().item(0) to tell which day file has been loaded.
DayPlan dayWith(const QString& name) {
    DayPlan plan;
    ScheduleFrame frame;
    frame.setStart(ScheduleTime(9, 0, 0));
    frame.setDuration(ScheduleTime(8, 0, 0));
    frame.setName(name);
    plan.append(frame);
    return plan;
}

// Returns the full path, not the bare file name, so that a test can put it into a week file, open
// it, and compare it with document().filePath().
QString writeDay(MainWindowFixture& f, const QString& fileName, const QString& itemName) {
    const QString path = f.path(fileName);
    ScheduleFile file;
    file.setPath(path);
    file.setSaveFlags(0);
    file.write(dayWith(itemName));
    return path;
}

// A day of one item.
QString writeItem(MainWindowFixture& f, const QString& fileName, const QString& name,
                  const QTime& start, const QTime& duration) {
    DayPlan plan;
    ScheduleFrame frame;
    // Just the hour and minute of each QTime are used; seconds are dropped. Pass valid times: a
    // default QTime reports -1 for both parts, which the cast to quint8 would turn into 255.
    frame.setStart(ScheduleTime(quint8(start.hour()), quint8(start.minute()), 0));
    frame.setDuration(ScheduleTime(quint8(duration.hour()), quint8(duration.minute()), 0));
    frame.setName(name);
    plan.append(frame);
    const QString path = f.path(fileName);
    ScheduleFile file;
    file.setPath(path);
    file.setSaveFlags(0);
    file.write(plan);
    return path;
}

// A sound at the end of every item.
void ringAtItemEnds(MainWindow& window) {
    // This is a reference to the window's own settings, so the calls below edit them in place.
    // applyAlarmSettings() comes last, when all of them have their values.
    AlarmSettings& settings = seam(window).alarmSettings();
    settings.setAlarmTypes(AlarmSettings::SoundAlarm);
    settings.setPointCount(4);
    // Bit 0 stands for point 0, the one given a lead time and a sound below. With a lead of zero
    // minutes the sound belongs to the very end of the item: 09:30 for an item that runs from
    // 08:30 for an hour.
    settings.setPointEnabledMask(1);
    settings.setLeadMinutes(0, 0);
    settings.setSoundName(0, u"Chime_1"_qs);
    seam(window).applyAlarmSettings();
}

// Reads the name from the side panel's current item, which follows the clock. plan().item(0)
// follows the list instead, so the two differ while another weekday is being looked at.
QString runningItemShown(MainWindow& window) {
    return seam(window).views().calendarSidePanel()->currentItemView->itemNameEdit->text();
}

// Weekdays count from 0 for Sunday to 6 for Saturday, and a day not given gets no file. The paths
// need not exist and may be relative, which some tests rely on.
QString writeWeek(MainWindowFixture& f, const QString& fileName,
                  std::initializer_list<std::pair<int, QString>> days) {
    WeekSchedule week;
    for (const auto& [day, path] : days)
        week.setDayFile(day, path);
    WeekScheduleFile file;
    file.setPath(f.path(fileName));
    file.write(week);
    return file.path();
}

// A week whose Wednesday is wed.dts, and another day, other.dts.
struct WeekAndOtherDay {
    // The week's Wednesday file, and so the day that opens with the week on the fixture's starting
    // date.
    QString wed;
    // Not part of the week, though it is an ordinary day file. Opening it takes the window out of
    // weekly mode.
    QString other;
    QString week;
};

// The Wednesday file is written first because its path goes into the week file.
WeekAndOtherDay writeWeekAndOtherDay(MainWindowFixture& f) {
    WeekAndOtherDay files;
    files.wed = writeDay(f, u"wed.dts"_qs, u"水曜"_qs);
    files.other = writeDay(f, u"other.dts"_qs, u"別の日"_qs);
    files.week = writeWeek(f, u"week.dtw"_qs, {{wednesday, files.wed}});
    return files;
}

// The week opened from the recent list, then the other day: the Week Bar is off.
void openWeekThenOtherDay(MainWindow& window, const WeekAndOtherDay& files) {
    // The order matters to the callers: the other day is opened last, so it is the newest recent
    // file, while the week stays known to the window and can be brought back with
    // weeklyDisplayAction.
    seam(window).openRecent(files.week);
    seam(window).openRecent(files.other);
    // A failing QVERIFY returns from this helper alone. The test is marked as failed, but the
    // calling slot carries on.
    QVERIFY(!seam(window).week().isWeeklyMode());
}

// Grabbing the panel draws its children too, so the colour is the one left on top at that point.
// The point is in the panel's own coordinates and matches an image pixel at a device pixel ratio
// of 1.
QColor pixelAt(QWidget* panel, QPoint at) {
    return panel->grab().toImage().pixelColor(at);
}

// The mark's geometry is relative to its parent, so the result fits pixelAt() when that parent is
// the week panel. For a 6 by 6 mark at (293, 21) the centre is (295, 23), as QRect rounds the half
// pixel down.
QPoint markCentre(const MainWindow& window, QWidget* mark) {
    return mark->geometry().center() - named<QWidget>(window, "weekPanel")->rect().topLeft();
}

} // namespace

// Qt Test runs each private slot as a test of its own. Each slot builds its own fixture, and the
// class holds no state. Day and week files have to be on disk before the window is told to open
// them, and time passes for the window when a test moves f.clock and then calls tick().
class MainWindowWeeklyTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the help text against the running window, so a changed button caption fails here
    // until the page is changed too.
    void helpPageDescribesThePanelAsItIs() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        const QString book = findHelpBook(helpBookLocations());
        QVERIFY(!book.isEmpty());
        // The page is looked for in the folder that holds the help book which was found.
        QFile page(QFileInfo(book).dir().filePath(QStringLiteral("weekly.html")));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        // The Today button by its own caption; no start-up setting that the program lacks.
        QVERIFY(text.contains(QStringLiteral("<b>%1</b> ボタン")
                                  .arg(named<QToolButton>(window, "todayButton")->text())));
        QVERIFY(!text.contains(QStringLiteral("<b>TODAY</b> ボタン")));
        QVERIFY(!text.contains(QStringLiteral("チェック ボックス")));
        // isVisibleTo() asks whether the box would show if the window did, so the answer does not
        // depend on the window being on screen. The box still exists and is found by name, but it
        // is hidden from the user.
        QVERIFY(!named<QCheckBox>(window, "weekAutoOpenCheckBox")->isVisibleTo(&window));
    }

    void panelAtStart() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        // Today, the seven weekdays and the alarm stop button are the only buttons shown there.
        QStringList shownButtons;
        for (const QAbstractButton* button :
             named<QWidget>(window, "weekPanel")->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(&window))
                shownButtons << button->objectName();
        // findChildren() does not return the buttons by name, so both lists are put in
        // alphabetical order for the comparison.
        shownButtons.sort();
        QCOMPARE(shownButtons,
                 (QStringList{u"alarmStopButton"_qs, u"fridayButton"_qs, u"mondayButton"_qs,
                              u"saturdayButton"_qs, u"sundayButton"_qs, u"thursdayButton"_qs,
                              u"todayButton"_qs, u"tuesdayButton"_qs, u"wednesdayButton"_qs}));
        QCOMPARE(named<QToolButton>(window, "todayButton")->geometry(), QRect(4, 1, 100, 30));
        QCOMPARE(named<QToolButton>(window, "todayButton")->text(), QStringLiteral("今日"));
        const QString captions[7] = {u"日"_qs, u"月"_qs, u"火"_qs, u"水"_qs,
                                     u"木"_qs, u"金"_qs, u"土"_qs};
        for (int i = 0; i < 7; ++i) {
            QPushButton* button = seam(window).weekdayButton(i);
            // Each button is 50 wide with a gap of 5, hence the step of 55. Sunday starts at x =
            // 124, Wednesday at 124 + 55 * 3 = 289 and Saturday at 454.
            QCOMPARE(button->geometry(), QRect(124 + 55 * i, 1, 50, 30));
            QCOMPARE(button->text(), captions[i]);
            QVERIFY(!button->isEnabled());
        }
        // Ties the object name to the index: number 3 has to be the button named for Wednesday, or
        // the weekday numbers in the other tests would point at the wrong day.
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("wednesdayButton")),
                 seam(window).weekdayButton(wednesday));
        QVERIFY(!named<QToolButton>(window, "todayButton")->isEnabled());
        QVERIFY(named<QWidget>(window, "openWeekdayMark")->isHidden());
        // 7 is one past Saturday and means that no weekday is shown. The same value comes back
        // when weekly mode is left.
        QCOMPARE(seam(window).week().shownWeekday(), 7);
        // The today mark is on Wednesday from the first tick.
        QVERIFY(!named<QWidget>(window, "todayMark")->isHidden());
        // Wednesday's button is at (289, 1), so the mark is expected at (293, 21), inside the
        // button near its lower left corner.
        QCOMPARE(named<QWidget>(window, "todayMark")->geometry(),
                 QRect(seam(window).weekdayButton(wednesday)->pos() + QPoint(4, 20), QSize(6, 6)));
        QCOMPARE(named<QAction>(window, "weekScheduleDialogAction")->text(),
                 QStringLiteral("週間スケジュール作成(&W)"));
        // The menu bar's entry is the command itself, as the other entries are menus.
        QVERIFY(window.menuBar()->actions().contains(
            named<QAction>(window, "weekScheduleDialogAction")));
        QCOMPARE(named<QAction>(window, "weekScheduleDialogAction")->menu(), nullptr);
        QVERIFY(window.findChild<QMenu*>(QStringLiteral("weekMenu")) == nullptr);
    }

    void openingAWeekOnWednesdayOpensWednesday() {
        MainWindowFixture f;
        const QString monday = writeDay(f, u"mon.dts"_qs, u"月曜の仕事"_qs);
        const QString wed = writeDay(f, u"wed.dts"_qs, u"水曜の仕事"_qs);
        // Friday's entry names a file that was not written, and Saturday shares Wednesday's file.
        // They test that a button depends on the file being there, and that the weekday shown is
        // not worked out from the path alone.
        const QString week =
            writeWeek(f, u"week.dtw"_qs,
                      {{1, monday}, {wednesday, wed}, {5, f.path(u"gone.dts"_qs)}, {6, wed}});
        MainWindow& window = f.start();
        // The answer has to be queued before the action is triggered, because the file name is
        // asked for while trigger() is still running.
        f.fileDialogs.queueFileName(week);
        named<QAction>(window, "openFileAction")->trigger();

        QVERIFY(f.prompter.asked.isEmpty());
        QVERIFY(seam(window).week().isWeeklyMode());
        QCOMPARE(seam(window).week().weekFilePath(), week);
        QCOMPARE(seam(window).recentFiles()->path(0), week);
        QCOMPARE(seam(window).plan().item(0)->name(), u"水曜の仕事"_qs);
        QCOMPARE(seam(window).document().filePath(), wed);
        QCOMPARE(seam(window).week().shownWeekday(), wednesday);
        // Sunday first. Monday, Wednesday and Saturday have files; Friday has a path but no file
        // behind it, so its button stays grey like those of the days without an entry.
        const bool enabled[7] = {false, true, false, true, false, false, true};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(seam(window).weekdayButton(i)->isEnabled(), enabled[i]);
        QCOMPARE(seam(window).weekdayButton(6)->toolTip(), wed);
        QVERIFY(named<QToolButton>(window, "todayButton")->isEnabled());
        // findChild() gives null when there is no action of this name, and then these two checks
        // are skipped instead of failing the test.
        if (auto* weeklyDisplay = window.findChild<QAction*>(u"weeklyDisplayAction"_qs)) {
            QVERIFY(weeklyDisplay->isChecked());
            QVERIFY(weeklyDisplay->isEnabled());
        }

        // Fuchsia at the top left and blue at the bottom left of 水.
        const QPoint wedAt = seam(window).weekdayButton(wednesday)->pos();
        QCOMPARE(named<QWidget>(window, "openWeekdayMark")->pos(), wedAt + QPoint(4, 4));
        QCOMPARE(named<QWidget>(window, "todayMark")->pos(), wedAt + QPoint(4, 20));
        // Both marks lie within the button's area. Taking the colour from a picture of the whole
        // panel shows that they are drawn above the button, which comparing positions could not
        // show.
        QCOMPARE(pixelAt(named<QWidget>(window, "weekPanel"),
                         markCentre(window, named<QWidget>(window, "openWeekdayMark"))),
                 QColor(255, 0, 255));
        QCOMPARE(pixelAt(named<QWidget>(window, "weekPanel"),
                         markCentre(window, named<QWidget>(window, "todayMark"))),
                 QColor(0, 0, 255));

        // Another day, then back to today.
        QTest::mouseClick(seam(window).weekdayButton(1), Qt::LeftButton);
        QCOMPARE(seam(window).plan().item(0)->name(), u"月曜の仕事"_qs);
        QCOMPARE(seam(window).week().shownWeekday(), 1);
        QCOMPARE(named<QWidget>(window, "openWeekdayMark")->pos(),
                 seam(window).weekdayButton(1)->pos() + QPoint(4, 4));
        QTest::mouseClick(named<QToolButton>(window, "todayButton"), Qt::LeftButton);
        QCOMPARE(seam(window).week().shownWeekday(), wednesday);
        QCOMPARE(seam(window).plan().item(0)->name(), u"水曜の仕事"_qs);

        // A day file that vanished: its error, and its button goes grey.
        QFile::remove(monday);
        // Monday's button is still enabled from when the week was opened, so the click goes
        // through and the loss is found on opening. The failed day must not replace Wednesday, and
        // weekly mode goes on.
        QTest::mouseClick(seam(window).weekdayButton(1), Qt::LeftButton);
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked[0].text, fileErrorText(kMsgFileMissing, monday));
        QVERIFY(!seam(window).weekdayButton(1)->isEnabled());
        QCOMPARE(seam(window).week().shownWeekday(), wednesday);

        // Opening a schedule file directly leaves weekly mode.
        f.fileDialogs.queueFileName(wed);
        named<QAction>(window, "openFileAction")->trigger();
        // The file is the week's own Wednesday, yet opening it as a schedule file still ends
        // weekly mode. How the file was opened decides, not which file it is.
        QVERIFY(!seam(window).week().isWeeklyMode());
        if (auto* weeklyDisplay = window.findChild<QAction*>(u"weeklyDisplayAction"_qs)) {
            QVERIFY(!weeklyDisplay->isChecked());
            QVERIFY(weeklyDisplay->isEnabled()); // keeps its enabled state
        }
        QCOMPARE(seam(window).week().shownWeekday(), 7);
        QVERIFY(named<QWidget>(window, "openWeekdayMark")->isHidden());
        for (int i = 0; i < 7; ++i)
            QVERIFY(!seam(window).weekdayButton(i)->isEnabled());
        QVERIFY(!named<QToolButton>(window, "todayButton")->isEnabled());
        // The today mark follows the date and stays without a week, unlike the mark for the open
        // weekday.
        QVERIFY(!named<QWidget>(window, "todayMark")->isHidden());
    }

    void relativeDayPathsCountFromTheWeekFilesFolder() {
        MainWindowFixture f;
        QDir(f.dir.path()).mkdir(u"days"_qs);
        const QString wed = writeDay(f, u"days/wed.dts"_qs, u"水曜"_qs);
        // The detour through ".." makes sure the path is tidied as well as joined to the week
        // file's folder. Joining alone would leave "days/../days/wed.dts" at the end, and the
        // comparisons with the plain path below would fail.
        const QString week =
            writeWeek(f, u"week.dtw"_qs, {{wednesday, u"days/../days/wed.dts"_qs}});
        MainWindow& window = f.start();
        seam(window).openRecent(week);
        QVERIFY(f.prompter.asked.isEmpty());
        QCOMPARE(seam(window).document().filePath(), wed);
        QCOMPARE(seam(window).week().schedule().dayFile(wednesday), wed);
        QVERIFY(seam(window).weekdayButton(wednesday)->isEnabled());
    }

    void aWeekWithoutTodaysFileKeepsTheDayShown() {
        MainWindowFixture f;
        const QString shown = writeDay(f, u"shown.dts"_qs, u"前の予定"_qs);
        const QString monday = writeDay(f, u"mon.dts"_qs, u"月曜"_qs);
        const QString week = writeWeek(f, u"week.dtw"_qs, {{1, monday}});
        MainWindow& window = f.start();
        QVERIFY(seam(window).openScheduleFile(shown, false));
        seam(window).openRecent(week);

        QVERIFY(f.prompter.asked.isEmpty());
        QVERIFY(seam(window).week().isWeeklyMode());
        QCOMPARE(seam(window).plan().item(0)->name(), u"前の予定"_qs);
        QCOMPARE(seam(window).document().filePath(), shown);
        QVERIFY(!named<QToolButton>(window, "todayButton")->isEnabled());
        QVERIFY(seam(window).weekdayButton(1)->isEnabled());
        // The weekday moves to Wednesday although the list still holds a file from outside the
        // week. The open mark stays hidden, since no day of the week has been opened.
        QCOMPARE(seam(window).week().shownWeekday(), wednesday);
        QVERIFY(named<QWidget>(window, "openWeekdayMark")->isHidden());
    }

    void theTodayMarkMovesAtMidnight() {
        MainWindowFixture f;
        const QString wed = writeDay(f, u"wed.dts"_qs, u"水"_qs);
        const QString week = writeWeek(f, u"week.dtw"_qs, {{wednesday, wed}});
        // The clock is set before the window starts, so that its first tick already sees two
        // seconds to midnight.
        f.clock.setTime(QTime(23, 59, 58));
        MainWindow& window = f.start();
        seam(window).openRecent(week);
        QVERIFY(named<QToolButton>(window, "todayButton")->isEnabled());
        const QPoint onWednesday = seam(window).weekdayButton(wednesday)->pos() + QPoint(4, 20);
        QCOMPARE(named<QWidget>(window, "todayMark")->pos(), onWednesday);

        // 23:59:59 is still Wednesday. Checking one second before the change catches a mark that
        // moves too early.
        f.clock.advanceSeconds(1);
        seam(window).tick();
        QCOMPARE(named<QWidget>(window, "todayMark")->pos(), onWednesday);
        f.clock.advanceSeconds(1); // 00:00:00 on Thursday
        seam(window).tick();
        QCOMPARE(named<QWidget>(window, "todayMark")->pos(),
                 seam(window).weekdayButton(wednesday + 1)->pos() + QPoint(4, 20));
        QCOMPARE(pixelAt(named<QWidget>(window, "weekPanel"),
                         markCentre(window, named<QWidget>(window, "todayMark"))),
                 QColor(0, 0, 255));
        // Today's button keeps its state until the week is opened again.
        QVERIFY(named<QToolButton>(window, "todayButton")->isEnabled());
        // Midnight moves the mark but not the day shown: the weekday stays 3 while the mark is on
        // button 4.
        QCOMPARE(seam(window).week().shownWeekday(), wednesday);
    }

    // Looking at Saturday on a Wednesday: the list shows Saturday, but the clock panel and
    // the alarms stay with Wednesday's file, and the window says the list is not today's.
    void anotherWeekdayLeavesTheClockAndAlarmsOnToday() {
        MainWindowFixture f;
        const QString wed =
            writeItem(f, u"wed.dts"_qs, u"水曜の会議"_qs, QTime(8, 30), QTime(1, 0));
        // Saturday's item ends at 08:00 + 1:15 = 09:15 and Wednesday's at 08:30 + 1:00 = 09:30.
        // Both are running at 09:00, and the different ends tell which file the alarms watch.
        const QString sat =
            writeItem(f, u"sat.dts"_qs, u"土曜の買物"_qs, QTime(8, 0), QTime(1, 15));
        const QString week = writeWeek(f, u"week.dtw"_qs, {{wednesday, wed}, {6, sat}});
        MainWindow& window = f.start();
        ringAtItemEnds(window);
        seam(window).openRecent(week);
        auto* notToday = named<QLabel>(window, "otherWeekdayLabel");
        QVERIFY(notToday->isHidden());

        QTest::mouseClick(seam(window).weekdayButton(6), Qt::LeftButton);
        seam(window).tick();
        QCOMPARE(seam(window).plan().item(0)->name(), u"土曜の買物"_qs);
        QCOMPARE(seam(window).alarmWatchedItem().name(), u"水曜の会議"_qs);
        QCOMPARE(runningItemShown(window), u"水曜の会議"_qs);
        QVERIFY(notToday->isVisibleTo(&window));
        QVERIFY(notToday->text().contains(u"土"_qs) && notToday->text().contains(u"水"_qs));
        // The notice must not cover the title field. That field gives up room for it and has the
        // full width of the panel again at the end of the test.
        QVERIFY(
            !notToday->geometry().intersects(named<QLineEdit>(window, "titleEdit")->geometry()));
        QVERIFY(seam(window).weekdayButton(6)->font().bold());
        QVERIFY(!seam(window).weekdayButton(wednesday)->font().bold());

        // Saturday's 09:15 end stays silent; Wednesday's 09:30 end rings.
        const auto ticksUntil = [&](const QTime& until) {
            // Moves the clock in steps of 30 seconds with a tick after each, so 09:15:00 and
            // 09:30:00 both fall exactly on a tick. Times of day are compared, so the target has
            // to be later on the same day; an earlier one returns at once.
            while (f.clock.now().time() < until) {
                f.clock.advanceSeconds(30);
                seam(window).tick();
            }
        };
        // 09:20 is past Saturday's end and before Wednesday's, so any sound by now would have come
        // from the wrong file.
        ticksUntil(QTime(9, 20));
        QVERIFY(f.sound.played.isEmpty());
        ticksUntil(QTime(9, 31));
        // Comparing the whole list also proves that the sound came once, though ticks go on after
        // 09:30.
        QCOMPARE(f.sound.played, QStringList{u"builtin:Chime_1"_qs});

        // Today brings Wednesday back, and with it the plain title area.
        QTest::mouseClick(named<QToolButton>(window, "todayButton"), Qt::LeftButton);
        QCOMPARE(seam(window).plan().item(0)->name(), u"水曜の会議"_qs);
        QVERIFY(notToday->isHidden());
        QVERIFY(!seam(window).weekdayButton(6)->font().bold());
        QCOMPARE(named<QLineEdit>(window, "titleEdit")->width(),
                 named<QWidget>(window, "titlePanel")->width());
    }

    // At midnight the alarms move on to the new day's file, also while the list still shows
    // the day before; a weekday without a file leaves no item to watch.
    void atMidnightTheAlarmsMoveOnToTheNewDay() {
        MainWindowFixture f;
        // 20:00 plus four hours ends exactly at midnight, where Thursday's item starts. There is
        // no gap between them, so the watched item has to change on that very tick.
        const QString wed = writeItem(f, u"wed.dts"_qs, u"水曜"_qs, QTime(20, 0), QTime(4, 0));
        const QString thu = writeItem(f, u"thu.dts"_qs, u"木曜の朝"_qs, QTime(0, 0), QTime(2, 0));
        const QString week = writeWeek(f, u"week.dtw"_qs, {{wednesday, wed}, {wednesday + 1, thu}});
        f.clock.setTime(QTime(23, 59, 30));
        MainWindow& window = f.start();
        seam(window).openRecent(week);
        seam(window).tick();
        QCOMPARE(seam(window).alarmWatchedItem().name(), u"水曜"_qs);

        f.clock.advanceSeconds(30); // 00:00:00 on Thursday
        seam(window).tick();
        // The list keeps Wednesday, as the user left it. The watched item and the side panel are
        // what move to Thursday.
        QCOMPARE(seam(window).plan().item(0)->name(), u"水曜"_qs);
        QCOMPARE(seam(window).alarmWatchedItem().name(), u"木曜の朝"_qs);
        QCOMPARE(runningItemShown(window), u"木曜の朝"_qs);
        QVERIFY(named<QLabel>(window, "otherWeekdayLabel")->isVisibleTo(&window));

        // Friday has no file: no alarm is left watching Thursday's or Wednesday's item.
        f.clock.advanceSeconds(24 * 3600);
        // The clock has jumped a whole day and again reads 00:00:00, so this one tick has to
        // notice the new date; the time of day is the same as at the last tick.
        seam(window).tick();
        QVERIFY(seam(window).alarmWatchedItem().name().isEmpty());
    }

    void weekFileFailures() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        const QString missing = f.path(u"gone.dtw"_qs);
        QVERIFY(!seam(window).openWeekFile(missing, true));
        QCOMPARE(f.prompter.asked.last().text, fileErrorText(kMsgFileMissing, missing));
        // A week file that does not exist leaves no path behind, in contrast to the files below,
        // which exist but cannot be used as a week.
        QVERIFY(seam(window).week().weekFilePath().isEmpty());
        QCOMPARE(seam(window).recentFiles()->count(), 0);

        const QString cut = writeWeek(f, u"cut.dtw"_qs, {{1, u"/x.dts"_qs}});
        QFile file(cut);
        // Losing the last byte is enough for the file to count as damaged. The day path inside it
        // does not matter, as the week never gets as far as opening a day.
        QVERIFY(file.resize(file.size() - 1));
        const QString day = writeDay(f, u"day.dts"_qs, u"x"_qs);
        for (const auto& [path, code] :
             {std::pair{cut, int(kMsgDamagedFile)}, std::pair{day, int(kMsgNotWeekFile)}}) {
            QVERIFY(!seam(window).openWeekFile(path, true));
            QCOMPARE(f.prompter.asked.last().text, fileErrorText(code, path));
            // The path is taken over even though opening failed, so a path in weekFilePath() does
            // not prove that a week is open. isWeeklyMode() tells that.
            QCOMPARE(seam(window).week().weekFilePath(), path);
            // Only a file that opened is listed.
            QCOMPARE(seam(window).recentFiles()->count(), 0);
        }
        QVERIFY(!seam(window).week().isWeeklyMode());
    }

    // A view never changes the day: the week's totals show their heading, not a title.
    void theWeekCountViewLeavesTheDayAsItIs() {
        MainWindowFixture f;
        const QString wed = f.path(u"wed.dts"_qs);
        // Written by hand because writeDay() sets no title, and the title is what this test
        // watches.
        ScheduleFile day;
        day.setPath(wed);
        day.setSaveFlags(0);
        day.setTitle(u"水曜の予定"_qs);
        QCOMPARE(day.write(dayWith(u"水曜"_qs)), 0);
        const QString week = writeWeek(f, u"week.dtw"_qs, {{wednesday, wed}});
        MainWindow& window = f.start();
        seam(window).openRecent(week);
        QVERIFY(seam(window).week().isWeeklyMode());

        named<QAction>(window, "weekCountViewAction")->trigger();
        QCOMPARE(seam(window).views().viewType(), ViewType::WeekCount);
        QVERIFY(!seam(window).isChanged());
        QCOMPARE(seam(window).document().title(), u"水曜の予定"_qs);

        // Saves although nothing has changed, then reads the file back through a new ScheduleFile.
        // The title checked below therefore comes from the disk and not from the window.
        QVERIFY(seam(window).saveScheduleFile());
        ScheduleFile saved;
        saved.setPath(wed);
        QVERIFY(saved.read() != nullptr);
        QCOMPARE(saved.title(), u"水曜の予定"_qs);
    }

    // The Week Bar replaces the day shown: an edited day is asked about first, once.
    void theWeekBarAsksBeforeReplacingAnEditedDay() {
        MainWindowFixture f;
        const WeekAndOtherDay files = writeWeekAndOtherDay(f);
        // The names are bound by position and must follow the order of the fields in
        // WeekAndOtherDay. All three are QString, so a different order would still compile and
        // swap the paths.
        const auto& [wed, other, week] = files;
        MainWindow& window = f.start();
        openWeekThenOtherDay(window, files);
        named<QLineEdit>(window, "titleEdit")->setText(u"編集中"_qs);
        f.prompter.asked.clear();

        // Cancel has to leave everything as it was: weekly mode off, the other day open and the
        // unsaved title still in its field.
        f.prompter.queueAnswer(PromptAnswer::Cancel);
        named<QAction>(window, "weeklyDisplayAction")->trigger();
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked[0].text, message(kMsgSaveChangesQuestion));
        QVERIFY(!seam(window).week().isWeeklyMode());
        QCOMPARE(seam(window).document().filePath(), other);
        QCOMPARE(named<QLineEdit>(window, "titleEdit")->text(), u"編集中"_qs);

        f.prompter.queueAnswer(PromptAnswer::No);
        named<QAction>(window, "weeklyDisplayAction")->trigger();
        // The list was not cleared after Cancel, so two in all means one more question for this
        // attempt.
        QCOMPARE(f.prompter.asked.size(), 2);
        QVERIFY(seam(window).week().isWeeklyMode());
        // No drops the edited title and goes on to the week, which opens today's file without any
        // unsaved change.
        QCOMPARE(seam(window).document().filePath(), wed);
        QCOMPARE(seam(window).plan().item(0)->name(), u"水曜"_qs);
        QVERIFY(!seam(window).isChanged());
    }

    void aWeekdayWhileSchedulingAnsweredNoChangesNothing() {
        MainWindowFixture f;
        const QString monday = writeDay(f, u"mon.dts"_qs, u"月曜"_qs);
        const QString wed = writeDay(f, u"wed.dts"_qs, u"水曜"_qs);
        const QString week = writeWeek(f, u"week.dtw"_qs, {{1, monday}, {wednesday, wed}});
        MainWindow& window = f.start();
        seam(window).openRecent(week);
        seam(window).enterSchedulingMode();
        // The question here is about leaving scheduling mode, not about saving. No refuses the
        // click as a whole, so the mode, the weekday and the list all stay.
        f.prompter.queueAnswer(PromptAnswer::No);
        QTest::mouseClick(seam(window).weekdayButton(1), Qt::LeftButton);
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked[0].text, message(kMsgQuitSchedulingAndOpen));
        QVERIFY(seam(window).isSchedulingMode());
        QCOMPARE(seam(window).week().shownWeekday(), wednesday);
        QCOMPARE(seam(window).plan().item(0)->name(), u"水曜"_qs);
    }

    void startUpReopensTheLastWeek() {
        MainWindowFixture f;
        const QString wed = writeDay(f, u"wed.dts"_qs, u"水曜"_qs);
        const QString week = writeWeek(f, u"week.dtw"_qs, {{wednesday, wed}});
        seam(f.start()).openRecent(week);
        // click() works on a hidden button as long as it is enabled, and this box is not shown in
        // the window.
        named<QCheckBox>(*f.window, "weekAutoOpenCheckBox")->click();
        QVERIFY(seam(*f.window).week().schedule().autoOpen());
        f.stop();

        MainWindow& window = f.start();
        // Nothing has been opened since this start, so weekly mode can come only from what the
        // first run left behind.
        QVERIFY(seam(window).week().isWeeklyMode());
        QCOMPARE(seam(window).week().weekFilePath(), week);
        QCOMPARE(seam(window).plan().item(0)->name(), u"水曜"_qs);
        QCOMPARE(seam(window).week().shownWeekday(), wednesday);
        QVERIFY(named<QCheckBox>(window, "weekAutoOpenCheckBox")->isChecked());
        QVERIFY(
            seam(window).week().schedule().autoOpen()); // kept from the settings, not the week file
    }

    // What was open at exit opens at the next start, though another file was listed later:
    // the week shown again from the View menu, or a day left in the week's place.
    void theNextStartReopensWhatWasOpenAtExit() {
        MainWindowFixture f;
        const WeekAndOtherDay files = writeWeekAndOtherDay(f);
        const QString& week = files.week;
        const QString& other = files.other;
        {
            MainWindow& window = f.start();
            openWeekThenOtherDay(window, files);
            named<QAction>(window, "weeklyDisplayAction")->trigger();
            QVERIFY(seam(window).week().isWeeklyMode());
            // Showing the week again from the menu does not touch the recent list. The other day
            // is still the newest here, so a start that simply opened the newest file would open
            // the wrong one.
            QCOMPARE(seam(window).recentFiles()->newestPath(), other);
            f.stop();
        }
        {
            MainWindow& window = f.start();
            QVERIFY(seam(window).week().isWeeklyMode());
            QCOMPARE(seam(window).week().weekFilePath(), week);
            QCOMPARE(seam(window).week().shownWeekday(), wednesday);
            QCOMPARE(seam(window).plan().item(0)->name(), u"水曜"_qs);
            // Reopening at start-up does move the week to the top. The count stays at 2, so it was
            // moved and not listed a second time.
            QCOMPARE(seam(window).recentFiles()->newestPath(), week);
            QCOMPARE(seam(window).recentFiles()->count(), 2);

            // Leaving the week for a day read from the recent list, which is not the newest.
            named<QAction>(window, "weeklyDisplayAction")->trigger();
            QVERIFY(!seam(window).week().isWeeklyMode());
            // The path is taken from the window, so the test does not fix which day is opened on
            // leaving the week, just that the next start opens the same one.
            const QString leftDay = seam(window).document().filePath();
            QVERIFY(!leftDay.isEmpty());
            f.stop();
            MainWindow& again = f.start();
            QVERIFY(!seam(again).week().isWeeklyMode());
            QCOMPARE(seam(again).document().filePath(), leftDay);
        }
    }

    void theWeekDialogCommandTakesTheDialogsFileName() {
        MainWindowFixture f;
        const QString wed = writeDay(f, u"wed.dts"_qs, u"水曜"_qs);
        const QString week = writeWeek(f, u"week.dtw"_qs, {{wednesday, wed}});
        MainWindow& window = f.start();
        seam(window).openRecent(week);

        QString loaded;
        QString wedShown;
        // trigger() does not return until the modal dialog closes, so the steps inside it are
        // queued beforehand and run from the dialog's own event loop. Everything captured by
        // reference outlives the call.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<WeekScheduleDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            loaded = dialog->fileName();
            wedShown = dialog->dayEdits[wednesday]->text();
            f.fileDialogs.queueFileNames({wed});
            QTest::mouseClick(dialog->dayButtons[1], Qt::LeftButton);
            // The name has no extension. The dialog adds it, so the file written is monday.dtw.
            f.fileDialogs.queueFileName(f.path(u"monday"_qs));
            dialog->saveWeekScheduleAs(); // saves and closes
        });
        named<QAction>(window, "weekScheduleDialogAction")->trigger();
        QCOMPARE(loaded, week);
        QCOMPARE(wedShown, wed);
        // The window takes over the new file name, but the week in memory is still the one opened
        // earlier. Monday was added in the dialog, and the last check still finds no file for that
        // day.
        QCOMPARE(seam(window).week().weekFilePath(), f.path(u"monday.dtw"_qs));
        QVERIFY(QFile::exists(f.path(u"monday.dtw"_qs)));
        // The week in use changes only when a week file is opened again.
        QVERIFY(seam(window).week().schedule().dayFile(1).isEmpty());
    }

    // Makes pictures to be looked at and checks nothing itself. grab() draws the dialog without it
    // being shown, and files of the same name in /tmp are replaced.
    void screenshots() {
        MainWindowFixture f;
        const QString monday = writeDay(f, u"mon.dts"_qs, u"月曜の仕事"_qs);
        const QString wed = writeDay(f, u"wed.dts"_qs, u"水曜の仕事"_qs);
        const QString week =
            writeWeek(f, u"week.dtw"_qs, {{1, monday}, {wednesday, wed}, {5, monday}});
        MainWindow& window = f.start();
        seam(window).openRecent(week);
        window.grab().save(u"/tmp/weekly_main_window.png"_qs);
        WeekScheduleDialog dialog(&f.prompter, &f.fileDialogs);
        dialog.loadWeekFile(week);
        dialog.grab().save(u"/tmp/weekly_dialog.png"_qs);
    }
};

QTEST_MAIN(MainWindowWeeklyTest)
#include "main_window_weekly_test.moc"
