// SPDX-License-Identifier: GPL-3.0-or-later
#include "week_schedule_dialog.h"

#include "dialog_start_path.h"
#include "dropped_file.h"
#include "file_dialogs.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "typed_day_path.h"
#include "usable_day_file.h"
#include "week_schedule_file.h"
#include "weekday.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {

// Edits one week of day files and keeps three views of it in step: the paths in dayFiles_, the
// seven row fields and the .dtw file named by fileName_. Chosen and dropped files are checked by
// takeDayFile() before they reach a row, while typed text goes into dayFiles_ at once and is only
// flagged in typed_. checkTypedDays() must therefore run before saveTo() writes dayFiles_. Closing
// runs through done(), which checks typed days on OK and then lets confirmClose() offer a save,
// steered by changed_ and saved_.
constexpr int menuPanelHeight = 30;
constexpr int listPanelWidth = 369;
constexpr int rowLeft = 8;
constexpr int rowWidth = 353;
constexpr int rowHeight = 22;
constexpr int rowPitch = 26;
constexpr int firstRowTop = 48;
constexpr int buttonWidth = 75;
constexpr int buttonHeight = 25;

// Parts of object names, not captions, so they stay untranslated and in Sunday-first order.
const char* const dayNames[7] = {"sunday",   "monday", "tuesday", "wednesday",
                                 "thursday", "friday", "saturday"};

QString weekFilter() {
    return WeekScheduleDialog::tr("Week Schedule File (*.dtw);;All Files (*)");
}

QString dayFilter() {
    return WeekScheduleDialog::tr("Schedule File (*.dts);;All Files (*)");
}

// Gives a row's control its object name: "sunday" and "FileEdit" make "sundayFileEdit".
QString controlName(const char* day, const char* suffix) {
    return QLatin1String(day) + QLatin1String(suffix);
}

// Full weekday names for the messages that name a day.
QString dayTitle(int i) {
    // The macro only marks the words for translation; tr() below looks them up at each call. The
    // index is not checked, so callers must pass 0 to 6.
    static const char* const titles[7] = {QT_TRANSLATE_NOOP("WeekScheduleDialog", "Sunday"),
                                          QT_TRANSLATE_NOOP("WeekScheduleDialog", "Monday"),
                                          QT_TRANSLATE_NOOP("WeekScheduleDialog", "Tuesday"),
                                          QT_TRANSLATE_NOOP("WeekScheduleDialog", "Wednesday"),
                                          QT_TRANSLATE_NOOP("WeekScheduleDialog", "Thursday"),
                                          QT_TRANSLATE_NOOP("WeekScheduleDialog", "Friday"),
                                          QT_TRANSLATE_NOOP("WeekScheduleDialog", "Saturday")};
    return WeekScheduleDialog::tr(titles[i]);
}

} // namespace

// Only a name without a suffix changes: "plan" becomes "plan.dtw", while "plan.v2" counts as
// having one and stays as it is.
QString appendWeekFileExtension(const QString& path) {
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".dtw") : path;
}

WeekScheduleDialog::WeekScheduleDialog(Prompter* prompter, FileDialogs* fileDialogs,
                                       QWidget* parent)
    : QDialog(parent), prompter_(prompter), fileDialogs_(fileDialogs) {
    setObjectName(QStringLiteral("WeekScheduleDialog"));
    setWindowTitle(tr("Create Weekly Schedule"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                   ~Qt::WindowContextHelpButtonHint);
    buildControls();
}

// Creates the controls at fixed positions and wires them to the commands. Child widgets and
// actions get a Qt parent, which deletes them, so the member pointers do not own anything.
void WeekScheduleDialog::buildControls() {
    newWeekScheduleAction = new QAction(tr("New"), this);
    newWeekScheduleAction->setObjectName(QStringLiteral("newWeekScheduleAction"));
    openWeekScheduleAction = new QAction(tr("Open"), this);
    openWeekScheduleAction->setObjectName(QStringLiteral("openWeekScheduleAction"));
    saveAction = new QAction(tr("Save"), this);
    saveAction->setObjectName(QStringLiteral("saveAction"));
    saveAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    saveAsAction = new QAction(tr("Save As"), this);
    saveAsAction->setObjectName(QStringLiteral("saveAsAction"));
    // Adding the actions to the dialog ties Ctrl+S to the dialog itself and not just to the tool
    // button.
    addActions({newWeekScheduleAction, openWeekScheduleAction, saveAction, saveAsAction});
    connect(newWeekScheduleAction, &QAction::triggered, this, &WeekScheduleDialog::newWeekSchedule);
    connect(openWeekScheduleAction, &QAction::triggered, this,
            &WeekScheduleDialog::openWeekSchedule);
    connect(saveAction, &QAction::triggered, this, &WeekScheduleDialog::saveWeekSchedule);
    connect(saveAsAction, &QAction::triggered, this, &WeekScheduleDialog::saveWeekScheduleAs);
    newWeekScheduleAction->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    openWeekScheduleAction->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    saveAction->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    saveAsAction->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));

    toolPanel = new QWidget(this);
    toolPanel->setObjectName(QStringLiteral("toolPanel"));
    toolPanel->setGeometry(0, 0, listPanelWidth, menuPanelHeight);
    // Each pair holds the address of a member pointer, so that the loop can store the new button
    // in it. speedNames must keep the same order, since both are read with the same k.
    const std::pair<QToolButton**, QAction*> speedButtons[] = {
        {&newWeekScheduleButton, newWeekScheduleAction},
        {&openWeekScheduleButton, openWeekScheduleAction},
        {&saveButton, saveAction},
        {&saveAsButton, saveAsAction}};
    const char* const speedNames[] = {"newWeekScheduleButton", "openWeekScheduleButton",
                                      "saveButton", "saveAsButton"};
    int left = 2;
    for (int k = 0; k < 4; ++k) {
        auto* button = new QToolButton(toolPanel);
        button->setObjectName(QLatin1String(speedNames[k]));
        button->setAutoRaise(true);
        // The default action supplies the button's icon, text and click, so the button needs no
        // connection of its own.
        button->setDefaultAction(speedButtons[k].second);
        button->setGeometry(left, 2, 26, 26);
        left += 28;
        *speedButtons[k].first = button;
    }

    // Not on any button; the tool strip offers it on a right click.
    openMenu = new QMenu(this);
    openMenu->setObjectName(QStringLiteral("openMenu"));
    openMenu->addAction(newWeekScheduleAction);
    openMenu->addAction(openWeekScheduleAction);
    QAction* autoRead = openMenu->addAction(tr("Open the &Week Schedule File Read at Start-up"));
    autoRead->setObjectName(QStringLiteral("openAutoOpenFileAction"));
    connect(autoRead, &QAction::triggered, this, &WeekScheduleDialog::openAutoOpenWeekSchedule);
    openMenu->addAction(saveAction);
    openMenu->addAction(saveAsAction);
    QAction* closeDialog = openMenu->addAction(tr("Close"));
    closeDialog->setObjectName(QStringLiteral("closeAction"));
    connect(closeDialog, &QAction::triggered, this, &QDialog::reject);
    // Under this policy Qt emits the signal used below instead of opening a menu itself. The point
    // arrives in the panel's coordinates, and popup() wants screen coordinates.
    toolPanel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(toolPanel, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { openMenu->popup(toolPanel->mapToGlobal(at)); });

    dayFilesPanel = new QWidget(this);
    dayFilesPanel->setObjectName(QStringLiteral("dayFilesPanel"));
    dayFilesLabel = new QLabel(tr("Week Schedule File"), dayFilesPanel);
    dayFilesLabel->setObjectName(QStringLiteral("dayFilesLabel"));
    dayFilesLabel->setGeometry(rowLeft, 6, rowWidth, 16);
    fileNameEdit = new QLineEdit(dayFilesPanel);
    fileNameEdit->setObjectName(QStringLiteral("fileNameEdit"));
    fileNameEdit->setReadOnly(true);
    fileNameEdit->setFrame(false);
    fileNameEdit->setFocusPolicy(Qt::NoFocus);
    fileNameEdit->setGeometry(rowLeft, 24, rowWidth, 18);

    for (int i = 0; i < 7; ++i) {
        auto* panel = new QWidget(dayFilesPanel);
        panel->setObjectName(controlName(dayNames[i], "Panel"));
        // Row i starts at 48 + 26 * i inside the panel, so Saturday's row runs from 204 to 226.
        panel->setGeometry(rowLeft, firstRowTop + i * rowPitch, rowWidth, rowHeight);
        auto* label = new QLabel(weekday::caption(i), panel);
        label->setObjectName(controlName(dayNames[i], "Label"));
        label->setGeometry(0, 0, 32, rowHeight);
        label->setAlignment(Qt::AlignCenter);
        panel->setAcceptDrops(true);
        // The panel and the field are both watched, because the field accepts drops itself and
        // would otherwise take a dropped file as text. dayRowOf() must know every object watched
        // here.
        panel->installEventFilter(this);
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(controlName(dayNames[i], "FileEdit"));
        edit->setGeometry(36, 0, 260, rowHeight);
        edit->installEventFilter(this);
        // A typed or pasted path is checked when the week is saved or accepted.
        connect(edit, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            // textEdited comes from the user's editing and not from setText(), so setDay() can
            // fill the field without marking the day as typed. The text is stored unresolved here,
            // possibly as a relative path, until checkTypedDays() replaces it.
            dayFiles_.setDayFile(i, text.trimmed());
            dayEdits[i]->setToolTip(text.trimmed());
            typed_[i] = true;
            markChosen();
        });
        auto* button = new QToolButton(panel);
        button->setObjectName(controlName(dayNames[i], "ChooseFileButton"));
        button->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        button->setGeometry(300, 0, 24, rowHeight);
        connect(button, &QToolButton::clicked, this, [this, i] { chooseDayFile(i); });
        // The weekday's caption names its field and its button for screen readers.
        label->setBuddy(edit);
        button->setAccessibleName(tr("%1: Choose a Schedule File").arg(weekday::caption(i)));
        dayPanels[i] = panel;
        dayLabels[i] = label;
        dayEdits[i] = edit;
        dayButtons[i] = button;
    }
    // In dialog coordinates: 30 + 48 + 6 * 26 + 22 + 8 = 264. The panel is thus 234 high, and the
    // dialog ends at 264 + 25 + 8 = 297.
    const int listBottom = menuPanelHeight + firstRowTop + 6 * rowPitch + rowHeight + 8;
    dayFilesPanel->setGeometry(0, menuPanelHeight, listPanelWidth, listBottom - menuPanelHeight);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    // Enter in a day field presses the default button too, and so leads to the check of typed days
    // in done().
    okButton->setDefault(true);
    okButton->setGeometry(listPanelWidth - 2 * (buttonWidth + 8), listBottom, buttonWidth,
                          buttonHeight);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(listPanelWidth - (buttonWidth + 8), listBottom, buttonWidth,
                              buttonHeight);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(listPanelWidth, listBottom + buttonHeight + 8);
}

// Without a prompter the error is dropped silently, so callers must signal failure by their own
// result as well.
void WeekScheduleDialog::showError(int code, const QString& path) {
    if (prompter_)
        prompter_->ask(message(kMsgErrorTitle), fileErrorText(code, path), PromptButtons::Ok,
                       PromptIcon::Error);
}

// Puts a path into the store, the field and the tooltip together and clears the typed mark. It
// neither checks the path nor marks the week as changed, which lets loading and clearing use it; a
// user's choice also needs markChosen().
void WeekScheduleDialog::setDay(int i, const QString& path) {
    if (i < 0 || i > 6)
        return;
    dayFiles_.setDayFile(i, path);
    // The whole path, as it can be edited; the field shows its end, the file's name.
    dayEdits[i]->setText(path);
    dayEdits[i]->setToolTip(path);
    typed_[i] = false;
}

// changed_ and saved_ together make confirmClose() ask. A later save sets only saved_ again, and
// dayChosen_ is not reset, so it still tells the caller that a choice was made.
void WeekScheduleDialog::markChosen() {
    changed_ = true;
    saved_ = false;
    dayChosen_ = true;
}

void WeekScheduleDialog::showDayError(int i, int code, const QString& path) {
    // Both values go in through one arg() call, so a "%1" inside a path is not taken for a
    // placeholder.
    showError(code, tr("%1: %2").arg(dayTitle(i), path));
}

// The check comes first, so a refused file leaves the row, its typed mark and the change marks as
// they were.
bool WeekScheduleDialog::takeDayFile(int i, const QString& path) {
    const int problem = dayFileProblem(path);
    if (problem != kMsgNoError) {
        showDayError(i, problem, path);
        return false;
    }
    setDay(i, path);
    markChosen();
    return true;
}

// Only rows flagged in typed_ are looked at; days that came from a week file are not checked
// again. Each good row is stored resolved and loses its flag at once, so after a bad Wednesday a
// corrected Monday is not checked a second time. With "/plans/w.dtw" as the week file, the base
// folder is "/plans".
bool WeekScheduleDialog::checkTypedDays(const QString& weekPath) {
    const QString base =
        weekPath.isEmpty() ? dialogStartPath({}) : QFileInfo(weekPath).absolutePath();
    for (int i = 0; i < 7; ++i) {
        if (!typed_[i])
            continue;
        const QString path = typedDayPath(dayEdits[i]->text(), base, QDir::homePath());
        // An emptied field is valid and means a day without a file.
        const int problem = path.isEmpty() ? int(kMsgNoError) : dayFileProblem(path);
        if (problem != kMsgNoError) {
            showDayError(i, problem, path);
            dayEdits[i]->setFocus();
            dayEdits[i]->selectAll();
            return false;
        }
        setDay(i, path);
    }
    return true;
}

void WeekScheduleDialog::loadWeekFile(const QString& path) {
    if (path == fileName_)
        return;
    // The name is recorded before the file is looked at, so a caller that must not adopt a missing
    // file has to test for it first, as openWeekSchedule() does.
    fileName_ = path;
    if (path.isEmpty()) {
        fileNameEdit->clear();
    } else if (QFileInfo::exists(path)) {
        fileNameEdit->setText(QFileInfo(path).fileName());
        WeekScheduleFile file(prompter_);
        file.setPath(path);
        // The week belongs to the local `file` and dies with it, so its paths are copied into the
        // rows here. Absent days come as empty paths and clear their rows.
        if (const WeekSchedule* week = file.read()) {
            for (int i = 0; i < 7; ++i)
                setDay(i, week->dayFile(i));
        } else {
            // On failure no row has been touched, so the days shown before remain.
            showError(file.lastError(), path);
        }
    } else {
        showError(kMsgFileMissing, path);
    }
    fileNameEdit->setToolTip(path);
}

// With five files picked for Thursday (4), rows 4, 5 and 6 are filled and the last two files are
// left over. Days filled before a refused file keep their new paths, and an empty selection
// changes nothing.
void WeekScheduleDialog::chooseDayFile(int day) {
    if (day < 0 || day > 6 || !fileDialogs_)
        return;
    const QStringList paths = fileDialogs_->openFileNames(
        message(kMsgOpen), dialogStartPath({dayFiles_.dayFile(day), fileName_}), dayFilter(), 0);
    // One file a day from the chosen one on; the first file refused stops the filling.
    for (int k = 0; k < paths.size() && day + k < 7; ++k)
        if (!takeDayFile(day + k, paths.at(k)))
            break;
    raise();
    activateWindow();
}

// The row's label and button need no test: they do not accept drops, so Qt offers a drag over them
// to the panel beneath.
int WeekScheduleDialog::dayRowOf(QObject* watched) const {
    for (int i = 0; i < 7; ++i)
        if (watched == dayPanels[i] || watched == dayEdits[i])
            return i;
    return -1;
}

bool WeekScheduleDialog::handleDayDrag(int day, QEvent* event) {
    // Drag enter and drag move events derive from QDropEvent, so one cast serves all three types
    // that eventFilter() passes in.
    auto* drag = static_cast<QDropEvent*>(event);
    // A drag of plain text is the field's own business; one carrying files is the row's.
    if (!drag->mimeData()->hasUrls())
        return false;
    const DroppedFile dropped = droppedFile(drag->mimeData()->urls());
    if (dropped.kind != DroppedFileKind::Schedule) {
        // Refused but still reported as handled, which keeps the line edit from inserting the
        // file's address as text.
        drag->ignore();
        return true;
    }
    drag->acceptProposedAction();
    // The program the file came from waits until the drop is over: an error box comes
    // after it.
    if (event->type() == QEvent::Drop)
        QTimer::singleShot(0, this, [this, day, path = dropped.path] {
            // Runs from the event loop once the drop handler has returned. The path is captured by
            // value because `dropped` is gone by then, and `this` as context object cancels the
            // call if the dialog is destroyed first.
            if (takeDayFile(day, path))
                activateWindow();
        });
    return true;
}

bool WeekScheduleDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (const int day = dayRowOf(watched); day >= 0 && handleDayDrag(day, event))
            return true;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// The rows are emptied here because loadWeekFile() with an empty path clears only the name, and
// returns at once when there is no name.
void WeekScheduleDialog::newWeekSchedule() {
    for (int i = 0; i < 7; ++i)
        setDay(i, QString());
    loadWeekFile(QString());
}

void WeekScheduleDialog::openWeekSchedule() {
    if (!fileDialogs_)
        return;
    const QString path = fileDialogs_->openFileName(message(kMsgOpen), dialogStartPath({fileName_}),
                                                    weekFilter(), 0);
    if (path.isEmpty())
        return;
    // Tested before loading so that a missing file does not become the one being edited.
    if (QFileInfo::exists(path))
        loadWeekFile(path);
    else
        showError(kMsgFileMissing, path);
}

void WeekScheduleDialog::openAutoOpenWeekSchedule() {
    showError(kMsgNoAutoReadWeekFile);
}

// Writes dayFiles_ as it stands, so checkTypedDays() must have succeeded first. It leaves
// fileName_ alone; adopting a new name is up to the caller.
bool WeekScheduleDialog::saveTo(const QString& path) {
    WeekScheduleFile file(prompter_);
    file.setPath(path);
    // A failed write has been shown by the file routines; the choices stay unsaved so
    // closing still asks about them.
    if (file.write(dayFiles_) != kMsgNoError)
        return false;
    saved_ = true;
    return true;
}

void WeekScheduleDialog::saveWeekScheduleAs() {
    if (!fileDialogs_)
        return;
    QString path = fileDialogs_->saveFileName(message(kMsgSaveAs), dialogStartPath({fileName_}),
                                              weekFilter(), 0);
    if (path.isEmpty())
        return;
    // Done before the existence test, so that the replace question is about the name really
    // written.
    path = appendWeekFileExtension(path);
    // Typed relative paths are resolved against the new file's folder, and a bad day stops the
    // save before any question is asked.
    if (!checkTypedDays(path))
        return;
    // Yes is the starting answer, so a new file, or a dialog without a prompter, goes straight to
    // writing. At the question, Cancel returns to the dialog, and No skips the write and asks to
    // close.
    PromptAnswer answer = PromptAnswer::Yes;
    if (QFileInfo::exists(path) && prompter_)
        answer = prompter_->ask(message(kMsgErrorTitle), fileErrorText(kMsgReplaceQuestion, path),
                                PromptButtons::YesNoCancel, PromptIcon::Question);
    if (answer == PromptAnswer::Cancel)
        return;
    if (answer == PromptAnswer::Yes) {
        if (!saveTo(path))
            return;
        // The file just written becomes the one being edited, so whoever opened the
        // dialog learns its name.
        fileName_ = path;
        // The name is shown directly because loadWeekFile() would read back the file just written.
        fileNameEdit->setText(QFileInfo(path).fileName());
        fileNameEdit->setToolTip(path);
        // Passes the checks in done(), since no day is still marked typed and saved_ is set.
        // Within confirmClose() the call returns at once, and the close already under way goes on.
        done(Accepted);
    } else {
        // With unsaved choices this leads to the question in confirmClose(), unless that question
        // is already being answered.
        done(Rejected);
    }
}

// Unlike Save As, saving under an existing name leaves the dialog open. A named file that has
// vanished is reported and not created anew, and typed days are checked only once the file is
// known to be there and writable by its read-only test.
void WeekScheduleDialog::saveWeekSchedule() {
    if (fileName_.isEmpty()) {
        saveWeekScheduleAs();
        return;
    }
    if (!QFileInfo::exists(fileName_))
        showError(kMsgFileMissing, fileName_);
    else if (WeekScheduleFile::isReadOnly(fileName_))
        showError(kMsgReadOnly, fileName_);
    else if (checkTypedDays(fileName_))
        saveTo(fileName_);
}

bool WeekScheduleDialog::confirmClose() {
    if (saved_ || !changed_)
        return true;
    // Without a prompter the answer is No: the dialog closes and the choices are not written.
    const PromptAnswer answer =
        prompter_ ? prompter_->ask(tr("Tidemark"),
                                   tr("The week schedule has been changed. Save the change?"),
                                   PromptButtons::YesNoCancel, PromptIcon::Question)
                  : PromptAnswer::No;
    if (answer == PromptAnswer::Cancel)
        return false;
    if (answer == PromptAnswer::Yes) {
        // Save As ends by calling done(); this flag turns that nested call into a no-op. It must
        // be cleared again on every outcome, or the dialog could no longer close.
        closing_ = true;
        if (fileName_.isEmpty())
            saveWeekScheduleAs();
        else
            saveWeekSchedule();
        closing_ = false;
        // A cancelled Save As or a failed write keeps the dialog and the choices.
        if (!saved_)
            return false;
        changed_ = false;
    }
    return true;
}

// The typed days are checked before the question, so an accepted week holds resolved paths even if
// the user declines to save. A rejected close skips the check here, and the save commands make it
// if the user chooses to save. The result given to the first call is the one the dialog ends with.
void WeekScheduleDialog::done(int result) {
    if (closing_)
        return;
    // OK takes the days as they are shown: what was typed must name usable files.
    if (result == Accepted && !checkTypedDays(fileName_))
        return;
    if (!confirmClose())
        return;
    QDialog::done(result);
}
