// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class FileSystemCalls;
class Prompter;
class QIODevice;

// The file-access base of the schedule, week schedule and environment files. Only regular
// files are read, never more than asked. A file is always written as one byte image
// through a hidden temporary file that is synced and then renamed over the real name
// (AtomicReplace), so a failure of any step, a full disk or a crash never leaves a
// half-written file and never loses the previous content or backup. Failures are shown
// through the Prompter with the path (none is shown when it is null) and kept as message
// numbers in lastError.
class FileHandler {
public:
    // writeFile flags.
    static constexpr quint16 KeepBackup = 1;       // keep a replaced file as name.BAK
    static constexpr quint16 AskBeforeReplace = 2; // ask before replacing an existing file

    enum class WriteResult { Done, Cancelled, Failed };

    explicit FileHandler(Prompter* prompter = nullptr);
    virtual ~FileHandler();
    FileHandler(const FileHandler&) = delete;
    FileHandler& operator=(const FileHandler&) = delete;

    Prompter* prompter() const { return prompter_; }
    void setPrompter(Prompter* prompter) { prompter_ = prompter; }
    // Message number of the last failure of the derived file's read or write; 0 none.
    int lastError() const { return lastError_; }

    // Up to `maximum` bytes at `offset`; empty when the file is not a readable regular
    // file, is empty or the offset is at or past its end.
    QByteArray readFile(const QString& path, qint64 offset, qint64 maximum) const;
    // Size in bytes, 0 when the file cannot be opened (with `report`: error box, message 10).
    qint64 fileSize(const QString& path, bool report) const;
    // Why `path` cannot be read, as a catalogue message: 0 it can, 16 missing, 34 no
    // permission, 35 not a regular file (a folder, a pipe, a device), 10 otherwise.
    static int readProblemOf(const QString& path);
    // Replaces or creates the file with `image`: Done, Cancelled (the replace question was
    // cancelled) or Failed (shown with the path: 35 the target is not a regular file, 18 it
    // is read-only, 11 it cannot be created, 36 the folder is not writable, 37 the disk is
    // full, 38 another write, sync or rename error). A symbolic link is followed: the file
    // it names is replaced. With KeepBackup the previous content is kept under
    // backupPathFor(path) (an older backup of that name is replaced), made only once the
    // new content is safely written. A failure leaves the file and its backup as they were
    // and no temporary file behind. With a null Prompter no question is asked.
    WriteResult writeFile(const QString& path, const QByteArray& image, quint16 flags);
    // The text shown for the last failed writeFile (path, message, system reason); empty
    // after a success.
    QString lastWriteFailureText() const;
    // The file's attributes forbid writing it (owner write permission missing or the user
    // may not write it); false when it does not exist.
    static bool isReadOnly(const QString& path);
    // The same folder and name with the extension replaced by `extension` (".BAK").
    static QString backupPathOf(const QString& path, const QString& extension = QString());
    // Where this kind of file keeps its backup: name.BAK (week files override it).
    virtual QString backupPathFor(const QString& path) const { return backupPathOf(path); }
    // The system calls the writes go through; tests replace them to inject failures.
    void setFileSystemCalls(FileSystemCalls* calls) { calls_ = calls; }

protected:
    void setLastError(int number) { lastError_ = number; }
    // writeFile, then lastError() = 0 written, 8 cancelled, 9 failed (also for an empty
    // path, where nothing is written); answers lastError().
    int saveImage(const QString& path, const QByteArray& image, quint16 flags);
    // Shows message `text` under title message `title` when there is a Prompter.
    void showError(int title, int text) const;
    // Writes the image into the opened temporary file. Tests override it to make a write
    // fail part-way.
    virtual bool writeImage(QIODevice& out, const QByteArray& image);

private:
    WriteResult fail(const QString& path, int message, int error = 0);

    Prompter* prompter_ = nullptr;
    FileSystemCalls* calls_ = nullptr;
    int lastError_ = 0;
    QString failedPath_;
    int failedMessage_ = 0;
    int failedError_ = 0;
};
