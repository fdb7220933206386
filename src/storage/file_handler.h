#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class Prompter;
class QIODevice;

// The file-access base of the schedule, week schedule and environment files. A file is
// always written as one byte image through a temporary file that is renamed over the
// real name, after the backup rule ran, so a failure never leaves a half-written file
// and never loses the previous content. Failures are shown through the Prompter (none
// is shown when it is null) and kept as message numbers in lastError.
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

    int language() const { return language_; }
    // Values of 3 or more are kept as 0.
    void setLanguage(int language);
    Prompter* prompter() const { return prompter_; }
    void setPrompter(Prompter* prompter) { prompter_ = prompter; }
    // Message number of the last failure of the derived file's read or write; 0 none.
    int lastError() const { return lastError_; }

    // Up to `maximum` bytes at `offset`; empty when the file cannot be opened, is empty or
    // the offset is at or past its end.
    QByteArray readFile(const QString& path, qint64 offset, qint64 maximum) const;
    // Size in bytes, 0 when the file cannot be opened (with `report`: error box, message 10).
    qint64 fileSize(const QString& path, bool report) const;
    // Replaces or creates the file with `image`: Done, Cancelled (the replace
    // question was cancelled) or Failed (shown: message 11 when the file cannot be
    // created, 9 when writing it failed). A read-only file is never replaced. With
    // KeepBackup the previous content is first kept as name.BAK in the same folder (an
    // older backup of that name is replaced); when the backup cannot be made nothing is
    // written. With a null Prompter no question is asked: the caller has decided.
    WriteResult writeFile(const QString& path, const QByteArray& image, quint16 flags);
    // The file's attributes forbid writing it (owner write permission missing or the user
    // may not write it); false when it does not exist.
    static bool isReadOnly(const QString& path);
    // The same folder and name with the extension replaced by ".BAK".
    static QString backupPathOf(const QString& path);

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
    bool keepBackup(const QString& path);

    Prompter* prompter_ = nullptr;
    int language_ = 0;
    int lastError_ = 0;
};
