#pragma once

// The main window. One class; its implementation is split into one source file per
// concern (main_window_*.cpp) so each can be read alone.

#include "calendar_publisher_loader.h"
#include "day_plan.h"
#include "edit_log.h"
#include "environment_settings.h"
#include "main_layout.h"
#include "print_dialogs.h"
#include "print_session.h"
#include "prompter.h"
#include "saved_day.h"
#include "schedule_time.h"
#include "tick_wake.h"
#include "tidemark_application.h"
#include "tidemark_services.h"
#include "view_type.h"
#include "week_schedule.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <memory>

class SkinClockLabel;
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
class ScheduleList;
class ItemNamePool;
class SchedulePie;
class ScheduleTimeline;
class CountBarGraph;
class CalendarSidePanel;
class SidePanel;
struct SkinHandlers;
class SchedulingSidePanel;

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
    // Yes: saved or nothing to save; No: go on without saving; Cancel: stop. The question
    // carries the title of the command that asks (quitting when none is given).
    PromptAnswer askSaveChanges(const QString& title = QString());
    // True when the day or the title on screen (the working copy while scheduling) differs
    // from the file in use, or from the blank day of a new schedule.
    bool hasUnsavedChanges();
    // What is on screen now counts as saved.
    void markSaved();
    // The caption names the title and the file of the day shown, with the modified mark
    // while the day differs from its file.
    void refreshWindowTitle();
    // Shows a file error: the path, a blank line and the message; nothing for code 0.
    void showFileError(int code, const QString& path = QString());
    // File > Exit and the tray's Exit: a real close (asking to save), never a hide into
    // the tray.
    void quitProgram();
    bool quitRequested = false;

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

    // ---- file commands (main_window_file.cpp) ----
    void newSchedule();
    void openFileFromDialog();
    bool saveScheduleFile();
    void saveScheduleFileAsCommand();
    // Writes the day under chosenPath (".dts" added when it has no extension); true
    // when it was written.
    bool saveScheduleFileAs(const QString& chosenPath);
    void openRecent(const QString& path);
    // ---- files dropped on the window (main_window_drop.cpp) ----
    // The window and its fields that take dropped text hand drags of files to takeFileDrag.
    void setupFileDrops();
    // A single .dts or .dtw file is accepted and, when dropped, opened as Open opens it;
    // anything else is refused without a word.
    void takeFileDrag(QDropEvent* event);
    bool openScheduleFile(const QString& path, bool addToRecent);
    // What a file is, told by its magic.
    enum class FileKind { Schedule, WeekSchedule, Other };
    FileKind fileKind(const QString& path) const;
    static int unknownKindMessage(const QString& path);
    bool leaveSchedulingForFile();
    void openStartupFile();
    void openFileOfAnyKind(const QString& path, bool atStartup);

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
    void toggleWeeklyDisplay();
    // Skin mode is offered in the pie and timeline views only.
    void setSkinModeAvailable(bool available);
    // Tick receivers: the shown view's current-time mark, the side panel's clock and item.
    void moveTimeMark(const ScheduleTime& now);
    void updateSidePanel(const ScheduleTime& now);
    // The time of day from the window's clock, hours 0-23.
    ScheduleTime timeOfDayNow() const;
    bool hasListView() const;
    // The list's working copy while scheduling, else null.
    DayPlan* listWorkPlan();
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
    QAction* listViewAction = nullptr;
    QAction* pieViewAction = nullptr;
    QAction* timelineViewAction = nullptr;
    QAction* dayCountViewAction = nullptr;
    QAction* weekCountViewAction = nullptr;
    // The weekly display toggle; its check mark follows setWeeklyMode.
    QAction* weeklyDisplayAction = nullptr;
    // Connected by skin mode; enabled only in the graph views.
    QAction* skinModeAction = nullptr;
    QAction* oneHourScaleAction = nullptr;
    QAction* timeMarkAction = nullptr;
    QAction* clock12HourAction = nullptr;
    QAction* clock24HourAction = nullptr;
    QAction* clockSecondsAction = nullptr;
    QAction* startWithLastViewAction = nullptr;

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

    // ---- the Alarm menu (main_window_alarm.cpp) ----
    // The engine follows the alarm types read from the settings.
    void applyAlarmSettings();
    void placeAlarmStopButton();
    void setupAlarmCommands();
    QAction* soundAlarmAction = nullptr;
    QAction* popupAlarmAction = nullptr;
    QAction* emailAlarmAction = nullptr;
    QAction* stopSoundAction = nullptr;
    QAction* alarmSettingsAction = nullptr;

    // ---- scheduling mode (main_window_scheduling.cpp) ----
    // The Edit menu, the list's pop-up menu, the edit buttons and the key previews.
    void setupSchedulingCommands();
    void toggleSchedulingMode();
    void enterSchedulingMode();
    void leaveSchedulingMode();
    // The list's change report: (frame index or 0xFFFF, the working copy, cleared).
    void onListChanged(int index, DayPlan* plan, bool cleared);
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
    // The working copy and the title go back to the day as it was when the mode began.
    void discardEdits();
    // Commits the working copy for a save; false when the day stays uncommitted. When the
    // user chose to drop the edits, they are dropped and the mode ends.
    bool commitForSave();
    // currentFrame anew from currentIndex: each tick, and after a commit replaced the frames.
    void refreshCurrentFrame();
    // The scheduling side panel shows the working copy's graphs while scheduling, the
    // calendar side panel otherwise (main_window_side_panel.cpp).
    void redrawSchedulingGraphs();
    void showSidePanel(bool schedulingPanel);
    // The side panel shown, null before the first.
    SidePanel* shownSidePanel() const;

    // Undo and Redo are offered only while the edit log has something for them.
    void refreshUndoActions();
    void undoEdit();
    void redoEdit();

    // The edit log of the mode; exists only while scheduling.
    std::unique_ptr<EditLog> editLog;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QAction* schedulingAction = nullptr;
    QAction* addItemAction = nullptr;
    QAction* insertItemAction = nullptr;
    QAction* deleteItemAction = nullptr;
    QAction* cancelEditingAction = nullptr;
    QAction* fitToNeighboursAction = nullptr;
    QAction* startFromPreviousKeepDurationAction = nullptr;
    QAction* startFromPreviousKeepEndAction = nullptr;
    QAction* endToNextKeepDurationAction = nullptr;
    QAction* endToNextKeepStartAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* cutAction = nullptr;
    QAction* clearCellAction = nullptr;

    // ---- weekly schedules (main_window_weekly.cpp) ----
    // Opens a week file and today's schedule from it; true when the week file was read.
    bool openWeekFile(const QString& path, bool addToRecent);
    // Opens the schedule file config names for weekday i (0 Sunday .. 6 Saturday).
    bool openWeekday(int i, const WeekSchedule& config);
    void markOpenWeekday(int weekday);
    // Places the today mark; does nothing while the date stays the same.
    void markToday();
    void setWeeklyMode(bool on);
    void setWeekAutoOpen(bool on, bool fromCheckBox);
    void refreshWeekButtons(const WeekSchedule& config);
    void disableWeekButtons();
    // The week auto-open controls follow the week settings read at start-up.
    void applyWeekSettings();
    void setupWeekCommands();
    void setupWeekPanel();
    void openWeekDialog();
    void toggleWeekAutoOpen();
    // Today's weekday index from the window's clock.
    int todayWeekday() const;

    // ---- today's day while a week is open (main_window_today.cpp) ----
    // True while a week is open and the day shown is another weekday than today.
    bool showsOtherWeekday() const;
    // The plan the clock panel and the alarms follow: today's day file while another
    // weekday is shown, the day shown otherwise.
    const DayPlan& clockPlan() const;
    // After the shown weekday or the date changed: reads today's day file when another
    // weekday is shown, says so in the title area and follows today's running item.
    void followToday();
    void readTodaysPlan();
    void showOtherWeekdayLine(bool other);
    // The running item of the followed plan goes to the alarms and the list.
    void followRunningItem();
    // Today's day file while another weekday is shown (no items when today has none).
    DayPlan todaysPlan;
    // Today's weekday when followToday last ran; a change means midnight passed.
    int followedWeekday = -1;
    // The line in the title area that says the list is not today's.
    QLabel* otherWeekdayLabel = nullptr;
    QToolButton* todayButton = nullptr;
    // sundayButton .. saturdayButton.
    class QPushButton* weekdayButtons[7] = {};
    QToolButton* openWeekFileButton = nullptr;
    class QCheckBox* weekAutoOpenCheckBox = nullptr;
    QWidget* todayMark = nullptr;
    QWidget* openWeekdayMark = nullptr;
    QAction* weekScheduleDialogAction = nullptr;
    QAction* weekAutoOpenAction = nullptr;
    // The weekday the today mark sits on (-1 before it is first placed).
    int todayMarkedWeekday = -1;

    // ---- publishing (main_window_publish.cpp) ----
    // File → Publish to calendar: the day into a CalDAV calendar.
    void setupPublishCommand();
    void publishToCalendar();
    QAction* publishAction = nullptr;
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
    // A flat tool button; its caption comes from retranslate() unless it shows a symbol.
    QToolButton* addToolButton(QWidget* parent, const char* name, int left, int width,
                               const QString& symbol = QString());
    QAction* addAction(QMenu* menu, const char* name);

    // ---- help (main_window_help.cpp) ----
    void setupHelpCommands();

    // ---- settings (main_window_settings.cpp) ----
    QString environmentPath() const;
    void readEnvironment();
    void writeEnvironment();
    void afterScheduleOpenedByCommand();

    // ---- members (names shared by every concern) ----

    // The alarms, the tray and the sleep watch; the window is their client.
    TidemarkApplication& m_application;
    TidemarkServices services;
    DayPlan dayPlan;
    WeekSchedule weekSchedule;
    MainLayout layout;

    int savedListRow = 1;
    int savedListCol = 1;
    int timeColumnsMode = 2;
    RecentFilesMenu* recentFiles = nullptr;
    QString scheduleTitle;
    QString weekFilePath;
    int openedWeekday = 7;
    const ScheduleFrame* currentFrame = nullptr;
    int currentIndex = 0;
    bool schedulingMode = false;
    SavedDay savedDay;
    ViewType viewType = ViewType::List;
    QString currentFilePath;
    QString dayFilePath;
    bool weeklyMode = false;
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
    bool saveAsCancelled = false;
    bool lastSaveSucceeded = false;

    // ---- controls (objectNames are these names) ----
    QScrollArea* scrollArea = nullptr;
    QWidget* mainPanel = nullptr;
    QWidget* viewButtonPanel = nullptr;
    QWidget* editButtonPanel = nullptr;
    QWidget* weekPanel = nullptr;
    QWidget* titlePanel = nullptr;
    QLineEdit* titleEdit = nullptr;
    QWidget* schedulingBar = nullptr;
    QWidget* viewPanel = nullptr;
    QWidget* sidePanelArea = nullptr;
    QTimer* tickTimer = nullptr;

    QToolButton* newFileButton = nullptr;
    QToolButton* openFileButton = nullptr;
    QToolButton* saveFileButton = nullptr;
    QToolButton* listViewButton = nullptr;
    QToolButton* pieViewButton = nullptr;
    QToolButton* timelineViewButton = nullptr;
    QToolButton* dayCountViewButton = nullptr;
    QToolButton* weekCountViewButton = nullptr;
    QToolButton* enterSchedulingButton = nullptr;
    QToolButton* leaveSchedulingButton = nullptr;
    QToolButton* addItemButton = nullptr;
    QToolButton* insertItemButton = nullptr;
    QToolButton* deleteItemButton = nullptr;
    QToolButton* cancelEditingButton = nullptr;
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

    QAction* newFileAction = nullptr;
    QAction* openFileAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* saveAsAction = nullptr;
    QAction* pageSetupAction = nullptr;
    QAction* printerSetupAction = nullptr;
    QAction* printAction = nullptr;
    QAction* quitAction = nullptr;
};
