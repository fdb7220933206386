// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in each interface language: no Japanese in the English interface but the
// language's own name, no untranslated English in the Japanese one.
#include "dbus_notifier.h"
#include "interface_language.h"
#include "language_rules.h"
#include "test_language.h"
#include "tray_icon.h"
#include "visible_texts.h"
#include "window_walk.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The language menu names each language in itself.
bool isLanguageName(const QString& text) {
    // Only a text equal to the whole name or caption is excused, not one that merely contains it.
    // The caption depends on the current interface language, so this must be asked while the
    // windows under test are still in that language.
    for (int language = 0; language < uiLanguageCodes().size(); ++language)
        if (text == uiLanguageName(language) || text == languageMenuCaption(language, uiLanguage()))
            return true;
    return false;
}

// "window: control: kind: text" for each text the rule finds wrong.
QStringList wrongTexts(int language) {
    // Filled by the callback during the walk, so each window is judged while it exists. English
    // has its own rule; any other language index is judged by the Japanese one, which a third
    // language would have to change. "Size M2 (&N)" is wrong in English for its bracketed key, and
    // "開始 Time" is wrong in Japanese for "Time".
    QStringList wrong;
    const QStringList missing = walkEveryWindow(language, [&](const QString& name, QWidget* w) {
        for (const VisibleText& shown : visibleTexts(w)) {
            const bool bad =
                language == kLanguageEnglish
                    ? (holdsJapanese(shown.text) || !followsEnglishConventions(shown.text)) &&
                          !isLanguageName(shown.text)
                    : !untranslatedWords(shown.text).isEmpty() && !isLanguageName(shown.text);
            if (bad)
                wrong << name + QStringLiteral(": ") + shown.where + QStringLiteral(": ") +
                             shown.text;
        }
    });
    // A window that never opened has had no text checked, so it counts as wrong; otherwise the
    // test would pass without having seen it.
    for (const QString& name : missing)
        wrong << name + QStringLiteral(": not shown");
    // Two unnamed controls of one class with the same text give identical lines, and one report is
    // enough.
    wrong.removeDuplicates();
    // The tests fail with only "the texts above" as their message, so these warnings carry the
    // details and must be printed before the list is returned.
    for (const QString& line : wrong)
        qWarning("%s", qPrintable(line));
    return wrong;
}

// A command's name wherever it shows, without its access key and "...".
QString commandName(QString text) {
    // Takes away what may differ between places for the same command: "Save &As..." and "Save As"
    // both become "Save As". Trimming comes last so that a space before the dots goes too.
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    return text.trimmed();
}

// One command and the places that name it: "action:", "button:", "hint:" and "title:"
// (a window of the walk) followed by an object or window name, "tray:" an item of the
// tray menu, "notification" the alarm notification's stop action.
struct Command {
    // Only labels the command in a failure report; it is never compared with the shown texts.
    const char* name;
    // Each entry must match a key of the shown map in everyCommandHasOneNameInEnglish letter for
    // letter. The list must not be empty, because the test reads the first name found.
    QStringList places;
};

const QList<Command>& commands() {
    static const QList<Command> table{
        {"stop the sound",
         {u"action:stopSoundAction"_qs, u"button:alarmStopButton"_qs,
          u"tray:trayStopSoundAction"_qs, u"notification"_qs}},
        {"exit", {u"action:quitAction"_qs, u"action:skinQuitAction"_qs, u"tray:trayQuitAction"_qs}},
        {"new", {u"action:newFileAction"_qs, u"button:newFileButton"_qs, u"hint:newFileButton"_qs}},
        {"open",
         {u"action:openFileAction"_qs, u"button:openFileButton"_qs, u"hint:openFileButton"_qs}},
        {"save", {u"action:saveAction"_qs, u"button:saveFileButton"_qs, u"hint:saveFileButton"_qs}},
        {"list", {u"action:listViewAction"_qs, u"hint:listViewButton"_qs}},
        {"pie", {u"action:pieViewAction"_qs, u"hint:pieViewButton"_qs, u"hint:pieSelectButton"_qs}},
        {"timeline",
         {u"action:timelineViewAction"_qs, u"hint:timelineViewButton"_qs,
          u"hint:timelineSelectButton"_qs}},
        {"count", {u"action:dayCountViewAction"_qs, u"hint:dayCountViewButton"_qs}},
        {"week count", {u"action:weekCountViewAction"_qs, u"hint:weekCountViewButton"_qs}},
        {"scheduling", {u"action:schedulingAction"_qs, u"hint:enterSchedulingButton"_qs}},
        {"add", {u"action:addItemAction"_qs, u"button:addItemButton"_qs, u"hint:addItemButton"_qs}},
        {"insert",
         {u"action:insertItemAction"_qs, u"button:insertItemButton"_qs,
          u"hint:insertItemButton"_qs}},
        {"delete",
         {u"action:deleteItemAction"_qs, u"button:deleteItemButton"_qs,
          u"hint:deleteItemButton"_qs}},
        {"cancel the changes",
         {u"action:cancelEditingAction"_qs, u"button:cancelEditingButton"_qs}},
        {"skin mode", {u"action:skinModeAction"_qs, u"hint:enterSkinButton"_qs}},
        {"normal mode", {u"action:leaveSkinAction"_qs, u"hint:leaveSkinButton"_qs}},
        {"alarm settings", {u"action:alarmSettingsAction"_qs, u"title:30-alarm-settings"_qs}},
        {"week schedule",
         {u"action:weekScheduleDialogAction"_qs, u"title:31-week-schedule-dialog"_qs}},
        {"about", {u"action:aboutAction"_qs, u"title:32-about"_qs}},
        {"publish", {u"action:publishAction"_qs, u"title:33-publish-to-calendar"_qs}},
    };
    return table;
}

} // namespace

// Qt Test runs each private slot as a test, except initTestCase, which runs once before them, and
// cleanup, which runs after each one. Apart from the settings folder, the tests share the
// interface language, which is global to the program.
class WindowTextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Publish to Calendar reads the calendar remembered in the settings folder.
        QVERIFY(config.isValid());
        // Has to happen before any window is built, so that the settings are looked up in the
        // empty temporary folder and the result does not depend on the user's own.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    // Runs after a failed test as well, so a language set by one test does not carry over to the
    // next.
    void cleanup() { useLanguage(kLanguageJapanese); }

    // Checks the rules themselves on fixed strings, so a failure in the window tests can be told
    // apart from a broken rule.
    void rulesTellTheLanguages() {
        QVERIFY(holdsJapanese(u"ファイル(&F)"_qs));
        // The middle dot is U+30FB, inside the kana range, so this one character makes the text
        // Japanese.
        QVERIFY(holdsJapanese(u"Save・"_qs));
        QVERIFY(!holdsJapanese(u"Save As... (Ctrl+Shift+S)"_qs));
        // The "A" of the access key is a single letter, and a word needs at least two.
        QCOMPARE(untranslatedWords(u"名前を付けて保存(&A)..."_qs), QStringList());
        QCOMPARE(untranslatedWords(u"サイズ M1 / ORG、OK"_qs), QStringList());
        QCOMPARE(untranslatedWords(u"/tmp/days/平日.dts を開けません"_qs), QStringList());
        // A4, 2x3 and the colour are removed as symbols before words are looked for; "Extra" stays
        // but is on the list of kept names.
        QCOMPARE(untranslatedWords(u"A4 Extra (2x3) #00ff00"_qs), QStringList());
        QCOMPARE(untranslatedWords(u"Start Time"_qs), (QStringList{u"Start"_qs, u"Time"_qs}));
        QCOMPARE(untranslatedWords(u"開始 Time"_qs), QStringList{u"Time"_qs});
        QVERIFY(followsEnglishConventions(u"Stop &Alarm Sound"_qs));
        // A real arrow character is allowed, unlike "<-", and "(Q)" has no "&" inside the
        // brackets, so it is no access key.
        QVERIFY(followsEnglishConventions(u"Start ← Previous End && (Q)"_qs));
        QVERIFY(!followsEnglishConventions(u"Size M2 (&N)"_qs));
        QVERIFY(!followsEnglishConventions(u"Start <- Previous End"_qs));
    }

    void englishWindowsShowNoJapanese() {
        const QStringList wrong = wrongTexts(kLanguageEnglish);
        QVERIFY2(wrong.isEmpty(), "the texts above");
    }

    // In English every command has one name: its menu item, tool button, hint, tray item,
    // notification action and the title of the dialog it opens.
    void everyCommandHasOneNameInEnglish() {
        // Maps a place, written as in the command table, to its raw text. The walk fills in
        // titles, actions, buttons and hints; the tray and notification entries follow after it.
        QHash<QString, QString> shown;
        walkEveryWindow(kLanguageEnglish, [&](const QString& name, QWidget* window) {
            shown.insert(u"title:"_qs + name, window->windowTitle());
            // Outside scheduling mode, then the side graph's buttons that come with it.
            const bool start = name == u"01-list-view"_qs;
            // The title has been stored before this return, since the dialogs named by "title:"
            // entries are other windows of the walk.
            if (!start && name != u"20-scheduling-mode"_qs)
                return;
            if (start)
                for (const QAction* action : window->findChildren<QAction*>())
                    shown.insert(u"action:"_qs + action->objectName(), action->text());
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                // The first window to show a button keeps its entry, so scheduling mode only adds
                // buttons not met before. Text and tooltip are stored together, so one check
                // covers both.
                if (shown.contains(u"button:"_qs + button->objectName()))
                    continue;
                shown.insert(u"button:"_qs + button->objectName(), button->text());
                shown.insert(u"hint:"_qs + button->objectName(), button->toolTip());
            }
        });
        // The tray and the notification label are read outside the walk, so English is selected
        // again here whatever language the walk leaves set.
        useLanguage(kLanguageEnglish);
        TrayIcon tray{QIcon()};
        for (const QAction* action : tray.menu()->actions())
            shown.insert(u"tray:"_qs + action->objectName(), action->text());
        shown.insert(u"notification"_qs, DbusNotifier::stopSoundLabel());

        QStringList wrong;
        for (const Command& command : commands()) {
            QStringList names;
            for (const QString& place : command.places)
                names << (shown.contains(place) ? commandName(shown.value(place))
                                                : u"(not found)"_qs);
            // The names agree when the first occurs as often as there are places: "List", "List"
            // gives 2 of 2, while "List", "Timeline" gives 1 of 2. The second condition is needed
            // because a command found nowhere would have equal "(not found)" entries throughout.
            if (names.count(names.first()) != names.size() || names.contains(u"(not found)"_qs))
                wrong << QLatin1String(command.name) + u": "_qs + names.join(u" | "_qs);
        }
        // Checked after the loop, so one run reports every command whose names differ.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // Goes through the same windows as the English test, but wrongTexts now looks for leftover
    // Latin words.
    void japaneseWindowsShowNoUntranslatedEnglish() {
        const QStringList wrong = wrongTexts(kLanguageJapanese);
        QVERIFY2(wrong.isEmpty(), "the texts above");
    }

private:
    // A member, so the folder lasts through all the tests and is removed with the test object.
    QTemporaryDir config;
};

// Supplies a main that creates the application object before the tests, which widgets require. The
// moc file is included below because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
