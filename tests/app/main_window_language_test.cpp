// SPDX-License-Identifier: GPL-3.0-or-later
// The interface language: switched live from the Language menu, stored in the settings,
// Qt's own texts following it, and files that do not depend on it.

#include "calendar_side_panel.h"
#include "clock_view.h"
#include "item_name_pool.h"
#include "main_window_fixture.h"
#include "message_catalogue.h"
#include "schedule_file.h"
#include "schedule_list.h"
#include "test_language.h"
#include "ticking_label.h"

#include <QCalendarWidget>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// An unreadable or missing file gives the same empty array as an empty one, so a caller comparing
// two files must also check that the bytes are not empty.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Triggers the menu action, then delivers the waiting LanguageChange events at once. Qt posts
// these to the windows instead of sending them directly, so without the second step a caller would
// read texts that have not been translated again yet. The null receiver means the events of all
// objects in this thread.
void chooseLanguage(MainWindow& window, const char* action) {
    named<QAction>(window, action)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// One text of the window, as the user sees it.
struct ShownText {
    // Names the row in the failure message; it is not compared with anything.
    const char* what;
    // Looks the widget up in the window given at each call, so a row holds no pointer into a
    // window that a test has since destroyed.
    std::function<QString(MainWindow&)> read;
    QString english;
    QString japanese;
};

QString actionText(MainWindow& w, const char* name) {
    return named<QAction>(w, name)->text();
}

// The rows are built on the first call and shared afterwards. Some depend on the state the test
// sets up first: the clock rows expect the time 9:05 and a current item from 00:00 to 16:45.
const std::vector<ShownText>& shownTexts() {
    static const std::vector<ShownText> table{
        {"File menu", [](MainWindow& w) { return named<QMenu>(w, "fileMenu")->title(); },
         QStringLiteral("&File"), u"ファイル(&F)"_qs},
        {"Save As", [](MainWindow& w) { return actionText(w, "saveAsAction"); },
         QStringLiteral("Save &As..."), u"名前を付けて保存(&A)..."_qs},
        {"Alarm settings", [](MainWindow& w) { return actionText(w, "alarmSettingsAction"); },
         QStringLiteral("Alarm &Configuration..."), u"アラーム設定(&C)..."_qs},
        {"scheduling", [](MainWindow& w) { return actionText(w, "schedulingAction"); },
         QStringLiteral("Enter Schedulin&g Mode"), u"スケジュール作成(&G)"_qs},
        {"skin menu size", [](MainWindow& w) { return named<QMenu>(w, "skinSizeMenu")->title(); },
         QStringLiteral("&Size"), u"サイズ(&S)"_qs},
        {"save hint",
         [](MainWindow& w) { return named<QToolButton>(w, "saveFileButton")->toolTip(); },
         QStringLiteral("Save"), u"上書き保存"_qs},
        {"enter scheduling button",
         [](MainWindow& w) { return named<QToolButton>(w, "enterSchedulingButton")->text(); },
         QStringLiteral("Edit"), u"作成"_qs},
        {"Sunday button", [](MainWindow& w) { return seam(w).weekdayButton(0)->text(); },
         QStringLiteral("SUN"), u"日"_qs},
        {"today button hint",
         [](MainWindow& w) { return named<QToolButton>(w, "todayButton")->toolTip(); },
         QStringLiteral("Open Schedule of Today"), u"今日のスケジュールを開く"_qs},
        {"delete button hint",
         [](MainWindow& w) { return named<QToolButton>(w, "deleteItemButton")->toolTip(); },
         QStringLiteral("Delete"), u"スケジュール削除"_qs},
        {"12-hour clock",
         [](MainWindow& w) {
             // Both ends of the current item in one text. The item that starts at midnight and
             // lasts 16:45 reads "12:00 AM/4:45 PM" in English, and in Japanese the mark comes
             // first and midnight is hour 00.
             return QStringList{named<QLineEdit>(w, "startTimeEdit")->text(),
                                named<QLineEdit>(w, "endTimeEdit")->text()}
                 .join(QLatin1Char('/'));
         },
         QStringLiteral("12:00 AM/4:45 PM"), u"AM 00:00/PM 04:45"_qs},
        {"12-hour side clock",
         [](MainWindow& w) {
             // The order of digits and mark is a matter of layout, not of text, so it is read from
             // the x positions of the two labels and added as a word to be compared with the rest.
             const ClockView* clock = seam(w).views().calendarSidePanel()->clock;
             // The mark's side of the digits: before them in Japanese, after in English.
             const QString side = clock->amPmLabel->x() < clock->clockLabel->x()
                                      ? QStringLiteral("first")
                                      : QStringLiteral("after");
             return QStringList{clock->clockLabel->text(), clock->amPmLabel->text(), side}.join(
                 QLatin1Char(' '));
         },
         QStringLiteral("9:05 AM after"), u"09:05 AM first"_qs},
        {"start column",
         [](MainWindow& w) {
             return seam(w).views().listView()->horizontalHeaderItem(kColumnStartTime)->text();
         },
         QStringLiteral("Start Time"), u"開始時刻"_qs},
        {"current item panel",
         [](MainWindow& w) { return named<QLabel>(w, "currentItemTitleLabel")->text(); },
         QStringLiteral("Current Item"), u"現在のスケジュール"_qs},
        {"calendar month",
         [](MainWindow& w) {
             // Asks the calendar's locale, from which the widget takes its month names, so the row
             // fails if a switch translates the texts but leaves that locale behind.
             return named<QCalendarWidget>(w, "monthCalendar")->locale().monthName(1);
         },
         QStringLiteral("January"), u"1月"_qs},
    };
    return table;
}

// Stops at the first row that differs. QFAIL marks the running test as failed but returns only
// from this helper, so the calling test goes on to its next line.
void expectTexts(MainWindow& window, bool english) {
    for (const ShownText& row : shownTexts()) {
        const QString expected = english ? row.english : row.japanese;
        if (row.read(window) != expected)
            QFAIL(qPrintable(QStringLiteral("%1: \"%2\", expected \"%3\"")
                                 .arg(QLatin1String(row.what), row.read(window), expected)));
    }
}

} // namespace

// The interface language belongs to the process, not to a window, so it outlives each test's
// fixture and has to be put back between tests.
class MainWindowLanguageTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each test function, failed ones included, so a test that ends in
    // English does not change what the next one starts with.
    void cleanup() { useLanguage(kLanguageJapanese); }

    void switchingRetitlesEveryWindowAtOnce() {
        MainWindowFixture f;
        // Set before the start, so the window never sees another time. 9:05 lies within the 00:00
        // to 16:45 item, and its one-digit hour shows the difference between "9:05" and "09:05".
        f.clock.setTime(QTime(9, 5));
        MainWindow& window = f.start();
        // An item from midnight to 16:45 runs: the side panel shows its times on the
        // 12-hour clock.
        seam(window).editPlan([](DayPlan& plan) {
            plan.clear(false);
            ScheduleFrame work;
            work.setName(u"仕事"_qs);
            // No start is set here: the item relies on a new frame starting at midnight. With the
            // next item, 16:45 + 7:15 = 24:00, the day has no gap.
            work.setDuration(ScheduleTime(16, 45, 0));
            plan.append(work);
            ScheduleFrame free;
            free.setName(u"自由"_qs);
            free.setStart(ScheduleTime(16, 45, 0));
            free.setDuration(ScheduleTime(7, 15, 0));
            plan.append(free);
        });
        seam(window).tick();
        expectTexts(window, false);
        chooseLanguage(window, "language_en_Action");
        expectTexts(window, true);
        QVERIFY(named<QAction>(window, "language_en_Action")->isChecked());
        QVERIFY(!named<QAction>(window, "language_ja_Action")->isChecked());
        // Going back shows that the Japanese texts are restored, not merely present at the start.
        chooseLanguage(window, "language_ja_Action");
        expectTexts(window, false);
    }

    void theChoiceIsStoredAndAppliedAtTheNextStart() {
        MainWindowFixture f;
        chooseLanguage(f.start(), "language_en_Action");
        // Writes the settings; the fixture keeps its temporary folder, so the second start reads
        // the same ones.
        f.stop();
        // Without this the process would still be in English from the first run, and the check
        // below would pass even if nothing had been stored.
        useLanguage(kLanguageJapanese); // what the desktop would give
        MainWindow& again = f.start();
        QCOMPARE(uiLanguage(), kLanguageEnglish);
        QCOMPARE(actionText(again, "newFileAction"), QStringLiteral("&New"));
    }

    void newDaysAreNamedInTheCurrentLanguage() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        QCOMPARE(seam(window).plan().item(0)->name(), u"自由"_qs);
        chooseLanguage(window, "language_en_Action");
        named<QAction>(window, "newFileAction")->trigger();
        QCOMPARE(seam(window).plan().item(0)->name(), QStringLiteral("Free"));
    }

    void aDaySavedInEitherLanguageHasTheSameBytes() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        seam(window).editPlan([](DayPlan& plan) {
            plan.clear(false);
            // Start hour, length in hours and name: 0 to 7, 7 to 12 and 12 to 24 fill the day. The
            // names mix both languages, so a name translated on saving would change the bytes.
            for (const auto& [start, hours, name] :
                 {std::tuple{0, 7, u"睡眠"_qs}, std::tuple{7, 5, QStringLiteral("Work")},
                  std::tuple{12, 12, u"自由"_qs}}) {
                ScheduleFrame frame;
                frame.setStart(ScheduleTime(quint8(start), 0, 0));
                frame.setDuration(ScheduleTime(quint8(hours), 0, 0));
                frame.setName(name);
                plan.append(frame);
            }
        });
        // The name must be queued before the action is triggered, because the file dialog is
        // answered during the trigger.
        f.fileDialogs.queueFileName(f.path(QStringLiteral("english.dts")));
        chooseLanguage(window, "language_en_Action");
        named<QAction>(window, "saveAsAction")->trigger();
        chooseLanguage(window, "language_ja_Action");
        f.fileDialogs.queueFileName(f.path(QStringLiteral("japanese.dts")));
        named<QAction>(window, "saveAsAction")->trigger();
        const QByteArray english = contentOf(f.path(QStringLiteral("english.dts")));
        // Two files that were never written would both read as empty and compare equal.
        QVERIFY(!english.isEmpty());
        QCOMPARE(contentOf(f.path(QStringLiteral("japanese.dts"))), english);

        // Opened in the other language, the day is the same: names are the user's, not
        // translated.
        seam(window).openScheduleFile(f.path(QStringLiteral("english.dts")), false);
        QCOMPARE(seam(window).plan().item(1)->name(), QStringLiteral("Work"));
        QCOMPARE(seam(window).plan().item(2)->name(), u"自由"_qs);
    }

    // The pool's default names follow a switch until the user makes them theirs: a name
    // used in a day, a colour changed, a name typed.
    void defaultItemNamesFollowTheSwitchUntilUsed() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        ItemNamePool& pool = *seam(window).views().itemPool();
        const QStringList japanese{u"自由"_qs, u"起床"_qs, u"就寝"_qs, u"朝食"_qs,
                                   u"昼食"_qs, u"夕食"_qs, u"休憩"_qs, u"散歩"_qs,
                                   u"運動"_qs, u"勉強"_qs, u"仕事"_qs};
        QCOMPARE(pool.names(), japanese);

        ScheduleFile day;
        day.setPath(f.path(QStringLiteral("work.dts")));
        day.setSaveFlags(0);
        DayPlan plan;
        ScheduleFrame work;
        work.setStart(ScheduleTime(9, 0, 0));
        work.setDuration(ScheduleTime(8, 0, 0));
        work.setName(u"仕事"_qs);
        plan.append(work);
        day.write(plan);
        // Opening a day that contains 仕事 counts as using that name, which from here on stays as it
        // is.
        QVERIFY(seam(window).openScheduleFile(day.path(), false));
        pool.setColorOf(u"就寝"_qs, 0x123456);
        pool.setColorOf(u"朝食"_qs, pool.colorOf(u"朝食"_qs, 0)); // the same colour: no change
        pool.learn(QStringLiteral("Jogging"), 0xFF);

        chooseLanguage(window, "language_en_Action");
        // 就寝 (recoloured) and 仕事 (used) keep their Japanese names and their places. 朝食 was given
        // its own colour again and is still a default, so it becomes Breakfast. The learned name
        // comes last.
        const QStringList english{u"Free"_qs,     u"Waking Up"_qs, u"就寝"_qs,  u"Breakfast"_qs,
                                  u"Lunch"_qs,    u"Dinner"_qs,    u"Break"_qs, u"Walking"_qs,
                                  u"Exercise"_qs, u"Study"_qs,     u"仕事"_qs,  u"Jogging"_qs};
        QCOMPARE(pool.names(), english);
        QCOMPARE(pool.colorOf(u"就寝"_qs, 0), 0x123456u);
        // The colour is found under the translated name; it differs from the 0 passed in, so it
        // must come from the pool's entry.
        QCOMPARE(pool.colorOf(u"Breakfast"_qs, 0), 0x00FF00u);

        chooseLanguage(window, "language_ja_Action");
        // The names that were kept are Japanese already, so the whole list equals the first one
        // plus the learned name.
        QCOMPARE(pool.names(), japanese + QStringList{u"Jogging"_qs});
    }

    void messageBoxButtonsFollowTheLanguage() {
        for (const auto& [language, yes, no] :
             {std::tuple{kLanguageJapanese, u"はい"_qs, u"いいえ"_qs},
              std::tuple{kLanguageEnglish, QStringLiteral("Yes"), QStringLiteral("No")}}) {
            useLanguage(language);
            // Made after the language is set, so its standard buttons take their texts from that
            // language. It is shown without exec(), which would wait for an answer.
            QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                            QMessageBox::Yes | QMessageBox::No);
            box.show();
            // The shortcut mark is removed, so "&Yes" becomes "Yes". The check is for containing
            // the word, since a translation may add the shortcut letter in brackets after it.
            const QString yesText = box.button(QMessageBox::Yes)->text().remove(u'&');
            const QString noText = box.button(QMessageBox::No)->text().remove(u'&');
            QVERIFY2(yesText.contains(yes), qPrintable(yesText));
            QVERIFY2(noText.contains(no), qPrintable(noText));
            box.close();
        }
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MainWindowLanguageTest)
#include "main_window_language_test.moc"
