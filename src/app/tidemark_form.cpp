// Start-up, closing and shutdown of the main window.

#include "tidemark_form.h"

#include "alarm_commands.h"
#include "file_log_on_menu.h"
#include "fonts.h"
#include "free_frame.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "qt_alarm_windows.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {

// A default QSize is invalid, so a screenSize left unset falls through to the primary screen, and
// to 1366 × 768 when there is none.
QSize screenSizeFor(const TidemarkServices& services) {
    if (services.screenSize.isValid())
        return services.screenSize;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1366, 768);
}

} // namespace

TTidemarkForm::TTidemarkForm(const TidemarkServices& services, QWidget* parent)
    : QMainWindow(parent), services(services) {
    setObjectName(QStringLiteral("TTidemarkForm"));
    setWindowTitle(QStringLiteral("Tidemark"));
    setFont(fonts::font(QStringLiteral("Tahoma"), -11));
    // No maximise button: the views are laid out for the size the window rule gives.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                    Qt::WindowCloseButtonHint) &
                   ~Qt::WindowMaximizeButtonHint);
    // The control and action pointers start out null, so both builders run before the connects
    // below use them.
    buildControls();
    buildMenus();
    setupViewCommands();
    setupWeekCommands();
    setupSchedulingCommands();
    setupAlarmCommands();
    setupHelpCommands();
    setupPrintCommands();
    setupSkinCommands();
    connect(Timer1, &QTimer::timeout, this, &TTidemarkForm::clockTick);
    connect(FileNew1, &QAction::triggered, this, &TTidemarkForm::newSchedule);
    connect(FileNewButton, &QToolButton::clicked, this, &TTidemarkForm::newSchedule);
    connect(FileOpen, &QAction::triggered, this, &TTidemarkForm::FileOpenExecute);
    connect(FileOpenButton, &QToolButton::clicked, this, &TTidemarkForm::FileOpenExecute);
    connect(FileOverwrite1, &QAction::triggered, this, [this] { saveScheduleFile(); });
    connect(FileSaveButton, &QToolButton::clicked, this, [this] { saveScheduleFile(); });
    connect(FileSaveAs1, &QAction::triggered, this, &TTidemarkForm::saveScheduleFileAsCommand);
    // Exit goes through close(), so closeEvent gets to ask about unsaved changes.
    connect(FileExit1, &QAction::triggered, this, &QWidget::close);
}

TTidemarkForm::~TTidemarkForm() {
    Timer1->stop();
    // The settings are written here while the child controls still exist; Qt deletes them later,
    // in the base class destructor.
    writeEnvironment();
}

// The second half of construction, to be called once after the constructor. The order matters: a
// blank day and the layout come first, then the default state of the controls, then the settings
// and the start-up file, and last the view and the clock.
void TTidemarkForm::FormCreate() {
    schedulingMode = false;
    dayPlan.append(freeFrame(language));
    fillItemPool();

    layout = mainLayoutFor(screenSizeFor(services));
    applyLayout();

    // While this is set, selectView only records its choice, so no view is built from the blank
    // day just to be replaced once the settings and the file are read.
    viewBuildDeferred = true;
    selectView(0);
    leaveSchedulingMode();

    SchTitleEdit->setMaxLength(64);
    SchTitleEdit->setReadOnly(true);
    const int titleHeight = SchTitleEdit->sizeHint().height();
    // Centres the edit vertically: a hint of 20 in a panel 30 high puts it at y = 5.
    SchTitleEdit->setGeometry(0, (SchTitlePanel->height() - titleHeight) / 2,
                              SchTitlePanel->width(), titleHeight);
    // The two buttons share one place, so only one of them should be visible at a time; the window
    // starts outside scheduling mode.
    ExitEditSchButton->move(EnterEditSchButton->pos());
    ExitEditSchButton->hide();
    placeAlarmStopButton();
    setTimeColumnsMode(2);
    for (QToolButton* button : {EditAddButton, EditInsButton, EditDelButton, EditCancelButton})
        button->setEnabled(false);

    // These defaults are set before readEnvironment runs, so they cannot overwrite anything it
    // reads.
    skinPosition = pos();
    skinSize = 2;
    skinTransparency = 1;
    EnterSkinModeButton->hide();
    ExitSkinModeButton->hide();
    SkinModeClockLabel->hide();
    placeSkinControls();

    setupWeekPanel();
    setButtonHints();

    readEnvironment();
    openStartupFile();
    // Must be cleared before the selectView below, which would otherwise record the view again
    // without building it. With startWithLastView on, that call is skipped and the choice is left
    // to restoreLastView.
    viewBuildDeferred = false;
    if (!startWithLastView)
        selectView(viewType);
    restoreLastView();
    Timer1->start();
    // Ticks once by hand so the display does not wait for the timer's first interval.
    clockTick();
}

// An unchanged day counts as AnswerYes without a question. After a Yes the caller gets the result
// of the save itself, so a save that returns AnswerCancel stops the caller just as the Cancel
// button does.
int TTidemarkForm::askSaveChanges() {
    if (!changed)
        return AnswerYes;
    const int answer = services.prompter->ask(message(4, language), message(22, language),
                                              PromptButtons::YesNoCancel, PromptIcon::Question);
    if (answer == AnswerCancel)
        return AnswerCancel;
    if (answer == AnswerNo)
        return AnswerNo;
    return saveScheduleFile();
}

void TTidemarkForm::showFileError(int code, const QString& path) {
    if (code == 0)
        return;
    services.prompter->ask(message(1, language), fileErrorText(code, path, language),
                           PromptButtons::Ok, PromptIcon::Error);
}

void TTidemarkForm::closeEvent(QCloseEvent* event) {
    // Only AnswerCancel keeps the window open; a No closes it and drops the changes.
    if (askSaveChanges() == AnswerCancel) {
        event->ignore();
        return;
    }
    event->accept();
}

void TTidemarkForm::activateFromOtherStart(const QString& message) {
    // Clears just the minimised bit, so a window that was maximised or normal before comes back in
    // that state.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    // An empty message only brings the window forward; other text is taken as the path of a file
    // to open.
    if (!message.isEmpty())
        openGivenFile(message);
}
