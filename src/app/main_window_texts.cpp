// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the main window, set at start and again whenever the language changes.

#include "day_views.h"
#include "interface_language.h"
#include "main_window.h"
#include "message_catalogue.h"
#include "recent_files_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// A source text with its disambiguation, for one English text that has two translations.
struct TextSource {
    // Not explicit on purpose: QT_TRANSLATE_NOOP leaves a bare string in a table row, which
    // converts through the one-argument form, while QT_TRANSLATE_NOOP3 leaves a braced pair that
    // fills both parameters. An explicit constructor would stop the rows from compiling, and
    // constexpr is needed because the table itself is constexpr.
    constexpr TextSource(const char* text, const char* disambiguation = nullptr)
        : text(text), disambiguation(disambiguation) {}
    // The untranslated English text, which is also the key tr() looks up, access-key ampersand and
    // dots included. Changing a single character here loses the existing translations of that row
    // until they are updated too.
    const char* text;
    // Null for most rows. Where set, it is part of the lookup key: "E&xit" with "skin mode" and
    // "E&xit" without it are two separate entries that may be translated differently.
    const char* disambiguation;
};

// One row of the table that retranslate() walks. Both members point at string literals, so nothing
// is owned and the rows stay valid for the whole run.
struct ControlText {
    // Must equal the objectName exactly, as retranslate() finds the control by it. A row whose
    // name matches no child of the window is passed over silently, so a misspelt name shows up
    // only as a control without its new text.
    const char* control; // object name of an action, a menu or a button
    TextSource source;
};

// Access keys underline a letter of the words and differ within each menu.
// clang-format off
constexpr ControlText kControlTexts[] = {
    {"fileMenu", QT_TRANSLATE_NOOP("MainWindow", "&File")},
    {"newFileAction", QT_TRANSLATE_NOOP("MainWindow", "&New")},
    {"openFileAction", QT_TRANSLATE_NOOP("MainWindow", "&Open...")},
    {"saveAction", QT_TRANSLATE_NOOP("MainWindow", "&Save")},
    {"saveAsAction", QT_TRANSLATE_NOOP("MainWindow", "Save &As...")},
    {"pageSetupAction", QT_TRANSLATE_NOOP("MainWindow", "Page Set&up...")},
    {"printerSetupAction", QT_TRANSLATE_NOOP("MainWindow", "P&rinter Setup...")},
    {"printAction", QT_TRANSLATE_NOOP("MainWindow", "&Print...")},
    {"importCalendarAction", QT_TRANSLATE_NOOP("MainWindow", "&Import from Calendar...")},
    {"publishAction", QT_TRANSLATE_NOOP("MainWindow", "Pu&blish to Calendar...")},
    {"quitAction", QT_TRANSLATE_NOOP("MainWindow", "E&xit")},
    {"editMenu", QT_TRANSLATE_NOOP("MainWindow", "&Edit")},
    {"undoAction", QT_TRANSLATE_NOOP("MainWindow", "&Undo")},
    {"redoAction", QT_TRANSLATE_NOOP("MainWindow", "Red&o")},
    {"addItemAction", QT_TRANSLATE_NOOP("MainWindow", "&Add")},
    {"insertItemAction", QT_TRANSLATE_NOOP("MainWindow", "&Insert")},
    {"insertAtAction", QT_TRANSLATE_NOOP("MainWindow", "I&nsert At...")},
    {"deleteItemAction", QT_TRANSLATE_NOOP("MainWindow", "&Delete")},
    {"copyAction", QT_TRANSLATE_NOOP("MainWindow", "&Copy")},
    {"pasteAction", QT_TRANSLATE_NOOP("MainWindow", "&Paste")},
    {"cutAction", QT_TRANSLATE_NOOP("MainWindow", "Cu&t")},
    {"clearCellAction", QT_TRANSLATE_NOOP("MainWindow", "C&lear")},
    {"cancelEditingAction", QT_TRANSLATE_NOOP("MainWindow", "Cancel C&hanges")},
    {"fitToNeighboursAction", QT_TRANSLATE_NOOP("MainWindow", "Start, End ← Pre&vious End, Next Start")},
    // The actions' own captions; the list's pop-up shows the items' below.
    {"startFromPreviousKeepDurationAction", QT_TRANSLATE_NOOP3("MainWindow", "Start ← Previous End, Keep &Duration", "action")},
    {"startFromPreviousKeepEndAction", QT_TRANSLATE_NOOP3("MainWindow", "Start ← Previous End, Keep &End", "action")},
    {"endToNextKeepDurationAction", QT_TRANSLATE_NOOP3("MainWindow", "End ← Next Start, Keep D&uration", "action")},
    {"endToNextKeepStartAction", QT_TRANSLATE_NOOP3("MainWindow", "End ← Next Start, Keep &Start", "action")},
    {"retimeMenu", QT_TRANSLATE_NOOP("MainWindow", "Se&quential Times")},
    {"editRetimeMenu", QT_TRANSLATE_NOOP("MainWindow", "Se&quential Times")},
    {"startFromPreviousKeepDurationItem", QT_TRANSLATE_NOOP3("MainWindow", "Start ← Previous End, Keep &Duration", "pop-up item")},
    {"startFromPreviousKeepEndItem", QT_TRANSLATE_NOOP3("MainWindow", "Start ← Previous End, Keep &End", "pop-up item")},
    {"endToNextKeepDurationItem", QT_TRANSLATE_NOOP3("MainWindow", "End ← Next Start, Keep D&uration", "pop-up item")},
    {"endToNextKeepStartItem", QT_TRANSLATE_NOOP3("MainWindow", "End ← Next Start, Keep &Start", "pop-up item")},
    {"viewMenu", QT_TRANSLATE_NOOP("MainWindow", "&View")},
    {"listViewAction", QT_TRANSLATE_NOOP("MainWindow", "&List")},
    {"pieViewAction", QT_TRANSLATE_NOOP("MainWindow", "&Pie Graph")},
    {"timelineViewAction", QT_TRANSLATE_NOOP("MainWindow", "&Timeline(Vertical) Graph")},
    {"dayCountViewAction", QT_TRANSLATE_NOOP("MainWindow", "&Count")},
    {"weekCountViewAction", QT_TRANSLATE_NOOP("MainWindow", "&Week Schedule Count")},
    {"weeklyDisplayAction", QT_TRANSLATE_NOOP("MainWindow", "Week &Bar")},
    {"skinModeAction", QT_TRANSLATE_NOOP("MainWindow", "S&kin Mode")},
    {"oneHourScaleAction", QT_TRANSLATE_NOOP("MainWindow", "&Graph Scale Every Hour")},
    {"timeMarkAction", QT_TRANSLATE_NOOP("MainWindow", "Current Time Ma&rk")},
    {"clockMenu", QT_TRANSLATE_NOOP("MainWindow", "Cl&ock")},
    {"clock12HourAction", QT_TRANSLATE_NOOP("MainWindow", "&12 Hours")},
    {"clock24HourAction", QT_TRANSLATE_NOOP("MainWindow", "&24 Hours")},
    {"clockSecondsAction", QT_TRANSLATE_NOOP("MainWindow", "&Seconds")},
    {"startWithLastViewAction", QT_TRANSLATE_NOOP("MainWindow", "Re&member the View")},
    {"languageMenu", QT_TRANSLATE_NOOP("MainWindow", "&Language")},
    {"alarmMenu", QT_TRANSLATE_NOOP("MainWindow", "&Alarm")},
    {"soundAlarmAction", QT_TRANSLATE_NOOP("MainWindow", "&Sound Alarm")},
    {"popupAlarmAction", QT_TRANSLATE_NOOP("MainWindow", "&Popup Alarm")},
    {"emailAlarmAction", QT_TRANSLATE_NOOP("MainWindow", "&Mail Alarm")},
    {"stopSoundAction", QT_TRANSLATE_NOOP("MainWindow", "Stop &Alarm Sound")},
    {"alarmSettingsAction", QT_TRANSLATE_NOOP("MainWindow", "Alarm &Configuration...")},
    {"weekScheduleDialogAction", QT_TRANSLATE_NOOP("MainWindow", "Create &Weekly Schedule")},
    {"weekAutoOpenAction", QT_TRANSLATE_NOOP("MainWindow", "Week Schedule File Read at &Start-up...")},
    {"helpMenu", QT_TRANSLATE_NOOP("MainWindow", "&Help")},
    {"helpContentsAction", QT_TRANSLATE_NOOP("MainWindow", "&Contents")},
    {"aboutAction", QT_TRANSLATE_NOOP("MainWindow", "&About Tidemark")},
    {"skinStayOnTopAction", QT_TRANSLATE_NOOP("MainWindow", "Stay &on Top")},
    {"skinSizeMenu", QT_TRANSLATE_NOOP("MainWindow", "&Size")},
    {"skinSizeLAction", QT_TRANSLATE_NOOP("MainWindow", "Size &L")},
    {"skinSizeM1Action", QT_TRANSLATE_NOOP("MainWindow", "Size M&1")},
    {"skinSizeM2Action", QT_TRANSLATE_NOOP("MainWindow", "Size M&2")},
    {"skinSizeSAction", QT_TRANSLATE_NOOP("MainWindow", "Size &S")},
    {"skinSizeOriginalAction", QT_TRANSLATE_NOOP("MainWindow", "&Original Size")},
    {"skinTransparencyMenu", QT_TRANSLATE_NOOP("MainWindow", "&Transparency")},
    {"skinTransparency0Action", QT_TRANSLATE_NOOP("MainWindow", "&0 – Opaque")},
    {"skinTransparency1Action", QT_TRANSLATE_NOOP("MainWindow", "&1")},
    {"skinTransparency2Action", QT_TRANSLATE_NOOP("MainWindow", "&2")},
    {"skinTransparency3Action", QT_TRANSLATE_NOOP("MainWindow", "&3")},
    {"skinTransparency4Action", QT_TRANSLATE_NOOP("MainWindow", "&4")},
    {"skinTransparency5Action", QT_TRANSLATE_NOOP("MainWindow", "&5")},
    {"leaveSkinAction", QT_TRANSLATE_NOOP("MainWindow", "&Normal Mode")},
    {"skinQuitAction", QT_TRANSLATE_NOOP3("MainWindow", "E&xit", "skin mode")},
    // Captions of the tool buttons; the view buttons carry symbols in every language.
    {"newFileButton", QT_TRANSLATE_NOOP("MainWindow", "New")},
    {"openFileButton", QT_TRANSLATE_NOOP("MainWindow", "Open")},
    {"saveFileButton", QT_TRANSLATE_NOOP("MainWindow", "Save")},
    {"weekCountViewButton", QT_TRANSLATE_NOOP("MainWindow", "Wk")},
    {"enterSchedulingButton", QT_TRANSLATE_NOOP("MainWindow", "Edit")},
    {"leaveSchedulingButton", QT_TRANSLATE_NOOP("MainWindow", "End Edit")},
    {"addItemButton", QT_TRANSLATE_NOOP("MainWindow", "Add")},
    {"insertItemButton", QT_TRANSLATE_NOOP("MainWindow", "Insert")},
    {"deleteItemButton", QT_TRANSLATE_NOOP("MainWindow", "Delete")},
    {"cancelEditingButton", QT_TRANSLATE_NOOP("MainWindow", "Cancel Changes")},
    {"alarmStopButton", QT_TRANSLATE_NOOP("MainWindow", "Stop Alarm Sound")},
    {"weekAutoOpenCheckBox", QT_TRANSLATE_NOOP("MainWindow", "Read at start")},
    {"todayButton", QT_TRANSLATE_NOOP("MainWindow", "TODAY")},
};
// clang-format on

void setControlText(QObject* control, const QString& text) {
    // QAction, QMenu and QAbstractButton are unrelated classes, so at most one cast succeeds and
    // their order does not matter. The last one covers push buttons, tool buttons and check boxes
    // alike. An object of another type keeps its text, so a new kind of control in the table needs
    // a branch here.
    if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
}

} // namespace

// Builds one checkable entry per interface language and leaves the captions empty; retranslate()
// fills them in and sets the tick. The help menu must already exist, because its action is the
// insertion point.
void MainWindow::setupLanguageMenu() {
    m_commands.addMenu(nullptr, "languageMenu");
    // insertMenu places the new menu before the given action, which keeps the help menu to its
    // right.
    menuBar()->insertMenu(m_commands.menu("helpMenu")->menuAction(),
                          m_commands.menu("languageMenu"));
    // An action group is exclusive by default, so choosing one language unticks the previous one.
    // The window owns the group as its parent.
    auto* group = new QActionGroup(this);
    const QStringList codes = uiLanguageCodes();
    // The position in the code list is the language number that setUiLanguage() takes, and it is
    // also the entry's position in the menu. retranslate() relies on that match when it asks for
    // captions.
    for (int language = 0; language < codes.size(); ++language) {
        // Each language under its own name, so it can be found from any other.
        QAction* action = m_commands.menu("languageMenu")->addAction(QString());
        // A code "xx" gives "language_xx_Action". retranslate() puts together the same name to
        // find the entry to tick, so the two patterns must change together.
        action->setObjectName(QStringLiteral("language_") + codes.at(language) +
                              QStringLiteral("_Action"));
        action->setCheckable(true);
        group->addAction(action);
        // triggered is emitted when the user picks the entry but not by setChecked(), so the
        // ticking in retranslate() does not switch the language again. The number is captured by
        // value because the loop variable is gone by the time the entry is picked.
        connect(action, &QAction::triggered, this, [language] { setUiLanguage(language); });
    }
}

// Sets every text afresh from its English source, never from what is currently shown, so it can
// run any number of times. tr() uses the translators installed at that moment, so the switch must
// come first. The panels, session and views used below must exist by then.
void MainWindow::retranslate() {
    for (const ControlText& entry : kControlTexts) {
        // findChild searches the whole tree below the window and returns the first match, so the
        // object names in the table have to be unique.
        if (QObject* control = findChild<QObject*>(QLatin1String(entry.control)))
            setControlText(control, tr(entry.source.text, entry.source.disambiguation));
    }
    // Status tips, tool tips and accessible names are outside the table, which only sets captions.
    // Unlike the table's controls, these actions are used without a check and must exist.
    m_commands.action("openFileAction")->setStatusTip(tr("Opens an existing file."));
    m_commands.action("saveAsAction")->setStatusTip(tr("Saves the file under a new name."));
    m_titleEdit->setAccessibleName(tr("Schedule Title"));
    m_commands.action("printerSetupAction")->setToolTip(tr("Printer Setup"));
    m_commands.action("printerSetupAction")->setStatusTip(tr("Printer Setup"));
    // This caption depends on whether scheduling mode is active, so it cannot be a fixed row. It
    // reflects the mode at the time of the call only.
    m_commands.action("schedulingAction")
        ->setText(m_session.isActive() ? tr("&Exit Scheduling Mode")
                                       : tr("Enter Schedulin&g Mode"));
    m_weekPanel->retranslate();
    m_recentFiles->renumber();
    const QStringList codes = uiLanguageCodes();
    // value() returns an empty string for a number outside the list; the name then becomes
    // "language__Action", which fits no entry, and nothing is ticked.
    const QString current =
        QStringLiteral("language_") + codes.value(uiLanguage()) + QStringLiteral("_Action");
    const QList<QAction*> languages = m_commands.menu("languageMenu")->actions();
    // Captions go by position, the tick by object name. A separator or other entry added to this
    // menu ahead of the languages would shift the captions by one while the tick stayed right.
    for (int language = 0; language < languages.size(); ++language) {
        languages.at(language)->setText(languageMenuCaption(language, uiLanguage()));
        languages.at(language)->setChecked(languages.at(language)->objectName() == current);
    }
    setButtonHints();
    m_views->retranslate();
}

// Qt delivers LanguageChange to the window after a translator is installed or removed, which is
// how picking a menu entry reaches retranslate(). The event must not arrive before the controls
// are built, since retranslate() uses them directly.
void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // Called for every event, the language change included, so that QMainWindow still does its own
    // handling.
    QMainWindow::changeEvent(event);
}
