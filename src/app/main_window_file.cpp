// The File menu: New, Open, Overwrite, Save As, the recent files and the start-up file.

#include "dialog_start_path.h"
#include "file_dialogs.h"
#include "free_frame.h"
#include "main_window.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "recent_files_menu.h"
#include "schedule_file.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {

QString openFilter() {
    return MainWindow::tr("All Tidemark Files (*.dts *.dtw);;Schedule Files (*.dts);;"
                          "Week Schedule Files (*.dtw);;All Files (*)");
}

QString saveFilter() {
    return MainWindow::tr("Schedule Files (*.dts);;All Files (*)");
}

} // namespace

// Only a regular file is opened to look at its magic: a named pipe or a device under a
// day's name would stop the clock and the alarms while the read waits.
MainWindow::FileKind MainWindow::fileKind(const QString& path) const {
    const FileHandler reader;
    QByteArray head = reader.readFile(path, 0, 24);
    head.resize(24, '\0');
    if (head.startsWith("_JOSCHEDULER____"))
        return FileKind::Schedule;
    if (head.startsWith("_JOWKSCHCONFIG__"))
        return FileKind::WeekSchedule;
    return FileKind::Other;
}

// Missing, not readable, not a regular file, or a readable file of no known kind.
int MainWindow::unknownKindMessage(const QString& path) {
    const int problem = FileHandler::readProblemOf(path);
    return problem == kMsgNoError || problem == kMsgCannotOpen ? int(kMsgDamagedFile) : problem;
}

bool MainWindow::leaveSchedulingForFile() {
    if (!schedulingMode)
        return true;
    if (services.prompter->ask(message(kMsgWarningTitle), message(kMsgQuitSchedulingAndOpen),
                               PromptButtons::YesNo, PromptIcon::Warning) != PromptAnswer::Yes)
        return false;
    discardEdits();
    leaveSchedulingMode();
    return true;
}

bool MainWindow::openScheduleFile(const QString& path, bool addToRecent) {
    if (!QFileInfo::exists(path)) {
        showFileError(kMsgFileMissing, path);
        return false;
    }
    ScheduleFile file(services.prompter);
    file.setPath(path);
    if (addToRecent)
        recentFiles->add(path);
    const DayPlan* read = file.read();
    if (read == nullptr) {
        // The day shown stays, and so does the file in use: Overwrite must never write
        // this day over the file that failed to open.
        showFileError(file.lastError(), path);
        return false;
    }
    currentFilePath = path;
    dayPlan.assign(*read);
    scheduleTitle = file.title();
    titleEdit->setText(scheduleTitle);
    offerPlanToItemPool();
    savedListRow = 1;
    savedListCol = 1;
    selectView(viewType);
    m_application.rearmAlarms();
    tickSoon();
    savedDay.take(dayPlan, scheduleTitle);
    titleEdit->setToolTip(path);
    refreshWindowTitle();
    followNewDay();
    return true;
}

void MainWindow::afterScheduleOpenedByCommand() {
    dayFilePath = currentFilePath;
    markOpenWeekday(7);
    setWeeklyMode(false);
}

// Opens a schedule or a week schedule file by its kind. The start-up file is not added to
// the recent list again and a file of another kind is skipped there without a message.
void MainWindow::openFileOfAnyKind(const QString& path, bool atStartup) {
    switch (fileKind(path)) {
    case FileKind::Schedule:
        if (openScheduleFile(path, !atStartup))
            afterScheduleOpenedByCommand();
        break;
    case FileKind::WeekSchedule:
        if (openWeekFile(path, true))
            setWeeklyMode(true);
        break;
    case FileKind::Other:
        if (!atStartup)
            showFileError(unknownKindMessage(path), path);
        break;
    }
}

void MainWindow::openFileFromDialog() {
    if (!leaveSchedulingForFile() || askSaveChanges(message(kMsgOpen)) == PromptAnswer::Cancel)
        return;
    const QString path = services.fileDialogs->openFileName(
        message(kMsgOpen), dialogStartPath({currentFilePath, weekFilePath}), openFilter(), 0);
    if (path.isEmpty())
        return;
    openFileOfAnyKind(path, false);
}

void MainWindow::openRecent(const QString& path) {
    if (path.isEmpty() || !leaveSchedulingForFile() ||
        askSaveChanges(message(kMsgOpen)) == PromptAnswer::Cancel)
        return;
    openFileOfAnyKind(path, false);
}

void MainWindow::openGivenFile(const QString& path) {
    openRecent(path);
}

void MainWindow::openStartupFile() {
    const QString path = recentFiles->newestPath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    openFileOfAnyKind(path, true);
}

void MainWindow::newSchedule() {
    DayPlan* target = &dayPlan;
    if (schedulingMode) {
        if (!hasListView())
            return;
        if (services.prompter->ask(message(kMsgNewTitle), message(kMsgCancelAndNewQuestion),
                                   PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
            return;
        target = listWorkPlan();
        if (target == nullptr)
            return;
    } else if (hasUnsavedChanges()) {
        const PromptAnswer answer =
            services.prompter->ask(message(kMsgNewTitle), message(kMsgSaveChangesQuestion),
                                   PromptButtons::YesNoCancel, PromptIcon::Question);
        if (answer == PromptAnswer::Cancel)
            return;
        if (answer == PromptAnswer::Yes && !saveScheduleFile())
            return;
    }
    target->clear(false);
    target->append(freeFrame());
    scheduleTitle.clear();
    titleEdit->setText(scheduleTitle);
    // A blank day has nothing to save.
    savedDay.take(*target, scheduleTitle);
    selectView(viewType);
    if (schedulingMode)
        redrawSchedulingGraphs();
    currentFilePath.clear();
    titleEdit->setToolTip(QString());
    refreshWindowTitle();
    markOpenWeekday(7);
}

// True when the day is now safely on disk; false when it is not (Save As cancelled, the
// file gone or read-only, a failed write, or the user chose to fix the plan first):
// callers that would drop the day (closing, New) stop then instead of losing the edits.
bool MainWindow::saveScheduleFile() {
    if (currentFilePath.isEmpty()) {
        saveScheduleFileAsCommand();
        return !saveAsCancelled && lastSaveSucceeded;
    }
    if (!QFileInfo::exists(currentFilePath)) {
        showFileError(kMsgFileMissing, currentFilePath);
        return false;
    }
    if (FileHandler::isReadOnly(currentFilePath)) {
        showFileError(kMsgReadOnly, currentFilePath);
        return false;
    }
    if (schedulingMode && hasListView() && !commitForSave())
        return false;
    ScheduleFile file(services.prompter);
    file.setSaveFlags(FileHandler::KeepBackup);
    file.setTitle(titleEdit->text());
    file.setPath(currentFilePath);
    // Only a write that succeeded clears the mark: a failed one keeps the edits asked
    // for on closing.
    if (file.write(dayPlan) != kMsgNoError)
        return false;
    markSaved();
    return true;
}

void MainWindow::saveScheduleFileAsCommand() {
    const QString chosen = services.fileDialogs->saveFileName(
        message(kMsgSaveAs), dialogStartPath({currentFilePath}), saveFilter(), 0);
    saveAsCancelled = chosen.isEmpty();
    lastSaveSucceeded = !saveAsCancelled && saveScheduleFileAs(chosen);
}

bool MainWindow::saveScheduleFileAs(const QString& chosenPath) {
    QString path = chosenPath;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".dts");
    // Like Overwrite: a working copy that is not committed is neither written nor saved.
    if (schedulingMode && hasListView() && !commitForSave())
        return false;
    ScheduleFile file(services.prompter);
    file.setSaveFlags(ScheduleFile::DefaultSaveFlags);
    file.setTitle(titleEdit->text());
    file.setPath(path);
    // A cancelled replace question or a failed write leaves the file in use and the
    // changed mark as they were.
    if (file.write(dayPlan) != kMsgNoError)
        return false;
    currentFilePath = path;
    titleEdit->setToolTip(path);
    // The day now lives in this file: it is the one to reopen at the next start.
    recentFiles->add(path);
    markSaved();
    if (!weeklyMode)
        dayFilePath = currentFilePath;
    return true;
}
