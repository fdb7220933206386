// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_file_watcher.h"
#include "prompter.h"

#include <QObject>
#include <QString>

class Clock;
class DayDocument;
class DayImporter;
class FileDialogs;
class SchedulingSession;
class WeekContext;

// Every command that opens, replaces or writes the day: New, Open, Save, Save As, a recent
// or dropped file, a file from a later start, a week, its weekdays and the weekly display.
// Each asks first through one question (mayReplaceDay), here and nowhere else. The day and
// week files are watched: a change by another program offers to read an unedited day again,
// and a save over a changed file asks first.
class DayFileCommands : public QObject {
    Q_OBJECT
public:
    enum class SaveResult { Saved, Cancelled, Failed };
    // What a file is, told by its magic.
    enum class FileKind { Schedule, WeekSchedule, Other };

    DayFileCommands(DayDocument& document, WeekContext& week, SchedulingSession& session,
                    Prompter& prompter, FileDialogs& fileDialogs, const Clock& clock,
                    QObject* parent = nullptr);

    // Yes: saved or nothing to save; No: go on without saving; Cancel: stop. The question
    // carries the title of the command that asks (quitting when none is given).
    PromptAnswer askSaveChanges(const QString& title = QString());

    // Saved when the day is now safely on disk; Cancelled when Save As was (or the question
    // about a file changed by another program was cancelled); Failed when the
    // file is gone or read-only, the write failed or the user chose to fix the plan first.
    // Callers that would drop the day stop unless it is Saved.
    SaveResult save();
    SaveResult saveAs();
    // Writes the day under chosenPath (".dts" added when it has no extension).
    SaveResult saveAs(const QString& chosenPath);

    // New: the blank day (the working copy's, while scheduling), after asking.
    void newDay();
    // Open from the dialog, a recent entry, a dropped file or a later start's file.
    void openFromDialog();
    void openFile(const QString& path);
    // The file used last, at start-up: not listed again, and skipped without a word when it
    // is of no known kind.
    void openStartupFile(const QString& path);
    // What the next start should reopen: the week file while the week is shown, else the
    // day's file (empty for a day never saved).
    QString fileInUse() const;

    // Import from Calendar: after asking, the importer's day is shown as a new, unsaved day.
    // An .ics file opened or dropped goes to the importer too. Without an importer set
    // the command does nothing.
    void setDayImporter(DayImporter* importer) { m_importer = importer; }
    void importFromCalendar();

    // Reads a day file into the document, after asking; true when it was read.
    bool openDayFile(const QString& path, bool addToRecent);
    // Opens a week file and today's day from it, after asking; true when the week file was
    // read.
    bool openWeekFile(const QString& path, bool addToRecent);
    // Opens the day file the week names for weekday (0 Sunday .. 6 Saturday), after asking.
    bool openWeekday(int weekday);
    // The View menu's weekly display: back to the week's day, or to the day file, after
    // asking.
    void toggleWeeklyDisplay();
    // Shows a file error: the path, a blank line and the message; nothing for code 0.
    void showFileError(int code, const QString& path = QString()) const;

    static FileKind fileKind(const QString& path);

signals:
    // A file to list first among the recent files.
    void fileUsed(const QString& path);
    // A weekday's file could not be opened: its button goes out.
    void weekdayUnavailable(int weekday);

private:
    // What scheduling does when the day is replaced: it ends, or it goes on with the new day
    // as its working copy (New).
    enum class SchedulingAfter { Ends, GoesOn };
    // The one question before the shown day is replaced. While scheduling with edits: save
    // them, drop them, or stay; otherwise whether to save the changes. True when the day may
    // go; scheduling is off then unless it goes on.
    bool mayReplaceDay(const QString& commandTitle,
                       SchedulingAfter scheduling = SchedulingAfter::Ends);
    // The reads behind the commands, asking nothing.
    bool readDayFile(const QString& path, bool addToRecent);
    bool readWeekFile(const QString& path, bool addToRecent);
    bool showWeekday(int weekday);
    bool weekNamesDayFile(int weekday) const;
    void openFileOfAnyKind(const QString& path, bool atStartup);
    void afterDayOpenedByCommand();
    // The importer's day (from `icsFile` when given), asking nothing first; a day that does
    // not pass the plan check is shown still, and what the check found is told.
    void showImportedDay(const QString& icsFile);
    // Commits the working copy for a save; false when the day stays uncommitted. When the
    // user chose to drop the edits, they are dropped and the mode ends.
    bool commitForSave();
    // The working copy's edits are dropped and the mode ends.
    void dropEdits();
    // The day's file is now path (empty: none): the watch moves to it.
    void watchDayFile(const QString& previousPath, const QString& path);
    // Answers a change by another program to the day or the week file.
    void onFileChangedOnDisk(const QString& path);
    // True when the day may be saved over `path`: asked first when that file holds more
    // items than the day shown, which the save would drop.
    bool mayDropItemsOfFile(const QString& path);

    DayDocument& m_document;
    WeekContext& m_week;
    SchedulingSession& m_session;
    Prompter& m_prompter;
    FileDialogs& m_fileDialogs;
    const Clock& m_clock;
    DayFileWatcher m_watcher;
    DayImporter* m_importer = nullptr;
    // The day's file when it holds more items than a day (the first 50 are shown), and how
    // many it holds.
    QString m_longerFilePath;
    int m_longerFileCount = 0;
};
