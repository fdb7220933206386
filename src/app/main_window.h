#pragma once

// The main window. One class; its implementation is split into one source file per
// concern (main_window_*.cpp) so each can be read alone.

#include "alarm_engine.h"
#include "alarm_settings.h"
#include "calendar_publisher_loader.h"
#include "clock_follower.h"
#include "command_registry.h"
#include "day_document.h"
#include "day_file_commands.h"
#include "day_plan.h"
#include "desktop_notifier.h"
#include "environment_settings.h"
#include "main_layout.h"
#include "notifying_alarm_windows.h"
#include "print_dialogs.h"
#include "print_session.h"
#include "prompter.h"
#include "schedule_time.h"
#include "scheduling_session.h"
#include "sleep_watcher.h"
#include "tick_wake.h"
#include "view_type.h"
#include "week_context.h"
#include "week_panel.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class Clock;
class ColorPicker;
class FileDialogs;
class Prompter;
class SkinClockLabel;
class SoundOut;
class QAction;
class QActionGroup;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QImage;
class QMenu;
class QMouseEvent;
class QPainter;
class QScrollArea;
class QTimer;
class QToolButton;
class QWidget;

class RecentFilesMenu;
class AlarmCommands;
class QtAlarmWindows;
class ScheduleList;
class ItemNamePool;
class SchedulePie;
class ScheduleTimeline;
class CountBarGraph;
class CalendarSidePanel;
class SidePanel;
struct SkinHandlers;
class SchedulingSidePanel;
class ConflictChooser;
class TrayIcon;

// The desktop services the window uses, so tests can stand in for each of them.
struct TidemarkServices {
    Prompter* prompter = nullptr;
    FileDialogs* fileDialogs = nullptr;
    ColorPicker* colorPicker = nullptr;
    Clock* clock = nullptr;
    SoundOut* sound = nullptr;
    // Print and page set-up dialogs; null means the platform's.
    PrintDialogs* printDialogs = nullptr;
    // Answers conflict questions; null means the conflict dialog.
    ConflictChooser* conflictChooser = nullptr;
    // Desktop notifications; null means the session bus's notification service.
    DesktopNotifier* notifier = nullptr;
    // Sleep and resume; null means logind's announcements on the system bus.
    SleepWatcher* sleepWatcher = nullptr;
    // Where the settings live; empty means the user's settings folder.
    QString environmentPath;
    // The screen the layout rule reads; empty means the primary screen.
    QSize screenSize;
    // Whether the desktop has a system tray now; null means asking Qt.
    std::function<bool()> trayAvailable;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const TidemarkServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Lays out the window, starts the day and restores the last session.
    void initialize();
    // Sets up what the first paint does not need: the window icon, the sleep watcher and
    // the tray icon. Runs by itself once the window has been painted; more calls do nothing.
    void completeStartUp();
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
    // The caption names the title and the file of the day shown, with the modified mark
    // while the day differs from its file.
    void refreshWindowTitle();

    // ---- clock tick (main_window_tick.cpp) ----
    void onTimerTick();
    // The running item of a day just opened, at once: the side panel and the alarms never
    // go on with an item of the day shown before.
    void followNewDay();

    // ---- when the tick wakes (main_window_wake.cpp) ----
    // What decides the next tick: seconds shown, the items' and the countdown's turns.
    tick_wake::WakeNeeds tickWakeNeeds() const;
    // Restarts the tick timer for the next tick after the one at `now`.
    void scheduleNextTick(const QDateTime& now);
    // After a change of the day, the options or the alarms: tick on the next second, as
    // the window did before it slept between minutes.
    void tickSoon();

    // ---- the day and its file commands (main_window_file.cpp) ----
    // The document's signals reach the caption, the title field, the views and the clock.
    void connectDocument();
    // A different day: the views start again from it and the clock follows it.
    void onPlanReplaced();
    // Saves, and tells whether the day is now safely on disk.
    bool save();
    // ---- files dropped on the window (main_window_drop.cpp) ----
    // The window and its fields that take dropped text hand drags of files to takeFileDrag.
    void setupFileDrops();
    // A single .dts or .dtw file is accepted and, when dropped, opened as Open opens it;
    // anything else is refused without a word.
    void takeFileDrag(QDropEvent* event);

    // ---- view selection and options (main_window_view.cpp) ----
    // The list view while it is shown (owned by its panel).
    ScheduleList* listView = nullptr;
    // The other views while shown (owned by their panels); at most one of list, pie and
    // timeline exists, and the count view serves both counts.
    SchedulePie* pieView = nullptr;
    ScheduleTimeline* timelineView = nullptr;
    CountBarGraph* countView = nullptr;
    // The side panel: the calendar one outside scheduling mode, the scheduling one in it
    // (owned by sidePanelArea).
    CalendarSidePanel* calendarSidePanel = nullptr;
    SchedulingSidePanel* schedulingSidePanel = nullptr;
    // Item names offered when editing (owned by the window).
    ItemNamePool* itemPool = nullptr;
    // True while start-up runs: selectView only records the view to build at its end.
    bool viewBuildDeferred = false;
    // The View menu, the view buttons and the option actions.
    void setupViewCommands();
    void selectView(ViewType type);
    // Redraws the view shown from the day.
    void showPlanInView();
    // The week schedule count over the seven day files of the open week schedule.
    void showWeekScheduleCount();
    // Skin mode is offered in the pie and timeline views only.
    void setSkinModeAvailable(bool available);
    // Tick receivers: the shown view's current-time mark, the side panel's clock and item.
    void moveTimeMark(const ScheduleTime& now);
    void updateSidePanel(const ScheduleTime& now);
    // The time of day from the window's clock, hours 0-23.
    ScheduleTime timeOfDayNow() const;
    bool hasListView() const;
    void offerPlanToItemPool();
    // Start-up: the default item names go into the pool.
    void fillItemPool();
    // After a change of language: the default names the user has not made theirs follow it.
    void renameDefaultItems();
    void setTimeColumnsMode(int mode);
    void restoreLastView();
    // source is the clock control when the change came from its own check box.
    void setClock24H(bool value, QObject* source);
    void setClockSeconds(bool value, QObject* source);
    void setOneHourScale(bool value);
    void setTimeMarkOn(bool value);
    void setStartWithLastView(bool value);
    void buildListView();
    // The list cursor goes back where it was when the plan still has that row.
    void placeListCursor();
    // Sized for the view panel.
    void buildPieView();
    void buildTimelineView();
    // The side panel's clock and item times follow clock24H and clockSeconds; a change from
    // the clock's own check box (source) is not sent back to it.
    void applyClockOptions(QObject* source);
    // Connected by skin mode; enabled only in the graph views.
    QAction* skinModeAction = nullptr;

    // ---- skin mode (main_window_skin.cpp) ----
    // The View menu's toggle, the two skin buttons and the skin pop-up menu.
    void setupSkinCommands();
    // Only from the pie or the timeline view.
    void enterSkinMode();
    void leaveSkinMode();
    // 0 ORG, 1 L, 2 M1, 3 M2, 4 S; applied to the window in skin mode, remembered otherwise.
    void setSkinSize(int size);
    // 0 opaque .. 5 most transparent.
    void setSkinTransparency(int level);
    void setSkinStayOnTop(bool on);
    // Pulls the window back inside its screen.
    void keepOnScreen();
    void placeSkinControls();
    SkinStateBlock packSkinState();
    // Start-up, after the last view is restored: the stored skin settings, then skin mode
    // when it was on at the last close.
    void restoreSkinMode();
    void restoreSkinSettings();
    void applySavedSkinState();
    // The view panel at a skin size, with the shown graph rebuilt to fit it.
    void resizeSkinPanel(int size);
    // The drag handlers and the skin pop-up menu on the shown graph and the view panel.
    void setSkinHandlers(bool on);
    SkinHandlers skinHandlers();
    void skinMouseDown(QMouseEvent* event);
    void skinMouseMove(QMouseEvent* event);
    void skinMouseUp(QMouseEvent* event);
    // The screen the skin window is kept on.
    QRect skinScreen() const;
    // The top-left corner of the window's frame (the window manager's title bar and border),
    // the one place both modes read and set: the frame changes with the mode, and the widget's
    // cached frame lags behind that change.
    QPoint framePosition() const;
    void moveFrameTo(QPoint position);
    // The window's size, fixed: its layout is made for it, so it offers no maximise.
    void fixWindowSize(QSize size);
    // Borderless, on top when skinStayOnTop.
    Qt::WindowFlags skinWindowFlags() const;
    // The skin window at skinSize, its position pulled onto the screen (not moved there yet).
    void fitSkinWindow();
    bool skinDragging = false;
    // Window position and pointer screen position when the drag began.
    QPoint skinDragOrigin;
    QPoint skinDragStart;
    // Forwards the view panel's mouse events to the drag handlers.
    QObject* skinPanelMouse = nullptr;
    // Panels that skin mode hid and leaving shows again.
    QList<QPointer<QWidget>> skinHiddenWidgets;
    // The normal window's flags, back when skin mode ends.
    Qt::WindowFlags normalWindowFlags;
    QAction* skinStayOnTopAction = nullptr;
    // Indexed by size: skinSizeOriginalAction, _L, _M1, _M2, _S.
    QAction* skinSizeActions[5] = {};
    // Indexed by level: SkinModeTransp_0 .. _5.
    QAction* skinTransparencyActions[6] = {};
    QAction* leaveSkinAction = nullptr;

    // ---- alarms (main_window_alarm.cpp) ----
    // The engine follows the alarm types read from the settings.
    void applyAlarmSettings();
    void placeAlarmStopButton();
    void setupAlarmCommands();
    // The alarm sound stops: the Stop action and button, and Esc anywhere in the window.
    void stopAlarmSound();
    // After a sleep or a clock jump: one summary of the alarms skipped, as a notification
    // when the settings ask for one and a service answers, else in a message window.
    void reportMissedAlarms();
    AlarmEngine alarm;
    // The summary window while it is open; a later summary replaces its text.
    QPointer<class MessageWindow> missedAlarmsWindow;
    std::unique_ptr<QtAlarmWindows> alarmWindows;
    // The pop-up, a notification or both, as the alarm settings ask.
    std::unique_ptr<NotifyingAlarmWindows> reachingAlarmWindows;
    // The session bus's notifications when the services bring none.
    std::unique_ptr<DesktopNotifier> ownNotifier;
    std::unique_ptr<AlarmCommands> alarmCommands;
    QAction* soundAlarmAction = nullptr;
    QAction* popupAlarmAction = nullptr;
    QAction* emailAlarmAction = nullptr;
    QAction* stopSoundAction = nullptr;
    QAction* alarmSettingsAction = nullptr;

    // ---- sleep and resume (main_window_sleep.cpp) ----
    void setupSleepWatch();
    void onSleepEvent(SleepEvent event);
    // Between the announcement of a sleep and the resume: what is missed meanwhile was
    // missed while asleep, not by a jump of the clock.
    bool computerAsleep = false;
    // logind's announcements when the services bring no watcher.
    std::unique_ptr<SleepWatcher> ownSleepWatcher;
    // ---- the tray icon (main_window_tray.cpp) ----
    // Made after the first paint: start-up does not wait for the tray.
    void setupTrayIcon();
    bool trayAvailable() const;
    // Closing only hides the window: the option is on and a tray can bring it back.
    bool keepsRunningInTray() const;
    // The tick: the tooltip, the Stop Sound offer, and the window back when the tray that
    // hid it has gone.
    void updateTray(const ScheduleTime& now);
    void refreshTrayMenu();
    void showOrHideFromTray();
    void hideToTray();
    // Shown, restored from minimised, raised and activated.
    void bringWindowBack();
    // File > Exit and the tray's Exit: a real close (asking to save), never a hide.
    void quitProgram();
    TrayIcon* trayIcon = nullptr;
    bool startUpCompleted = false;
    // What the tray's tooltip was last built from; the tick builds it again only when this
    // changes, about once a minute.
    struct TrayToolTipSource {
        QString item;
        int minutesLeft = -1;
        int language = -1;
        bool operator==(const TrayToolTipSource&) const = default;
    };
    TrayToolTipSource trayToolTipSource;
    bool quitRequested = false;
    bool hiddenInTray = false;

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
    bool handleWindowKey(int key);
    // The scheduling side panel shows the working copy's graphs while scheduling, the
    // calendar side panel otherwise (main_window_side_panel.cpp).
    void redrawSchedulingGraphs();
    void showSidePanel(bool schedulingPanel);
    // The side panel shown, null before the first.
    SidePanel* shownSidePanel() const;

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
    // The followed item goes to the alarms and the list.
    void onRunningItemFollowed(const ScheduleFrame* item);
    // The list marks the running row only while it shows today's day.
    void markRunningRow();
    // The line in the title area that says the list is not today's.
    QLabel* otherWeekdayLabel = nullptr;

    // ---- publishing (main_window_publish.cpp) ----
    // File → Publish to calendar: the day into a CalDAV calendar.
    void setupPublishCommand();
    void publishToCalendar();
    CalendarPublisherLoader calendarPublisher;

    // ---- printing (main_window_print.cpp) ----
    // The File menu's print, printer set-up and page set-up commands.
    void setupPrintCommands();
    // Prints the view shown on one page of the printer chosen in the print dialog.
    void printSchedule();
    // Print the list as a table (margins in inches) or a graph's picture (size in inches)
    // under the title; true when the page was printed.
    bool printList(const QString& title, double leftInch, double topInch, double rightInch,
                   double bottomInch);
    bool printImage(const QImage& picture, const QString& title, double widthInch,
                    double heightInch);
    void setUpPrinter();
    void setUpPage();
    // The print session, from the print module loaded on first use; null (and the user
    // told) when the module cannot be loaded.
    PrintSession* printSessionInUse();
    // The module the session comes from; tests name one that is not there.
    QString printModule = QString::fromLatin1(kPrintModule);
    std::unique_ptr<PrintSession> printSession;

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
    void retranslateViews();
    void setupLanguageMenu();
    void applyStoredLanguage();
    QAction* addAction(QMenu* menu, const char* name);

    // ---- help (main_window_help.cpp) ----
    void setupHelpCommands();

    // ---- settings (main_window_settings.cpp) ----
    QString environmentPath() const;
    void readEnvironment();
    void writeEnvironment();

    // ---- members (names shared by every concern) ----

    TidemarkServices services;
    // The actions and buttons of the commands, by name.
    CommandRegistry commands{this};
    // The day, the week around it, scheduling's working copy, the clock's follow and the
    // commands that replace or write the day.
    DayDocument document;
    WeekContext week;
    SchedulingSession session{document};
    ClockFollower follower;
    DayFileCommands fileCommands;
    AlarmSettings alarmSettings;
    MainLayout layout;

    int savedListRow = 1;
    int savedListCol = 1;
    int timeColumnsMode = 2;
    RecentFilesMenu* recentFiles = nullptr;
    bool alarmRearmPending = true;
    ViewType viewType = ViewType::List;
    bool clock24H = false;
    bool clockSeconds = false;
    bool timeMarkOn = true;
    bool oneHourScale = false;
    bool startWithLastView = false;
    ViewType lastViewType = ViewType::List;
    bool skinMode = false;
    int skinSize = 2;
    int skinTransparency = 1;
    bool skinStayOnTop = true;
    QPoint skinPosition;
    QPoint normalPosition;
    SkinStateBlock savedSkinState;

    // ---- controls (objectNames are these names) ----
    QScrollArea* scrollArea = nullptr;
    QWidget* mainPanel = nullptr;
    QWidget* viewButtonPanel = nullptr;
    QWidget* editButtonPanel = nullptr;
    WeekPanel* weekPanel = nullptr;
    QWidget* titlePanel = nullptr;
    QLineEdit* titleEdit = nullptr;
    QWidget* schedulingBar = nullptr;
    QWidget* viewPanel = nullptr;
    QWidget* sidePanelArea = nullptr;
    QTimer* tickTimer = nullptr;
    QToolButton* enterSkinButton = nullptr;
    QToolButton* leaveSkinButton = nullptr;
    QToolButton* alarmStopButton = nullptr;
    SkinClockLabel* skinClockLabel = nullptr;

    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* alarmMenu = nullptr;
    QMenu* weekMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QMenu* languageMenu = nullptr;
    QMenu* listContextMenu = nullptr;
    QMenu* skinContextMenu = nullptr;
};
