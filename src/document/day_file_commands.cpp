// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_file_commands.h"

#include "clock.h"
#include "day_document.h"
#include "day_importer.h"
#include "dialog_start_path.h"
#include "file_dialogs.h"
#include "file_handler.h"
#include "free_frame.h"
#include "message_catalogue.h"
#include "plan_check_report.h"
#include "prompter.h"
#include "schedule_file.h"
#include "scheduling_session.h"
#include "usable_day_file.h"
#include "week_context.h"
#include "weekday.h"

#include <QFileInfo>

namespace {

QString openFilter() {
    return DayFileCommands::tr("All Scheduler Files (*.dts *.dtw);;Schedule File (*.dts);;"
                               "Week Schedule File (*.dtw);;All Files (*)");
}

QString saveFilter() {
    return DayFileCommands::tr("Scheduler File (*.dts);;All Files (*)");
}

// Missing, not readable, not a regular file, or a readable file of no known kind.
int unknownKindMessage(const QString& path) {
    const int problem = FileHandler::readProblemOf(path);
    return problem == kMsgNoError || problem == kMsgCannotOpen ? int(kMsgDamagedFile) : problem;
}

} // namespace

DayFileCommands::DayFileCommands(DayDocument& document, WeekContext& week,
                                 SchedulingSession& session, Prompter& prompter,
                                 FileDialogs& fileDialogs, const Clock& clock, QObject* parent)
    : QObject(parent), m_document(document), m_week(week), m_session(session), m_prompter(prompter),
      m_fileDialogs(fileDialogs), m_clock(clock) {
    connect(&m_watcher, &DayFileWatcher::fileChangedOnDisk, this,
            &DayFileCommands::onFileChangedOnDisk);
}

PromptAnswer DayFileCommands::askSaveChanges(const QString& title) {
    // Text still being typed into a cell is part of the day asked about.
    m_session.flushPendingEdit();
    if (!m_document.isModified())
        return PromptAnswer::Yes;
    const PromptAnswer answer =
        m_prompter.ask(title.isEmpty() ? tr("Exit") : title, message(kMsgSaveChangesQuestion),
                       PromptButtons::YesNoCancel, PromptIcon::Question);
    if (answer == PromptAnswer::Cancel)
        return PromptAnswer::Cancel;
    if (answer == PromptAnswer::No)
        return PromptAnswer::No;
    return save() == SaveResult::Saved ? PromptAnswer::Yes : PromptAnswer::Cancel;
}

void DayFileCommands::showFileError(int code, const QString& path) const {
    if (code == 0)
        return;
    m_prompter.ask(message(1), fileErrorText(code, path), PromptButtons::Ok, PromptIcon::Error);
}

// Only a regular file is opened to look at its magic: a named pipe or a device under a
// day's name would stop the clock and the alarms while the read waits.
DayFileCommands::FileKind DayFileCommands::fileKind(const QString& path) {
    const FileHandler reader;
    QByteArray head = reader.readFile(path, 0, 24);
    head.resize(24, '\0');
    if (head.startsWith("_JOSCHEDULER____"))
        return FileKind::Schedule;
    if (head.startsWith("_JOWKSCHCONFIG__"))
        return FileKind::WeekSchedule;
    return FileKind::Other;
}

bool DayFileCommands::mayReplaceDay(const QString& commandTitle, SchedulingAfter scheduling) {
    m_session.flushPendingEdit();
    if (!m_session.isActive())
        return askSaveChanges(commandTitle) != PromptAnswer::Cancel;
    if (scheduling == SchedulingAfter::GoesOn)
        return m_prompter.ask(commandTitle, message(kMsgCancelAndNewQuestion), PromptButtons::YesNo,
                              PromptIcon::Question) == PromptAnswer::Yes;
    if (!m_document.isModified()) {
        if (m_prompter.ask(message(kMsgWarningTitle), message(kMsgQuitSchedulingAndOpen),
                           PromptButtons::YesNo, PromptIcon::Warning) != PromptAnswer::Yes)
            return false;
        dropEdits();
        return true;
    }
    switch (m_prompter.ask(commandTitle, message(kMsgSchedulingEditsWouldBeLost),
                           PromptButtons::YesNoCancel, PromptIcon::Warning)) {
    case PromptAnswer::Cancel:
        return false;
    case PromptAnswer::No:
        dropEdits();
        return true;
    default:
        break;
    }
    if (save() != SaveResult::Saved)
        return false;
    m_session.end();
    return true;
}

void DayFileCommands::dropEdits() {
    m_session.discard();
    m_session.clearChanged(SchedulingSession::kWholePlan, false);
    m_session.end();
}

bool DayFileCommands::commitForSave() {
    switch (m_session.commitForSave()) {
    case EditsVerdict::Commit:
        return true;
    case EditsVerdict::LeaveWithoutCommit:
        dropEdits();
        return false;
    case EditsVerdict::KeepEditing:
        break;
    }
    return false;
}

bool DayFileCommands::openDayFile(const QString& path, bool addToRecent) {
    return mayReplaceDay(message(kMsgOpen)) && readDayFile(path, addToRecent);
}

bool DayFileCommands::readDayFile(const QString& path, bool addToRecent) {
    if (!QFileInfo::exists(path)) {
        showFileError(kMsgFileMissing, path);
        return false;
    }
    ScheduleFile file(&m_prompter);
    file.setPath(path);
    const DayPlan* read = file.read();
    if (read == nullptr) {
        // The day shown stays, and so does the file in use: Save must never write this day
        // over the file that failed to open.
        showFileError(file.lastError(), path);
        return false;
    }
    const QString previousPath = m_document.filePath();
    m_document.replace(*read, file.title(), path);
    watchDayFile(previousPath, path);
    m_longerFileCount = file.heldFrameCount() > read->count() ? file.heldFrameCount() : 0;
    m_longerFilePath = m_longerFileCount > 0 ? path : QString();
    if (m_longerFileCount > 0)
        m_prompter.inform(message(kMsgWarningTitle),
                          tr("%1\n\nThe file holds %2 items; a day holds %3, so the first %3 "
                             "are shown.")
                              .arg(path)
                              .arg(m_longerFileCount)
                              .arg(read->count()),
                          PromptIcon::Warning);
    // Only a file that opened is listed.
    if (addToRecent)
        emit fileUsed(path);
    return true;
}

void DayFileCommands::watchDayFile(const QString& previousPath, const QString& path) {
    if (previousPath != path)
        m_watcher.forget(previousPath);
    m_watcher.watch(path);
}

void DayFileCommands::onFileChangedOnDisk(const QString& path) {
    if (path == QFileInfo(m_week.weekFilePath()).absoluteFilePath()) {
        // The weekday buttons show what the week file names now; a file caught half written
        // is read at its next change.
        if (m_week.open(m_week.weekFilePath(), nullptr) == 0)
            m_watcher.watch(path);
        return;
    }
    const QString dayPath = m_document.filePath();
    if (dayPath.isEmpty() || path != QFileInfo(dayPath).absoluteFilePath() ||
        !QFileInfo::exists(dayPath))
        return;
    // An edited day is kept: the save says that the file changed.
    m_session.flushPendingEdit();
    if (m_session.isActive() || m_document.isModified())
        return;
    if (m_prompter.ask(message(kMsgWarningTitle), message(kMsgChangedOnDiskReload),
                       PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes)
        readDayFile(dayPath, false);
}

void DayFileCommands::afterDayOpenedByCommand() {
    m_week.setDayFilePath(m_document.filePath());
    m_week.setShownWeekday(WeekContext::kNoWeekday);
    m_week.setWeeklyMode(false);
}

// Opens a schedule or a week schedule file by its kind. The start-up file is not added to
// the recent list again and a file of another kind is skipped there without a message.
void DayFileCommands::openFileOfAnyKind(const QString& path, bool atStartup) {
    switch (fileKind(path)) {
    case FileKind::Schedule:
        if (readDayFile(path, !atStartup))
            afterDayOpenedByCommand();
        break;
    case FileKind::WeekSchedule:
        if (readWeekFile(path, true))
            m_week.setWeeklyMode(true);
        break;
    case FileKind::Other:
        if (atStartup)
            break;
        // An iCalendar file is another program's calendar: offered for import.
        if (m_importer != nullptr &&
            QFileInfo(path).suffix().compare(QLatin1String("ics"), Qt::CaseInsensitive) == 0)
            showImportedDay(path);
        else
            showFileError(unknownKindMessage(path), path);
        break;
    }
}

void DayFileCommands::openFromDialog() {
    if (!mayReplaceDay(message(kMsgOpen)))
        return;
    const QString path = m_fileDialogs.openFileName(
        message(kMsgOpen), dialogStartPath({m_document.filePath(), m_week.weekFilePath()}),
        openFilter(), 0);
    if (!path.isEmpty())
        openFileOfAnyKind(path, false);
}

void DayFileCommands::openFile(const QString& path) {
    if (path.isEmpty() || !mayReplaceDay(message(kMsgOpen)))
        return;
    openFileOfAnyKind(path, false);
}

void DayFileCommands::openStartupFile(const QString& path) {
    if (path.isEmpty() || !QFileInfo::exists(path) || !mayReplaceDay(message(kMsgOpen)))
        return;
    openFileOfAnyKind(path, true);
}

void DayFileCommands::importFromCalendar() {
    if (m_importer == nullptr || !mayReplaceDay(tr("Import from Calendar")))
        return;
    showImportedDay(QString());
}

void DayFileCommands::showImportedDay(const QString& icsFile) {
    DayPlan plan;
    QString title;
    if (!m_importer->importDay(icsFile, plan, title))
        return;
    m_watcher.forget(m_document.filePath());
    m_document.replaceWithUnsaved(plan, title);
    m_week.setShownWeekday(WeekContext::kNoWeekday);
    // As tdmk import: the day is taken as it came, and what the check finds is told.
    const PlanCheckResult result = checkPlan(plan);
    if (!isConsistent(result))
        m_prompter.inform(tr("Import from Calendar"),
                          tr("The imported day does not pass the check:") + u'\n' +
                              planCheckReport(plan, result, true).chopped(1),
                          PromptIcon::Warning);
}

QString DayFileCommands::fileInUse() const {
    return m_week.isWeeklyMode() ? m_week.weekFilePath() : m_document.filePath();
}

void DayFileCommands::newDay() {
    if (!mayReplaceDay(message(kMsgNewTitle), SchedulingAfter::GoesOn))
        return;
    m_watcher.forget(m_document.filePath());
    DayPlan blank;
    blank.append(freeFrame());
    if (m_session.workPlan() != nullptr) {
        // Scheduling goes on, on a blank working copy; the day behind it waits for a commit.
        m_document.setTitle(QString());
        m_document.setFilePath(QString());
        m_session.replaceWorkPlan(blank);
        // A blank day has nothing to save.
        m_document.markSaved();
    } else {
        m_document.replace(blank, QString(), QString());
    }
    m_week.setShownWeekday(WeekContext::kNoWeekday);
}

DayFileCommands::SaveResult DayFileCommands::save() {
    const QString path = m_document.filePath();
    if (path.isEmpty())
        return saveAs();
    if (!QFileInfo::exists(path)) {
        showFileError(kMsgFileMissing, path);
        return SaveResult::Failed;
    }
    if (FileHandler::isReadOnly(path)) {
        showFileError(kMsgReadOnly, path);
        return SaveResult::Failed;
    }
    if (m_watcher.changedOnDisk(path)) {
        // Another program's version would survive only as the backup, until the next save.
        switch (m_prompter.ask(message(kMsgOverwrite), message(kMsgChangedOnDiskOverwrite),
                               PromptButtons::YesNoCancel, PromptIcon::Warning)) {
        case PromptAnswer::Cancel:
            return SaveResult::Cancelled;
        case PromptAnswer::No:
            return saveAs();
        default:
            break;
        }
    }
    if (!mayDropItemsOfFile(path))
        return SaveResult::Cancelled;
    if (m_session.isActive() && !commitForSave())
        return SaveResult::Failed;
    ScheduleFile file(&m_prompter);
    file.setSaveFlags(FileHandler::KeepBackup);
    file.setTitle(m_document.title());
    file.setPath(path);
    // Only a write that succeeded clears the mark: a failed one keeps the edits asked for
    // on closing.
    if (file.write(m_document.plan()) != kMsgNoError)
        return SaveResult::Failed;
    m_watcher.watch(path);
    m_longerFilePath.clear();
    m_longerFileCount = 0;
    m_document.markSaved();
    return SaveResult::Saved;
}

bool DayFileCommands::mayDropItemsOfFile(const QString& path) {
    if (m_longerFileCount == 0 || path != m_longerFilePath)
        return true;
    const int kept = m_document.plan().capacity();
    return m_prompter.ask(message(kMsgOverwrite),
                          tr("%1\n\nThe file holds %2 items and the day keeps %3: saving drops "
                             "the other %4 from the file (the previous file stays as its "
                             "backup).\nSave all the same?")
                              .arg(path)
                              .arg(m_longerFileCount)
                              .arg(kept)
                              .arg(m_longerFileCount - kept),
                          PromptButtons::OkCancel, PromptIcon::Warning) == PromptAnswer::Ok;
}

DayFileCommands::SaveResult DayFileCommands::saveAs() {
    const QString chosen = m_fileDialogs.saveFileName(
        message(kMsgSaveAs), dialogStartPath({m_document.filePath()}), saveFilter(), 0);
    if (chosen.isEmpty())
        return SaveResult::Cancelled;
    return saveAs(chosen);
}

DayFileCommands::SaveResult DayFileCommands::saveAs(const QString& chosenPath) {
    QString path = chosenPath;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".dts");
    // Like Save: a working copy that is not committed is neither written nor saved.
    if (m_session.isActive() && !commitForSave())
        return SaveResult::Failed;
    ScheduleFile file(&m_prompter);
    file.setSaveFlags(ScheduleFile::DefaultSaveFlags);
    file.setTitle(m_document.title());
    file.setPath(path);
    // A cancelled replace question or a failed write leaves the file in use and the
    // changed mark as they were.
    if (file.write(m_document.plan()) != kMsgNoError)
        return SaveResult::Failed;
    watchDayFile(m_document.filePath(), path);
    m_document.setFilePath(path);
    // The day now lives in this file: it is the one to reopen at the next start.
    emit fileUsed(path);
    m_document.markSaved();
    if (!m_week.isWeeklyMode())
        m_week.setDayFilePath(path);
    return SaveResult::Saved;
}

bool DayFileCommands::openWeekFile(const QString& path, bool addToRecent) {
    return mayReplaceDay(message(kMsgOpen)) && readWeekFile(path, addToRecent);
}

bool DayFileCommands::readWeekFile(const QString& path, bool addToRecent) {
    if (!QFileInfo::exists(path)) {
        showFileError(kMsgFileMissing, path);
        return false;
    }
    const QString previousPath = m_week.weekFilePath();
    if (const int error = m_week.open(path, &m_prompter); error != 0) {
        showFileError(error, path);
        return false;
    }
    if (previousPath != path)
        m_watcher.forget(previousPath);
    m_watcher.watch(path);
    if (addToRecent)
        emit fileUsed(path);
    // A week without today's file keeps the day shown, on today's place; a today that
    // cannot be opened leaves the day shown too, which is none of the week's.
    const int today = weekday::indexOf(m_clock.now().date());
    if (!weekNamesDayFile(today))
        m_week.setShownWeekday(today);
    else if (!showWeekday(today))
        m_week.setShownWeekday(WeekContext::kNoWeekday);
    return true;
}

bool DayFileCommands::weekNamesDayFile(int weekday) const {
    return weekday >= 0 && weekday < WeekSchedule::DayCount &&
           !m_week.schedule().dayFile(weekday).isEmpty();
}

bool DayFileCommands::openWeekday(int weekday) {
    return weekNamesDayFile(weekday) && mayReplaceDay(message(kMsgOpen)) && showWeekday(weekday);
}

bool DayFileCommands::showWeekday(int weekday) {
    if (!weekNamesDayFile(weekday))
        return false;
    const QString path = m_week.schedule().dayFile(weekday);
    const bool opened = readDayFile(path, false);
    // A day without an item is opened but cannot be chosen in the week.
    if (opened)
        m_week.setShownWeekday(isUsableDayFile(path) ? weekday : WeekContext::kNoWeekday);
    else
        emit weekdayUnavailable(weekday);
    return opened;
}

void DayFileCommands::toggleWeeklyDisplay() {
    if (!m_week.isWeeklyMode()) {
        if (m_week.weekFilePath().isEmpty()) {
            m_prompter.ask(message(kMsgErrorTitle), message(kMsgWeekFileNotOpen), PromptButtons::Ok,
                           PromptIcon::Error);
            return;
        }
        // Reading the week file again opens today's day from it.
        if (mayReplaceDay(message(kMsgOpen)) && readWeekFile(m_week.weekFilePath(), false))
            m_week.setWeeklyMode(true);
        return;
    }
    if (m_week.dayFilePath().isEmpty() ||
        (mayReplaceDay(message(kMsgOpen)) && readDayFile(m_week.dayFilePath(), false)))
        m_week.setWeeklyMode(false);
}
