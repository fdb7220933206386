// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window: it shows the day and forwards the user's commands to the objects that
// own them. Its implementation is one source file per concern (main_window_*.cpp).

#include "clock_follower.h"
#include "command_registry.h"
#include "day_document.h"
#include "day_file_commands.h"
#include "main_layout.h"
#include "scheduling_session.h"
#include "tick_wake.h"
#include "tidemark_application.h"
#include "tidemark_services.h"
#include "week_context.h"
#include "week_panel.h"

#include <QMainWindow>
#include <QRect>
#include <QString>
#include <memory>

class TickingLabel;
class SkinModeController;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QScrollArea;
class TickTimer;
class QToolButton;
class QWidget;

class DayViews;
class RecentFilesMenu;
class PrintCommands;
class ScheduleList;

// The program's main window, on the services of the application that runs it: it shows
// the day and hands the alarms and the tray the clock and the item that runs now. Once the
// window has been painted, the application completes its start-up.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(TidemarkApplication& application, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Lays out the window, starts the day and restores the last session.
    void initialize();
    // A file handed over by the desktop or a later start, opened as Open opens it.
    void openGivenFile(const QString& path);
    // A later start asked to be shown (and maybe to open a file).
    void activateFromOtherStart(const QString& message);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Tests and benchmarks read the window's state and run its commands through this seam
    // (tests/app/main_window_test_seam.h); nothing else reaches inside.
    friend class MainWindowTestSeam;

    // ---- start-up and lifecycle (main_window.cpp) ----
    // The screen the window is on (services.screenSize when given).
    QRect screenGeometry() const;
    // File > Exit and the tray's Exit: a real close (asking to save), never a hide into
    // the tray.
    void quitProgram();
    bool m_quitRequested = false;

    // The application hears of the day and the clock from the document and the follower,
    // and asks the window to show itself or quit.
    void connectApplication();

    // ---- clock tick (main_window_tick.cpp) ----
    void onTimerTick();
    // The running item of a day just opened, at once: the side panel and the alarms never
    // go on with an item of the day shown before.
    void followNewDay();

    // ---- when the tick wakes (main_window_wake.cpp) ----
    // What decides the next tick after the one at `now`: seconds shown, the items', the
    // countdown's and the list dot's turns.
    tick_wake::WakeNeeds tickWakeNeeds(const QTime& now) const;
    // Restarts the tick timer for the next tick after the one at `now`.
    void scheduleNextTick(const QDateTime& now);
    // After a change of the day, the options or the alarms: tick on the next second, as
    // the window did before it slept between minutes.
    void tickSoon();

    // ---- the day and its file commands (main_window_file.cpp) ----
    // The document's signals reach the caption, the title field, the views and the clock.
    void connectDocument();
    // A different day (which the views show already): the alarms and the clock follow it.
    void onPlanReplaced();
    // Saves, and tells whether the day is now safely on disk.
    bool save();
    // ---- files dropped on the window (main_window_drop.cpp) ----
    // The window and its fields that take dropped text hand drags of files to takeFileDrag.
    void setupFileDrops();
    // A single .dts or .dtw file is accepted and, when dropped, opened as Open opens it;
    // anything else is refused without a word.
    void takeFileDrag(QDropEvent* event);

    // ---- the views (main_window_view.cpp; the views themselves are DayViews') ----
    // The View menu, the view buttons and the option actions.
    void setupViewCommands();
    // The views' signals reach the commands, the tick, skin mode and the title field.
    void connectViews();
    // The title field shows the heading of the view in place of the day's title, or the
    // day's title again when heading is null.
    void showHeading(const QString& heading);
    DayViews* m_views = nullptr;

    // ---- skin mode (main_window_skin.cpp; the mode itself is SkinModeController's) ----
    // Hands the controller the window's controls and work; made after the menus it joins.
    void setupSkinMode();
    SkinModeController* m_skinMode = nullptr;

    // ---- the Alarm menu (main_window_alarm.cpp) ----
    // The engine follows the alarm types read from the settings.
    void applyAlarmSettings();
    void placeAlarmStopButton();
    void setupAlarmCommands();

    // ---- scheduling mode (main_window_scheduling.cpp) ----
    // The Edit menu, the list's pop-up menu, the edit buttons and the key previews.
    void setupSchedulingCommands();
    // The session's signals reach the mode's controls, the graphs and Undo/Redo.
    void connectScheduling();
    void toggleSchedulingMode();
    void enterSchedulingMode();
    void leaveSchedulingMode();
    // The mode ended, by its command or because a file replaced the day: the controls
    // show the day again.
    void showSchedulingEnded();
    // The list while scheduling edits it, else null.
    ScheduleList* editedList() const;
    // The list while its cursor is on an item row, else null.
    ScheduleList* listWithCursor() const;
    void addItem();
    void insertItem();
    void deleteItem();
    void cancelEditing();
    // Kinds as in retime_rules.h.
    void retimeCurrentFrame(int kind);
    void copyCurrentCell();
    void pasteIntoCurrentCell();
    void cutCurrentCell();
    void clearCurrentCell();
    // Key handlers; true when the key was used up.
    bool handleTitleKey(int key);
    bool handleWindowKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void undoEdit();
    void redoEdit();

    // ---- weekly schedules (main_window_weekly.cpp; the weekday panel is week_panel.h) ----
    void setupWeekCommands();
    // A change of the weekday shown or of weekly mode moves the clock's follow; the
    // follower's signals reach the title area, the alarms and the list.
    void connectWeek();
    void openWeekDialog();
    void toggleWeekAutoOpen();

    // ---- today's day while a week is open (main_window_today.cpp) ----
    // The title area says so while the list shows another weekday than today.
    void showOtherWeekdayLine(bool other);
    // The list marks the followed item, and the tick comes soon for it.
    void onRunningItemFollowed();
    // The list marks the running row only while it shows today's day.
    void markRunningRow();
    // The line in the title area that says the list is not today's.
    QLabel* m_otherWeekdayLabel = nullptr;

    // Every command's enabled and checked state from the session, the view and the options;
    // called whenever one of them changes (main_window_ui.cpp).
    void updateCommandStates();

    // ---- construction of the window's controls (main_window_ui.cpp) ----
    void buildControls();
    void buildMenus();
    void applyLayout();
    void setButtonHints();
    // Sets every text in the interface language (also the open views').
    void retranslate();
    void setupLanguageMenu();
    void applyStoredLanguage();

    // ---- help (main_window_help.cpp) ----
    void setupHelpCommands();

    // ---- settings (main_window_settings.cpp) ----
    QString environmentPath() const;
    void readEnvironment();
    // Also when the settings change (work_safeguard.h) and when the window goes.
    void writeEnvironment();

    // ---- members (names shared by every concern) ----

    // The alarms, the tray and the sleep watch; the window is their client.
    TidemarkApplication& m_application;
    TidemarkServices m_services;
    // The actions and buttons of the commands, by name.
    CommandRegistry m_commands{this};
    // The day, the week around it, scheduling's working copy, the clock's follow and the
    // commands that replace or write the day.
    DayDocument m_document;
    WeekContext m_week;
    SchedulingSession m_session{m_document};
    ClockFollower m_follower;
    DayFileCommands m_fileCommands;
    // File → Page Setup, Printer Setup and Print.
    std::unique_ptr<PrintCommands> m_printCommands;
    MainLayout m_layout;

    RecentFilesMenu* m_recentFiles = nullptr;

    // ---- controls (objectNames are these names) ----
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_mainPanel = nullptr;
    QWidget* m_viewButtonPanel = nullptr;
    QWidget* m_editButtonPanel = nullptr;
    WeekPanel* m_weekPanel = nullptr;
    QWidget* m_titlePanel = nullptr;
    QLineEdit* m_titleEdit = nullptr;
    QWidget* m_schedulingBar = nullptr;
    QWidget* m_viewPanel = nullptr;
    QWidget* m_sidePanelArea = nullptr;
    TickTimer* m_tickTimer = nullptr;
    QToolButton* m_enterSkinButton = nullptr;
    QToolButton* m_leaveSkinButton = nullptr;
    QToolButton* m_alarmStopButton = nullptr;
    TickingLabel* m_skinClockLabel = nullptr;
};
