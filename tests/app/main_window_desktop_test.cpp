// SPDX-License-Identifier: GPL-3.0-or-later
// What a desktop user expects of the main window: a caption that names the day and its
// file, Undo and Redo in the Edit menu, the desktop's standard keys and menu accelerators.
#include "main_window_fixture.h"

#include "alarm_settings.h"
#include "environment_file.h"
#include "interface_language.h"
#include "recent_files_menu.h"
#include "schedule_file.h"
#include "schedule_list.h"
#include "test_language.h"
#include "window_caption.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <sys/stat.h>

namespace {

// The caption as the desktop shows it: Qt turns the "[*]" mark into "*" or nothing.
QString shownCaption(MainWindow& window) {
    // Asking for winId() makes Qt create the native window. Without one, windowHandle() would be
    // null for a window not yet shown.
    window.winId();
    return window.windowHandle()->title();
}

// Starts the fixture's window and returns once it is active, since the tests then send it keys and
// shortcuts work only in an active window. A failure ends the program through qFatal: QVERIFY
// returns without a value, which a function returning a reference cannot do.
MainWindow& startShown(MainWindowFixture& f) {
    MainWindow& window = f.start();
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the main window did not become active");
    return window;
}

// Edits the day through the window's own paste command. The text and the list cursor have to be in
// place before the action is triggered; whatever the clipboard held before is replaced.
void pasteMemo(MainWindow& window, const QString& memo) {
    QApplication::clipboard()->setText(memo);
    seam(window).views().listView()->moveCursorTo(1, 5);
    named<QAction>(window, "pasteAction")->trigger();
}

// The accelerator of a menu text ("&&" is a plain ampersand), upper case; empty for none.
QString acceleratorOf(const QString& text) {
    // The loop ends one character early so that text[i + 1] exists; a single ampersand at the very
    // end therefore counts as no accelerator.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text.mid(i + 1, 1).toUpper();
        // Steps over the second half of a pair. In "R&&D &Log" the pair at 1 and 2 is passed and
        // the ampersand at 5 gives "L"; without this step the one at 2 would give "D".
        ++i;
    }
    return QString();
}

// Every menu of the window (the menu bar counts as one) whose visible items share an
// accelerator, as "menu: key".
QStringList sharedAccelerators(MainWindow& window) {
    // The menu bar is not a QMenu, so its own actions are added by hand. findChildren searches all
    // levels, so submenus are included, each checked apart from its parent.
    QList<QPair<QString, QList<QAction*>>> menus{
        {QStringLiteral("menu bar"), window.menuBar()->actions()}};
    for (QMenu* menu : window.findChildren<QMenu*>())
        menus.append({menu->objectName() + QLatin1Char(' ') + menu->title(), menu->actions()});
    QStringList shared;
    for (const auto& [name, actions] : menus) {
        QStringList keys;
        for (const QAction* action : actions) {
            const QString key = action->isVisible() && !action->isSeparator()
                                    ? acceleratorOf(action->text())
                                    : QString();
            // Hidden items, separators and items without an accelerator all arrive here with an
            // empty key; kept, they would be reported as sharing one.
            if (key.isEmpty())
                continue;
            // The item reported is the later one, with its full text. Three items on one key give
            // two entries, as the first only claims the key.
            if (keys.contains(key))
                shared << name + QStringLiteral(": ") + key + QStringLiteral(" (") +
                              action->text() + QLatin1Char(')');
            keys << key;
        }
    }
    return shared;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. The tests that need a window build their own fixture, so no day or
// settings pass from one to the next, but the clipboard, the environment and the interface
// language belong to the whole process.
class MainWindowDesktopTest : public QObject {
    Q_OBJECT
private slots:
    void captionText_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        const QString file = QStringLiteral("/home/me/monday.dts");
        QTest::newRow("no file") << QString() << QString() << QStringLiteral("Tidemark[*]");
        QTest::newRow("a title but no file")
            << QStringLiteral("Monday") << QString() << QStringLiteral("Tidemark[*]");
        QTest::newRow("file without a title")
            << QString() << file << QStringLiteral("monday.dts[*] — Tidemark");
        QTest::newRow("title and file") << QStringLiteral("Monday") << file
                                        << QStringLiteral("Monday — monday.dts[*] — Tidemark");
        // Qt reads a doubled "[*]" as the literal text and a single one as the place of the
        // modified mark. While the day has unsaved changes this caption is shown as "A[*] —
        // monday.dts* — Tidemark".
        QTest::newRow("a mark typed into the title stays text")
            << QStringLiteral("A[*]") << file
            << QStringLiteral("A[*][*] — monday.dts[*] — Tidemark");
    }

    // Calls windowCaption directly, without a window, so the marks are compared as written, before
    // Qt replaces them.
    void captionText() {
        QFETCH(QString, title);
        QFETCH(QString, file);
        QFETCH(QString, caption);
        QCOMPARE(windowCaption(title, file), caption);
    }

    // Takes one day through editing, saving, undoing, closing and reopening, and compares both the
    // modified state and the shown caption along the way. The steps build on each other: the file
    // saved here is the one reopened at the end.
    void captionFollowsTheDayAndItsFile() {
        MainWindowFixture f;
        MainWindow& window = startShown(f);
        QCOMPARE(shownCaption(window), QStringLiteral("Tidemark"));
        QVERIFY(!window.isWindowModified());

        named<QAction>(window, "schedulingAction")->trigger();
        named<QLineEdit>(window, "titleEdit")->setText(QStringLiteral("A[*]"));
        QVERIFY(window.isWindowModified());
        // The title is left out while the day has no file, so only the modified mark shows that
        // something was typed.
        QCOMPARE(shownCaption(window), QStringLiteral("Tidemark*"));

        // The name has to be queued before the command asks for it. It is given without an
        // extension, and the caption checked below expects "monday.dts".
        f.fileDialogs.queueFileName(f.path(QStringLiteral("monday")));
        named<QAction>(window, "saveAsAction")->trigger();
        QVERIFY(!window.isWindowModified());
        QCOMPARE(shownCaption(window), QStringLiteral("A[*] — monday.dts — Tidemark"));

        pasteMemo(window, QStringLiteral("edited"));
        QCOMPARE(shownCaption(window), QStringLiteral("A[*] — monday.dts* — Tidemark"));
        // Undone, the day is its file again.
        named<QAction>(window, "undoAction")->trigger();
        // The modified state has to follow the content: a flag that edits set and only saving
        // clears would still be on here.
        QVERIFY(!window.isWindowModified());

        named<QAction>(window, "schedulingAction")->trigger();
        QVERIFY(!seam(window).isSchedulingMode());
        // trigger() returns only when the command has run, so an answer to a question asked on the
        // way must be waiting beforehand.
        f.prompter.queueAnswer(PromptAnswer::No);
        named<QAction>(window, "newFileAction")->trigger();
        QCOMPARE(shownCaption(window), QStringLiteral("Tidemark"));

        // The window was emptied just before, so the title "A[*]" can only come back from the
        // file, which shows that it was saved with its brackets unchanged.
        seam(window).openRecent(f.path(QStringLiteral("monday.dts")));
        QCOMPARE(shownCaption(window), QStringLiteral("A[*] — monday.dts — Tidemark"));
        QVERIFY(!window.isWindowModified());
    }

    // Follows the two actions through add, undo, redo and a new edit, using the frame count to
    // tell whether a command really ran: 1 frame at first, 2 after the add, 1 after the undo and 2
    // again after the redo.
    void undoAndRedoAreOfferedOnlyWhenPossible() {
        MainWindowFixture f;
        MainWindow& window = startShown(f);
        QAction* undo = named<QAction>(window, "undoAction");
        QAction* redo = named<QAction>(window, "redoAction");
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());

        named<QAction>(window, "schedulingAction")->trigger();
        ScheduleList* list = seam(window).views().listView();
        // Asks the list for its plan on every call, so the count does not rest on a pointer taken
        // before an undo or redo.
        const auto frames = [&] { return list->workPlan()->count(); };
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());
        named<QAction>(window, "addItemAction")->trigger();
        QCOMPARE(frames(), 2);
        QVERIFY(undo->isEnabled() && !redo->isEnabled());

        // With the focus in the list the keys go there first, so the checks below also show that
        // the list lets them through to the window's actions.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(frames(), 1);
        QVERIFY(!undo->isEnabled() && redo->isEnabled());
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(frames(), 2);
        QVERIFY(undo->isEnabled() && !redo->isEnabled());
        // With nothing to redo the key does nothing: it once undid a second time.
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(frames(), 2);
        undo->trigger();
        QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(frames(), 2);

        // A new edit forgets what was undone.
        undo->trigger();
        // The undo just before left a step to redo. Inserting starts a different course of edits,
        // so that step no longer fits the plan and Redo must go off.
        named<QAction>(window, "insertItemAction")->trigger();
        QVERIFY(!redo->isEnabled());

        // The insert above could still be undone, yet leaving scheduling mode has to switch off
        // both actions.
        named<QAction>(window, "schedulingAction")->trigger();
        QVERIFY(!seam(window).isSchedulingMode());
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    }

    // Checks three things in turn: the commands have their expected keys, no key is claimed twice
    // in the window, and pressing some of the keys really starts the command.
    void standardKeysWithoutClashes() {
        MainWindowFixture f;
        MainWindow& window = startShown(f);
        const auto keys = [](const char* text) { return QKeySequence(QLatin1String(text)); };
        const struct {
            const char* action;
            QKeySequence::StandardKey standard;
            QList<QKeySequence> also;
        } expected[] = {
            {"openFileAction", QKeySequence::Open, {keys("Ctrl+O")}},
            {"saveAction", QKeySequence::Save, {keys("Ctrl+S")}},
            {"saveAsAction", QKeySequence::SaveAs, {keys("Ctrl+Shift+S"), keys("Ctrl+A")}},
            {"printAction", QKeySequence::Print, {keys("Ctrl+P")}},
            {"quitAction", QKeySequence::Quit, {keys("Ctrl+Q")}},
            {"undoAction", QKeySequence::Undo, {keys("Ctrl+Z")}},
            {"redoAction", QKeySequence::Redo, {keys("Ctrl+Shift+Z"), keys("Ctrl+Y")}},
            {"helpContentsAction", QKeySequence::HelpContents, {keys("F1")}},
        };
        // The standard bindings depend on the platform and may be empty for some commands, so the
        // keys in "also" are demanded as well, whatever the desktop.
        for (const auto& e : expected) {
            const QList<QKeySequence> given = named<QAction>(window, e.action)->shortcuts();
            for (const QKeySequence& key : QKeySequence::keyBindings(e.standard) + e.also)
                QVERIFY2(given.contains(key),
                         qPrintable(QLatin1String(e.action) + QLatin1Char(' ') + key.toString()));
        }

        // No key has two commands, and the list's own keys stay free for it.
        QHash<QKeySequence, QString> owner;
        // The list's keys are entered as taken before any action is looked at, so an action
        // claiming Ctrl+C, for instance, fails just like one that repeats another action's key.
        for (const QKeySequence& listKey : {keys("Ctrl+C"), keys("Ctrl+V"), keys("Ctrl+X"),
                                            keys("Ctrl+D"), keys("Del"), keys("Esc")})
            owner.insert(listKey, QStringLiteral("the list"));
        for (const QAction* action : window.findChildren<QAction*>()) {
            for (const QKeySequence& key : action->shortcuts()) {
                QVERIFY2(!owner.contains(key),
                         qPrintable(key.toString() + QStringLiteral(": ") + owner.value(key) +
                                    QStringLiteral(", ") + action->objectName()));
                owner.insert(key, action->objectName());
            }
        }

        // The keys reach their commands.
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // The recorded requests tell the commands apart: save is true for Save As and false for
        // Open. Quit comes last because it hides the window the other keys are sent to.
        QCOMPARE(f.fileDialogs.requests.size(), 1);
        QVERIFY(f.fileDialogs.requests.last().save);
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(f.fileDialogs.requests.size(), 2);
        QVERIFY(!f.fileDialogs.requests.last().save);
        QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window.isVisible());
    }

    void fileDialogsStartWhereTheUserWorks() {
        MainWindowFixture f;
        const QByteArray home = qgetenv("HOME");
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        // Both variables are set before the window starts, so its folders are looked up inside the
        // temporary folder. The "xdg" folder is not created here, so no user setting in it can
        // name a different documents folder.
        qputenv("HOME", f.dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", f.path(QStringLiteral("xdg")).toUtf8());
        const QString documents = f.path(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documents));
        MainWindow& window = startShown(f);

        named<QAction>(window, "openFileAction")->trigger();
        named<QAction>(window, "saveAsAction")->trigger();
        QCOMPARE(f.fileDialogs.requests.size(), 2);
        QCOMPARE(f.fileDialogs.requests[0].directory, documents);
        QCOMPARE(f.fileDialogs.requests[1].directory, documents);

        const QString day = f.path(QStringLiteral("plans/monday.dts"));
        QVERIFY(QDir().mkpath(f.path(QStringLiteral("plans"))));
        f.fileDialogs.queueFileName(day);
        named<QAction>(window, "saveAsAction")->trigger();
        QVERIFY(QFile::exists(day));
        named<QAction>(window, "openFileAction")->trigger();
        named<QAction>(window, "saveAsAction")->trigger();
        // Requests 0 and 1 were made before the save and 2 was the save itself, so 3 and 4 are the
        // first that can start from it. The whole path of the file is expected, not just its
        // folder.
        QCOMPARE(f.fileDialogs.requests[3].directory, day);
        QCOMPARE(f.fileDialogs.requests[4].directory, day);
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", config);
    }

    void firstStartAlarmsRingAfterOneClick() {
        MainWindowFixture f;
        f.clock.setTime(QTime(23, 54, 58)); // the new day's free frame ends at 24:00
        MainWindow& window = startShown(f);
        named<QAction>(window, "soundAlarmAction")->trigger();
        // The point lies 5 minutes before 24:00, at 23:55:00. The ticks fall one second before it,
        // on it and one second after, and the list of sounds below must hold a single entry for
        // all three.
        for (const QTime& at : {QTime(23, 54, 59), QTime(23, 55, 0), QTime(23, 55, 1)}) {
            f.clock.setTime(at);
            seam(window).tick();
        }
        QCOMPARE(f.sound.played, QStringList{QStringLiteral("builtin:Chime_2")});

        // The settings a first start chose are kept as the user's.
        f.stop();
        // Read into new objects after the window has ended, so the values checked can only come
        // from the file.
        AlarmSettings stored;
        WeekSchedule week;
        EnvironmentFile env(stored, week, nullptr);
        QCOMPARE(env.read(f.path(QStringLiteral("config/TidemarkEnv.dev"))), 0);
        QCOMPARE(stored.pointCount(), 4);
        // Every point needs a sound, including those not required to be enabled, so that a point
        // switched on later has something to play.
        for (int i = 0; i < stored.pointCount(); ++i)
            QVERIFY(!stored.soundName(i).isEmpty());
        QVERIFY(stored.isPointEnabled(0) && stored.isPointEnabled(1));
    }

    // Each command's change has to reach the file while the window is still open, and a change
    // that is taken back must not cause a write. The file is read from outside the window
    // throughout.
    void settingsAreWrittenWhenACommandChangesThemAndOnlyThen() {
        MainWindowFixture f;
        MainWindow& window = startShown(f);
        const QString path = f.path(QStringLiteral("config/TidemarkEnv.dev"));
        // Reads the file afresh on each call. A failed read gives -1 for the alarm types, so a
        // file not yet written is not mistaken for one with all alarms off.
        const auto stored = [&path] {
            AlarmSettings alarms;
            WeekSchedule week;
            EnvironmentFile env(alarms, week, nullptr);
            const bool read = env.read(path) == 0;
            return std::pair{read ? alarms.alarmTypes() : -1, env.settings().language};
        };
        // The process may be killed at any moment: what the user switched is on disk already.
        named<QAction>(window, "soundAlarmAction")->trigger();
        // The write follows the command after a delay, so the check is repeated while events are
        // processed rather than made once.
        QTRY_COMPARE(stored().first, qint32(AlarmSettings::SoundAlarm));
        // The language is the program's, not the window's: the tests after this one keep
        // theirs.
        const auto restoreLanguage =
            qScopeGuard([before = uiLanguage()] { setUiLanguage(before); });
        // Both languages are chosen in turn, so at least one of the two is a real change whichever
        // was in use before.
        for (const auto& [name, language] :
             {std::pair{"language_ja_Action", 0}, std::pair{"language_en_Action", 1}}) {
            named<QAction>(window, name)->trigger();
            QTRY_COMPARE(stored().second, quint8(language));
        }

        // Two switches that cancel out: the file already holds the settings, and stays as it is.
        // Every write replaces the file by a new one (a new inode).
        const auto inode = [&path] {
            struct stat status {};
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino
                                                                             : ino_t(0);
        };
        const auto contents = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = contents();
        const ino_t written = inode();
        // The lambda gives 0 for a missing file; without this check, two failed lookups would
        // later compare as an untouched file.
        QVERIFY(written != 0);
        // No events are processed between the two triggers, so a write timer started by the first
        // cannot run out before the second has taken the change back.
        named<QAction>(window, "popupAlarmAction")->trigger();
        named<QAction>(window, "popupAlarmAction")->trigger();
        // The write timer has no name to look up, so it is found by being single-shot, active and
        // set to 500 ms. A change to that delay in the window must be made here too.
        QTimer* pendingWrite = nullptr;
        for (QTimer* timer : window.findChildren<QTimer*>())
            if (timer->isSingleShot() && timer->isActive() && timer->interval() == 500)
                pendingWrite = timer;
        // Without a pending timer the comparisons below would pass simply because no write was
        // ever due.
        QVERIFY(pendingWrite != nullptr);
        QTRY_VERIFY(!pendingWrite->isActive());
        // Equal contents alone would not rule out a write, as the same bytes could have been
        // written again; the inode shows whether the file was replaced.
        QCOMPARE(contents(), before);
        QCOMPARE(inode(), written);
    }

    void noMenuHasTwoItemsOnOneAccelerator_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("Japanese") << kLanguageJapanese;
        QTest::newRow("English") << kLanguageEnglish;
    }
    void noMenuHasTwoItemsOnOneAccelerator() {
        QFETCH(int, language);
        // Set before the window is built, so that its menus are created in the language under
        // test.
        useLanguage(language);
        MainWindowFixture f;
        const QString day = f.path(QStringLiteral("day.dts"));
        DayPlan plan;
        plan.clear(true);
        ScheduleFile file;
        file.setPath(day);
        QCOMPARE(file.write(plan), 0);
        MainWindow& window = startShown(f);
        seam(window).openRecent(day);
        QVERIFY2(sharedAccelerators(window).isEmpty(),
                 qPrintable(sharedAccelerators(window).join(QLatin1Char('\n'))));
        // Scheduling mode renames some items.
        named<QAction>(window, "schedulingAction")->trigger();
        // If the mode had not been entered, the second check would only look at the same menu
        // texts again.
        QVERIFY(seam(window).isSchedulingMode());
        QVERIFY2(sharedAccelerators(window).isEmpty(),
                 qPrintable(sharedAccelerators(window).join(QLatin1Char('\n'))));
        useLanguage(kLanguageJapanese);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowDesktopTest)
#include "main_window_desktop_test.moc"
