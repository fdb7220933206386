// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include "test_language.h"
#include "tray_icon.h"
#include "tray_tool_tip.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

// 仕事 09:00-10:30, then 自由 to the end of the day; the clock stands at 09:00.
QString writeWorkDay(MainWindowFixture& f) {
    DayPlan plan;
    plan.append(namedFrame(u"仕事", ScheduleTime(9, 0, 0), ScheduleTime(1, 30, 0)));
    plan.append(namedFrame(u"自由", ScheduleTime(10, 30, 0), ScheduleTime(13, 30, 0)));
    return f.writeDay(QStringLiteral("work.dts"), plan);
}

// The window on screen with its tray icon made (as after the first paint), the tray there
// while *trayPresent says so, and the work day open.
struct TrayRig {
    MainWindowFixture f;
    bool trayPresent = true;
    MainWindow* window = nullptr;
    TrayIcon* tray = nullptr;

    explicit TrayRig(bool keepRunningInTray = true) {
        f.trayAvailable = [this] { return trayPresent; };
        const QString day = writeWorkDay(f);
        window = &f.start();
        seam(*window).alarmSettings().setKeepRunningInTray(keepRunningInTray);
        seam(*window).openScheduleFile(day, false);
        window->show();
        QTRY_VERIFY_WITH_TIMEOUT(f.application->findChild<TrayIcon*>() != nullptr, 5000);
        tray = f.application->findChild<TrayIcon*>();
    }

    QAction* action(const char* name) const { return named<QAction>(*tray->menu(), name); }
    // What the menu shows when it opens.
    void openMenu() const { emit tray->menu()->aboutToShow(); }
    // An edit that is not saved: the title differs from the file's.
    void editTitle() const {
        named<QLineEdit>(*window, "titleEdit")->setText(QStringLiteral("新"));
    }
};

} // namespace

class MainWindowTrayTest : public QObject {
    Q_OBJECT
private slots:
    void init() { useLanguage(kLanguageEnglish); }

    void trayAndWindowIconComeOnlyAfterTheFirstPaint() {
        MainWindowFixture f;
        f.trayAvailable = [] { return true; };
        MainWindow& window = f.build(f.services());
        window.initialize();
        QCoreApplication::processEvents();
        QVERIFY(f.application->findChild<TrayIcon*>() == nullptr);
        QVERIFY(QApplication::windowIcon().isNull());
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(f.application->findChild<TrayIcon*>() != nullptr, 5000);
        QVERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(!window.windowIcon().isNull());
    }

    void toolTipTellsTheRunningItemAndTheTimeLeft_data() {
        QTest::addColumn<bool>("running");
        QTest::addColumn<ScheduleTime>("start");
        QTest::addColumn<ScheduleTime>("duration");
        QTest::addColumn<ScheduleTime>("now");
        QTest::addColumn<QString>("expected");
        const ScheduleTime none;
        QTest::newRow("between items")
            << false << none << none << ScheduleTime(9, 0, 0) << QStringLiteral("Tidemark");
        QTest::newRow("at the start")
            << true << ScheduleTime(9, 0, 0) << ScheduleTime(1, 30, 0) << ScheduleTime(9, 0, 0)
            << QStringLiteral("Tidemark\n仕事: 1 h 30 min left");
        // Seconds are not shown, so the text changes once a minute.
        QTest::newRow("within a minute")
            << true << ScheduleTime(9, 0, 0) << ScheduleTime(1, 30, 0) << ScheduleTime(10, 24, 59)
            << QStringLiteral("Tidemark\n仕事: 5 min left");
        QTest::newRow("past midnight")
            << true << ScheduleTime(23, 0, 0) << ScheduleTime(2, 0, 0) << ScheduleTime(23, 30, 0)
            << QStringLiteral("Tidemark\n仕事: 1 h 30 min left");
        QTest::newRow("after midnight")
            << true << ScheduleTime(23, 0, 0) << ScheduleTime(2, 0, 0) << ScheduleTime(0, 15, 0)
            << QStringLiteral("Tidemark\n仕事: 45 min left");
    }
    void toolTipTellsTheRunningItemAndTheTimeLeft() {
        QFETCH(bool, running);
        QFETCH(ScheduleTime, start);
        QFETCH(ScheduleTime, duration);
        QFETCH(ScheduleTime, now);
        QFETCH(QString, expected);
        const ScheduleFrame work = namedFrame(u"仕事", start, duration);
        QCOMPARE(trayToolTip(running ? &work : nullptr, now), expected);
    }

    // The tick keeps the tooltip on the item that runs now and the minutes left.
    void toolTipFollowsTheClock() {
        TrayRig rig;
        rig.f.clock.setTime(QTime(10, 29));
        seam(*rig.window).tick();
        QCOMPARE(rig.tray->toolTipText(), QStringLiteral("Tidemark\n仕事: 1 min left"));
        rig.f.clock.setTime(QTime(10, 30));
        seam(*rig.window).tick();
        QCOMPARE(rig.tray->toolTipText(), QStringLiteral("Tidemark\n自由: 13 h 30 min left"));
        rig.f.clock.setTime(QTime(10, 30, 20));
        seam(*rig.window).tick();
        QCOMPARE(rig.tray->toolTipText(), QStringLiteral("Tidemark\n自由: 13 h 29 min left"));
        // The same minute left in another language is a new text.
        useLanguage(kLanguageJapanese);
        seam(*rig.window).tick();
        QCOMPARE(rig.tray->toolTipText(), QStringLiteral("Tidemark\n自由：残り 13 時間 29 分"));
    }

    // The tray menu's items each have an access key of their own, in both languages.
    void menuItemsHaveAccessKeysOfTheirOwn() {
        for (const int language : {kLanguageJapanese, kLanguageEnglish}) {
            useLanguage(language);
            TrayIcon tray{QIcon()};
            QList<QKeySequence> keys;
            for (const QAction* action : tray.menu()->actions()) {
                if (action->isSeparator())
                    continue;
                const QKeySequence key = QKeySequence::mnemonic(action->text());
                QVERIFY2(!key.isEmpty(), qPrintable(action->text()));
                QVERIFY2(!keys.contains(key), qPrintable(action->text()));
                keys << key;
            }
            QCOMPARE(keys.size(), 4);
        }
    }

    // A left click and the menu's first item hide a shown window and show a hidden one.
    void showHideTogglesTheWindow() {
        TrayRig rig(false);
        QAction* showHide = rig.action("trayShowHideAction");
        rig.openMenu();
        QCOMPARE(showHide->text(), QStringLiteral("&Hide Window"));
        showHide->trigger();
        QVERIFY(!rig.window->isVisible());
        rig.openMenu();
        QCOMPARE(showHide->text(), QStringLiteral("&Show Window"));
        showHide->trigger();
        QVERIFY(rig.window->isVisible());

        rig.window->showMinimized();
        rig.openMenu();
        QCOMPARE(showHide->text(), QStringLiteral("&Show Window"));
        showHide->trigger();
        QVERIFY(rig.window->isVisible() && !rig.window->isMinimized());
    }

    void stopSoundIsOfferedOnlyWhileASoundPlays() {
        TrayRig rig;
        QAction* stop = rig.action("trayStopSoundAction");
        rig.openMenu();
        QVERIFY(!stop->isEnabled());
        rig.f.sound.playBuiltIn(QStringLiteral("Chime_1"), nullptr);
        rig.openMenu();
        QVERIFY(stop->isEnabled());
        stop->trigger();
        QVERIFY(!rig.f.sound.isPlaying());
        QCOMPARE(rig.f.sound.stops, 1);
        // The tick takes the offer back when the sound ends by itself too.
        rig.f.sound.playBuiltIn(QStringLiteral("Chime_1"), nullptr);
        seam(*rig.window).tick();
        QVERIFY(stop->isEnabled());
        rig.f.sound.finish();
        seam(*rig.window).tick();
        QVERIFY(!stop->isEnabled());
    }

    // One switch for the tray, in step with the Alarm menu's type switches both ways.
    void alarmSwitchFollowsTheAlarmMenu() {
        TrayRig rig;
        AlarmSettings& settings = seam(*rig.window).alarmSettings();
        QAction* alarms = rig.action("trayAlarmsAction");
        QAction* sound = named<QAction>(*rig.window, "soundAlarmAction");
        QMenu* alarmMenu = named<QMenu>(*rig.window, "alarmMenu");
        settings.setAlarmTypes(AlarmSettings::SoundAlarm);
        rig.openMenu();
        QVERIFY(alarms->isChecked());

        alarms->trigger();
        QCOMPARE(settings.alarmTypes(), 0);
        emit alarmMenu->aboutToShow();
        QVERIFY(!sound->isChecked());
        // On again brings back the types that were on, not every type.
        alarms->trigger();
        QCOMPARE(settings.alarmTypes(), AlarmSettings::SoundAlarm);

        sound->trigger(); // off in the Alarm menu
        rig.openMenu();
        QVERIFY(!alarms->isChecked());
        // Nothing remembered from the tray: on means sound and pop-up.
        alarms->trigger();
        QCOMPARE(settings.alarmTypes(), AlarmSettings::SoundAlarm | AlarmSettings::PopupAlarm);
        emit alarmMenu->aboutToShow();
        QVERIFY(sound->isChecked());
    }

    // Closing the window hides it only with the option on and a tray to come back from;
    // otherwise it closes as it always did, asking about unsaved edits.
    void closeHidesOnlyWithTheOptionAndATray_data() {
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("trayPresent");
        QTest::addColumn<bool>("hides");
        QTest::newRow("option and tray") << true << true << true;
        QTest::newRow("option, no tray") << true << false << false;
        QTest::newRow("tray, option off") << false << true << false;
    }
    void closeHidesOnlyWithTheOptionAndATray() {
        QFETCH(bool, option);
        QFETCH(bool, trayPresent);
        QFETCH(bool, hides);
        TrayRig rig(option);
        rig.trayPresent = trayPresent;
        rig.editTitle();
        rig.f.prompter.queueAnswer(PromptAnswer::Cancel);
        QCOMPARE(rig.window->close(), false);
        QCOMPARE(rig.f.prompter.asked.size(), hides ? 0 : 1);
        QCOMPARE(rig.window->isVisible(), !hides);
        QVERIFY(seam(*rig.window).isChanged());
    }

    // Hidden in the tray the window keeps its edits and the clock, and a later start of
    // the program brings it back as it was.
    void hiddenWindowKeepsItsEditsAndComesBack() {
        TrayRig rig;
        rig.editTitle();
        rig.window->close();
        QVERIFY(!rig.window->isVisible());
        rig.f.clock.setTime(QTime(10, 30));
        seam(*rig.window).tick();
        QCOMPARE(seam(*rig.window).currentIndex(), 1);

        rig.window->activateFromOtherStart(QString());
        QVERIFY(rig.window->isVisible());
        QCOMPARE(named<QLineEdit>(*rig.window, "titleEdit")->text(), QStringLiteral("新"));
        QVERIFY(rig.f.prompter.asked.isEmpty());
    }

    // A tray that goes away while the window hides in it gives the window back.
    void windowComesBackWhenTheTrayGoes() {
        TrayRig rig;
        rig.window->close();
        QVERIFY(!rig.window->isVisible());
        seam(*rig.window).tick();
        QVERIFY(!rig.window->isVisible());
        rig.trayPresent = false;
        seam(*rig.window).tick();
        QVERIFY(rig.window->isVisible());
    }

    // Exit (the tray's and the File menu's) closes for real even with the option on, and
    // asks about unsaved edits first, with the window shown for the question.
    void exitClosesAndAsksToSave_data() {
        QTest::addColumn<QString>("exitAction");
        QTest::newRow("tray") << QStringLiteral("trayQuitAction");
        QTest::newRow("file menu") << QStringLiteral("quitAction");
    }
    void exitClosesAndAsksToSave() {
        QFETCH(QString, exitAction);
        TrayRig rig;
        QAction* exit = exitAction.startsWith(QLatin1String("tray"))
                            ? rig.action("trayQuitAction")
                            : named<QAction>(*rig.window, "quitAction");
        rig.editTitle();
        rig.window->hide();
        rig.f.prompter.queueAnswer(PromptAnswer::Cancel);
        exit->trigger();
        QCOMPARE(rig.f.prompter.asked.size(), 1);
        QVERIFY(rig.window->isVisible());

        rig.f.prompter.queueAnswer(PromptAnswer::No);
        exit->trigger();
        QCOMPARE(rig.f.prompter.asked.size(), 2);
        QVERIFY(!rig.window->isVisible());
        // A later close of the same window (the option still on) hides it again.
        rig.window->show();
        QCOMPARE(rig.window->close(), false);
    }

    // The option lives in the settings file.
    void optionSurvivesARestart() {
        MainWindowFixture f;
        seam(f.start()).alarmSettings().setKeepRunningInTray(true);
        f.stop();
        QVERIFY(seam(f.start()).alarmSettings().keepRunningInTray());
        seam(*f.window).alarmSettings().setKeepRunningInTray(false);
        f.stop();
        QVERIFY(!seam(f.start()).alarmSettings().keepRunningInTray());
    }

    void menuFollowsTheLanguage() {
        TrayRig rig;
        rig.window->hide();
        rig.openMenu();
        useLanguage(kLanguageEnglish + 1);
        QCOMPARE(rig.action("trayShowHideAction")->text(),
                 QCoreApplication::translate("TrayIcon", "&Show Window"));
        QCOMPARE(rig.action("trayQuitAction")->text(),
                 QCoreApplication::translate("TrayIcon", "E&xit"));
        useLanguage(kLanguageEnglish);
        QCOMPARE(rig.action("trayQuitAction")->text(), QStringLiteral("E&xit"));
    }
};

QTEST_MAIN(MainWindowTrayTest)
#include "main_window_tray_test.moc"
