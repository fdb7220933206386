// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_views.h"
#include "main_window.h"
#include "print_commands.h"
#include "skin_mode_controller.h"

#include <QPushButton>
#include <QtTest>

// Finds a control of the window by its object name; a missing control fails loudly rather
// than crashing the test on a null pointer.
template <typename T = QWidget> T* named(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (found == nullptr)
        qFatal("no control named %s", name);
    return found;
}

// The one door tests and benchmarks have into the main window and the application it runs
// on (the alarms): the state a user cannot
// read off a control, a few settings a test starts from, and the commands that no menu
// item or button reaches as directly. Controls are found by name (named()).
class MainWindowTestSeam {
public:
    explicit MainWindowTestSeam(MainWindow& window) : w(window) {}

    // ---- the day: its document, the week, scheduling and the file commands ----
    DayDocument& document() const { return w.m_document; }
    WeekContext& week() const { return w.m_week; }
    SchedulingSession& session() const { return w.m_session; }
    DayFileCommands& fileCommands() const { return w.m_fileCommands; }
    const ClockFollower& follower() const { return w.m_follower; }
    const DayPlan& plan() const { return w.m_document.plan(); }
    // A change to the day, as an edit committed in scheduling mode makes it.
    void editPlan(const std::function<void(DayPlan&)>& edit) { w.m_document.editPlan(edit); }
    // Whether closing would ask to save.
    bool isChanged() const { return w.m_document.isModified(); }
    bool isSchedulingMode() const { return w.m_session.isActive(); }
    int currentIndex() const { return w.m_follower.runningIndex(); }
    const EditLog* editLog() const { return w.m_session.editLog(); }
    bool alarmRearmPending() const { return w.m_application.m_rearmPending; }
    // The item the alarms watch (a copy; unused when none).
    const ScheduleFrame& alarmWatchedItem() const { return w.m_application.alarm().watchedItem(); }
    // The alarm settings in use; applyAlarmSettings() after changing them.
    AlarmSettings& alarmSettings() const { return w.m_application.alarmSettings(); }
    const AlarmEngine& alarm() const { return w.m_application.alarm(); }
    // Skin mode's state and commands.
    SkinModeController& skinMode() const { return *w.m_skinMode; }
    const MainLayout& layout() const { return w.m_layout; }
    RecentFilesMenu* recentFiles() const { return w.m_recentFiles; }

    // The views, the side panels, the item pool and the view options, with their commands.
    DayViews& views() const { return *w.m_views; }
    // The weekday buttons (0 Sunday .. 6 Saturday).
    QPushButton* weekdayButton(int i) const { return w.m_weekPanel->weekdayButton(i); }
    // The working copy while scheduling, else null.
    DayPlan* listWorkPlan() const { return w.m_session.workPlan(); }

    // ---- what a test starts from ----
    void setAlarmRearmPending(bool pending) { w.m_application.m_rearmPending = pending; }
    // Before the first print command: the print session is made with the dialogs then.
    void setPrintDialogs(PrintDialogs* dialogs) { w.m_printCommands->setDialogs(dialogs); }
    // The module the print commands load, before the first of them.
    void setPrintModule(const QString& name) { w.m_printCommands->setModule(name); }
    void setConflictChooser(ConflictChooser* chooser) { w.m_services.conflictChooser = chooser; }

    // ---- commands ----
    // One clock tick, as the window's timer runs it.
    void tick() { w.onTimerTick(); }
    void applyAlarmSettings() { w.applyAlarmSettings(); }
    bool openScheduleFile(const QString& path, bool addToRecent) {
        return w.m_fileCommands.openDayFile(path, addToRecent);
    }
    bool openWeekFile(const QString& path, bool addToRecent) {
        return w.m_fileCommands.openWeekFile(path, addToRecent);
    }
    void openRecent(const QString& path) { w.m_fileCommands.openFile(path); }
    PromptAnswer askSaveChanges() { return w.m_fileCommands.askSaveChanges(); }
    bool saveScheduleFile() { return w.save(); }
    void toggleSchedulingMode() { w.toggleSchedulingMode(); }
    void enterSchedulingMode() { w.enterSchedulingMode(); }
    bool handleWindowKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return w.handleWindowKey(key, modifiers);
    }
    bool printList(const QString& title, double leftInch, double topInch, double rightInch,
                   double bottomInch) {
        return w.m_printCommands->printList(title, leftInch, topInch, rightInch, bottomInch);
    }

private:
    MainWindow& w;
};

inline MainWindowTestSeam seam(MainWindow& window) {
    return MainWindowTestSeam(window);
}
