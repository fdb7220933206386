#pragma once

// The main window. One class; its implementation is split into one source file per
// concern (tidemark_form_*.cpp) so each can be read alone.

#include "environment_settings.h"
#include "j_day_plan.h"
#include "j_sch_time.h"
#include "main_layout.h"
#include "print_dialogs.h"
#include "sch_alarm.h"
#include "sch_alarm_config.h"
#include "tdmk_ope_log.h"
#include "week_sch_config.h"

#include <QMainWindow>
#include <QPageLayout>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class Clock;
class ColorPicker;
class FileDialogs;
class Prompter;
class SoundOut;
class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QImage;
class QMenu;
class QMouseEvent;
class QPainter;
class QPrinter;
class QScrollArea;
class QTimer;
class QToolButton;
class QWidget;

class JTFileLogOnMenu;
class AlarmCommands;
class QtAlarmWindows;
class JScheduleList;
class JTScheduleItemPool;
class JTSchedulePie;
class JTScheduleTimeline;
class JTSchTimeCount;
class JToptionPanel_I;
class JToptionPanel_II;
class ConflictChooser;

// The desktop services the window uses, so tests can stand in for each of them.
struct TidemarkServices {
    Prompter* prompter = nullptr;
    FileDialogs* fileDialogs = nullptr;
    ColorPicker* colorPicker = nullptr;
    Clock* clock = nullptr;
    SoundOut* sound = nullptr;
    // Where the settings live; empty means the user's settings folder.
    QString environmentPath;
    // The screen the layout rule reads; empty means the primary screen.
    QSize screenSize;
};

class TTidemarkForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TTidemarkForm(const TidemarkServices& services, QWidget* parent = nullptr);
    ~TTidemarkForm() override;

    // ---- start-up and lifecycle (tidemark_form.cpp) ----
    // The create event: lays out the window, starts the day and restores the last session.
    void FormCreate();
    // 6 go on, 7 go on without saving, 2 stop.
    int askSaveChanges();
    // Shows a file error: the path, a blank line and the message; nothing for code 0.
    void showFileError(int code, const QString& path = QString());
    // A later start asked to be shown (and maybe to open a file).
    void activateFromOtherStart(const QString& message);

    // ---- clock tick (tidemark_form_tick.cpp) ----
    void clockTick();

    // ---- file commands (tidemark_form_file.cpp) ----
    void newSchedule();
    void FileOpenExecute();
    int saveScheduleFile();
    void saveScheduleFileAsCommand();
    // Writes the day under chosenPath (".dts" added when it has no extension); true
    // when it was written.
    bool saveScheduleFileAs(const QString& chosenPath);
    void openRecent(const QString& path);
    bool openScheduleFile(const QString& path, bool addToRecent);
    int fileKind(const QString& path) const;
    bool leaveSchedulingForFile();
    void openStartupFile();
    void openGivenFile(const QString& path);
    void openFileOfAnyKind(const QString& path, bool atStartup);

    // ---- view selection and options (tidemark_form_view.cpp) ----
    // The list view while it is shown (owned by its panel).
    JScheduleList* listView = nullptr;
    // The other views while shown (owned by their panels); at most one of list, pie and
    // timeline exists, and the count view serves both counts.
    JTSchedulePie* pieView = nullptr;
    JTScheduleTimeline* timelineView = nullptr;
    JTSchTimeCount* countView = nullptr;
    // The side panel: I outside scheduling mode, II in it (owned by sidePanelArea).
    JToptionPanel_I* optionPanelI = nullptr;
    JToptionPanel_II* optionPanelII = nullptr;
    // Item names offered when editing (owned by the window).
    JTScheduleItemPool* itemPool = nullptr;
    // True while start-up runs: selectView only records the view to build at its end.
    bool viewBuildDeferred = false;
    // The View menu, the view buttons and the option actions.
    void setupViewCommands();
    // 0 list, 1 pie, 2 timeline, 3 day count, 4 week schedule count.
    void selectView(int type);
    // Redraws the view shown from the day.
    void showPlanInView();
    // The week schedule count over the seven day files of the open week schedule.
    void showWeekScheduleCount();
    void toggleWeeklyDisplay();
    // Skin mode is offered in the pie and timeline views only.
    void setSkinModeAvailable(bool available);
    // Tick receivers: the shown view's current-time mark, the side panel's clock and item.
    void moveTimeMark(const JSchTime& now);
    void updateSidePanel(const JSchTime& now);
    // The time of day from the window's clock, hours 0-23.
    JSchTime timeOfDayNow() const;
    bool hasListView() const;
    // The list's working copy while scheduling, else null.
    JDayPlan* listWorkPlan();
    void offerPlanToItemPool();
    // Start-up: the default item names go into the pool.
    void fillItemPool();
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
    QAction* ViewTypeList = nullptr;
    QAction* ViewTypePie = nullptr;
    QAction* ViewTypeVTimeline = nullptr;
    QAction* ViewTypeSchCount = nullptr;
    QAction* ViewTypeWeekSchCount = nullptr;
    // The weekly display toggle; its check mark follows setWeeklyMode.
    QAction* ViewTypeWeekly = nullptr;
    // Connected by skin mode; enabled only in the graph views.
    QAction* ViewSkinMode = nullptr;
    QAction* ViewOneHourGScale = nullptr;
    QAction* OptCTimeMark = nullptr;
    QAction* OptClock12H = nullptr;
    QAction* OptClock24H = nullptr;
    QAction* OptClockSec = nullptr;
    QAction* ViewStartWithLastView = nullptr;

    // ---- skin mode (tidemark_form_skin.cpp) ----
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
    void skinMouseDown(QMouseEvent* event);
    void skinMouseMove(QMouseEvent* event);
    void skinMouseUp(QMouseEvent* event);
    // The screen the skin window is kept on.
    QRect skinScreen() const;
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
    QAction* SkinModeStayOnTop = nullptr;
    // Indexed by size: SkinModeSize_ORG, _L, _M1, _M2, _S.
    QAction* SkinModeSizeActions[5] = {};
    // Indexed by level: SkinModeTransp_0 .. _5.
    QAction* SkinModeTranspActions[6] = {};
    QAction* SkinModeExit = nullptr;

    // ---- alarms (tidemark_form_alarm.cpp) ----
    // The engine follows the alarm types read from the settings.
    void applyAlarmSettings();
    void placeAlarmStopButton();
    void setupAlarmCommands();
    // The alarm sound stops: the Stop action and button, and Esc anywhere in the window.
    void stopAlarmSound();
    JSchAlarm alarm;
    std::unique_ptr<QtAlarmWindows> alarmWindows;
    std::unique_ptr<AlarmCommands> alarmCommands;
    QAction* AlarmSoundEnabled = nullptr;
    QAction* AlarmPopupEnabled = nullptr;
    QAction* AlarmEmailEnabled = nullptr;
    QAction* AlarmSoundStop = nullptr;
    QAction* AlarmOption = nullptr;

    // ---- scheduling mode (tidemark_form_scheduling.cpp) ----
    // The Edit menu, the list's pop-up menu, the edit buttons and the key previews.
    void setupSchedulingCommands();
    void toggleSchedulingMode();
    void enterSchedulingMode();
    void leaveSchedulingMode();
    // The list's change report: (frame index or 0xFFFF, the working copy, cleared).
    void onListChanged(int index, JDayPlan* plan, bool cleared);
    void EditAddSchExecute();
    void EditInsSchExecute();
    void EditDeleteSchExecute();
    void EditCancelExecute();
    // Kinds as in retime_rules.h.
    void retimeCurrentFrame(int kind);
    void EditCopyExecute();
    void EditPasteExecute();
    void EditCutExecute();
    void EditDeleteExecute();
    // Key handlers; true when the key was used up.
    bool SchTitleEditKeyDown(int key);
    bool FormKeyDown(int key);
    void discardEdits();
    bool commitForSave();
    // currentFrame anew from currentIndex: each tick, and after a commit replaced the frames.
    void refreshCurrentFrame();
    // Side panel II shows the working copy's graphs while scheduling, panel I otherwise
    // (tidemark_form_side_panel.cpp).
    void redrawSchedulingGraphs();
    void showSidePanel(bool schedulingPanel);

    // The edit log of the mode; exists only while scheduling.
    std::unique_ptr<JTdmkOpeLog> opeLog;
    // Answers conflict questions instead of the dialog when set (tests).
    ConflictChooser* conflictChooser = nullptr;
    QAction* EditScheduling = nullptr;
    QAction* EditAddSch = nullptr;
    QAction* EditInsSch = nullptr;
    QAction* EditDeleteSch = nullptr;
    QAction* EditCancel = nullptr;
    QAction* EditSetChroTimeDT = nullptr;
    QAction* EditSetChroTimeSTFixDT = nullptr;
    QAction* EditSetChroTimeSTFixET = nullptr;
    QAction* EditSetChroTimeETFixDT = nullptr;
    QAction* EditSetChroTimeETFixST = nullptr;
    QAction* EditCopy = nullptr;
    QAction* EditPaste = nullptr;
    QAction* EditCut = nullptr;
    QAction* EditDelete = nullptr;

    // ---- weekly schedules (tidemark_form_weekly.cpp) ----
    // Opens a week file and today's schedule from it; true when the week file was read.
    bool openWeekFile(const QString& path, bool addToRecent);
    // Opens the schedule file config names for weekday i (0 Sunday .. 6 Saturday).
    bool openWeekday(int i, const JWeekSchConfig& config);
    void markOpenWeekday(int weekday);
    // Places the today mark; does nothing while the date stays the same.
    void markToday();
    void setWeeklyMode(bool on);
    void setWeekAutoOpen(bool on, bool fromCheckBox);
    void refreshWeekButtons(const JWeekSchConfig& config);
    void disableWeekButtons();
    // The week auto-open controls follow the week settings read at start-up.
    void applyWeekSettings();
    void setupWeekCommands();
    void setupWeekPanel();
    void openWeekDialog();
    void OptWkSchAutoExecute();
    // Today's weekday index from the window's clock.
    int todayWeekday() const;
    QToolButton* WkTodayButton = nullptr;
    // WkSunButton .. WkSatButton.
    class QPushButton* weekdayButtons[7] = {};
    QToolButton* WeekSchFileOpenButton = nullptr;
    class QCheckBox* WkAutoOpenCheckBox = nullptr;
    QWidget* TodayIndImage = nullptr;
    QWidget* WeekOpnIndImage = nullptr;
    QAction* OptWkSchConfig = nullptr;
    QAction* OptWkSchAuto = nullptr;
    // The weekday the today mark sits on (-1 before it is first placed).
    int todayMarkedWeekday = -1;

    // ---- printing (tidemark_form_print.cpp) ----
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
    bool printPage(const std::function<void(QPainter&)>& paint);
    void FilePrintSetupExecute();
    void FilePageSetupExecute();
    PrintDialogs& printDialogsInUse();
    QPrinter& printerInUse();
    // The print dialogs; the platform's unless a test sets its own.
    PrintDialogs* printDialogs = nullptr;
    std::unique_ptr<PrintDialogs> ownPrintDialogs;
    // The printer the set-up dialog and the prints share, made on first use.
    std::shared_ptr<QPrinter> printer;
    // What the page set-up dialog shows (A4, 25 mm margins); printing keeps its own margins.
    QPageLayout pageSetupLayout;

    // Read access for tests and the other concerns.
    const JDayPlan& plan() const { return dayPlan; }
    bool isChanged() const { return changed; }
    QString filePath() const { return currentFilePath; }
    JTFileLogOnMenu* recentFileList() const { return recentFiles; }
    const MainLayout& layoutInUse() const { return layout; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // ---- construction of the window's controls (tidemark_form_ui.cpp) ----
    void buildControls();
    void buildMenus();
    void applyLayout();
    void setButtonHints();
    QToolButton* addToolButton(QWidget* parent, const char* name, int left, int width,
                               const QString& text);
    QAction* addAction(QMenu* menu, const char* name, const QString& caption);

    // ---- help (tidemark_form_help.cpp) ----
    void setupHelpCommands();

    // ---- settings (tidemark_form_settings.cpp) ----
    QString environmentPath() const;
    void readEnvironment();
    void writeEnvironment();
    void afterScheduleOpenedByCommand();

public:
    // ---- members (names shared by every concern) ----
    TidemarkServices services;
    int language = 0;
    JDayPlan dayPlan;
    JSchAlarmConfig alarmConfig;
    JWeekSchConfig weekConfig;
    MainLayout layout;

    int savedListRow = 1;
    int savedListCol = 1;
    int timeColumnsMode = 2;
    JTFileLogOnMenu* recentFiles = nullptr;
    QString scheduleTitle;
    bool alarmRearmPending = true;
    QString weekFilePath;
    int openedWeekday = 7;
    const JScheduleFrame* currentFrame = nullptr;
    int currentIndex = 0;
    bool schedulingMode = false;
    bool changed = false;
    int viewType = 0;
    QString currentFilePath;
    QString dayFilePath;
    bool weeklyMode = false;
    bool clock24H = false;
    bool clockSeconds = false;
    bool timeMarkOn = true;
    bool oneHourScale = false;
    bool startWithLastView = false;
    int lastViewType = 0;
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
    QWidget* PanelMainView_1 = nullptr;
    QWidget* ControlPanel1 = nullptr;
    QWidget* ControlPanel2 = nullptr;
    QWidget* WeekPanel = nullptr;
    QWidget* SchTitlePanel = nullptr;
    QLineEdit* SchTitleEdit = nullptr;
    QWidget* SchModDispBarPanel = nullptr;
    QWidget* SchListPanel = nullptr;
    QWidget* sidePanelArea = nullptr;
    QTimer* Timer1 = nullptr;

    QToolButton* FileNewButton = nullptr;
    QToolButton* FileOpenButton = nullptr;
    QToolButton* FileSaveButton = nullptr;
    QToolButton* SchListViewButton = nullptr;
    QToolButton* SchPieViewButton = nullptr;
    QToolButton* SchTimelineViewButton = nullptr;
    QToolButton* SchCountViewButton = nullptr;
    QToolButton* WeekSchCountViewButton = nullptr;
    QToolButton* EnterEditSchButton = nullptr;
    QToolButton* ExitEditSchButton = nullptr;
    QToolButton* EditAddButton = nullptr;
    QToolButton* EditInsButton = nullptr;
    QToolButton* EditDelButton = nullptr;
    QToolButton* EditCancelButton = nullptr;
    QToolButton* EnterSkinModeButton = nullptr;
    QToolButton* ExitSkinModeButton = nullptr;
    QToolButton* AlarmSoundStopButton = nullptr;
    QLabel* SkinModeClockLabel = nullptr;

    QMenu* FILE_Menu = nullptr;
    QMenu* EDIT_Menu = nullptr;
    QMenu* VIEW_Menu = nullptr;
    QMenu* ALARM_Menu = nullptr;
    QMenu* WEEK_Menu = nullptr;
    QMenu* HELP_Menu = nullptr;
    QMenu* SchEditPopupMenu = nullptr;
    QMenu* SkinModePopupMenu = nullptr;

    QAction* FileNew1 = nullptr;
    QAction* FileOpen = nullptr;
    QAction* FileOverwrite1 = nullptr;
    QAction* FileSaveAs1 = nullptr;
    QAction* FilePageSetup = nullptr;
    QAction* FilePrinterSetup = nullptr;
    QAction* FilePrint = nullptr;
    QAction* FileExit1 = nullptr;
};
