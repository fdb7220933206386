// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_handler.h"

#include "atomic_replace.h"
#include "file_name_part.h"
#include "file_system_calls.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A link is followed to the file it names, so the link itself stays.
QString resolvedTarget(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            return target;
    }
    return info.absoluteFilePath();
}

} // namespace

FileHandler::FileHandler(Prompter* prompter) : prompter_(prompter) {}

FileHandler::~FileHandler() = default;

// The reader opened for this call is closed again when it returns, so two calls on one path may
// see different files.
QByteArray FileHandler::readFile(const QString& path, qint64 offset, qint64 maximum) const {
    return RegularFileReader(path).read(offset, maximum);
}

qint64 FileHandler::fileSize(const QString& path, bool report) const {
    const RegularFileReader file(path);
    if (!file.isOpen() && report)
        showError(kMsgErrorTitle, kMsgCannotOpen);
    return file.size();
}

int FileHandler::readProblemOf(const QString& path) {
    return RegularFileReader(path).problem();
}

// Stores path, message and errno value before the box is shown, because lastWriteFailureText
// builds the text from those fields. Always answers Failed, so writeFile can leave with `return
// fail(...)`.
FileHandler::WriteResult FileHandler::fail(const QString& path, int message, int error) {
    failedPath_ = path;
    failedMessage_ = message;
    failedError_ = error;
    if (prompter_)
        prompter_->inform(::message(kMsgSystemErrorTitle), lastWriteFailureText(),
                          PromptIcon::Error);
    return WriteResult::Failed;
}

QString FileHandler::lastWriteFailureText() const {
    if (failedMessage_ == kMsgNoError)
        return QString();
    QString text = fileErrorText(failedMessage_, failedPath_);
    // Only the general write failure gets the system's reason in brackets. An error number of 0
    // means there is none to give.
    if (failedMessage_ == kMsgWriteFailed && failedError_ != 0)
        text += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(failedError_)));
    return text;
}

FileHandler::WriteResult FileHandler::writeFile(const QString& path, const QByteArray& image,
                                                quint16 flags) {
    // Cleared before any check, so a Done or Cancelled write leaves no text from an earlier
    // failure.
    failedMessage_ = kMsgNoError;
    if (path.isEmpty())
        return fail(path, kMsgCannotCreate);
    // The checks and the save work on the resolved target, while failures name `path` as the
    // caller gave it.
    const QString target = resolvedTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    // Only ENOENT means that a new file may be created. After another error, such as a folder that
    // may not be searched, it is unknown whether a file is there, so the save stops.
    if (!exists && errno != ENOENT)
        return fail(path, errno == EACCES ? kMsgNoPermission : kMsgCannotCreate, errno);
    if (exists) {
        // A folder, a pipe or a device is never replaced by a regular file.
        if (!S_ISREG(existing.st_mode))
            return fail(path, kMsgNotRegularFile);
        if ((flags & AskBeforeReplace) && prompter_) {
            const QString text = FileNamePart().fileNameOf(path) + message(kMsgReplaceQuestion);
            if (prompter_->ask(QString(), text, PromptButtons::OkCancel, PromptIcon::Warning) !=
                PromptAnswer::Ok)
                return WriteResult::Cancelled;
        }
        // A rename needs write permission on the folder, not on the file it replaces, so without
        // this check a read-only file would be overwritten.
        if (isReadOnly(target))
            return fail(path, kMsgReadOnly);
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    struct stat folderInfo {};
    if (::stat(folder.constData(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode))
        return fail(path, kMsgCannotCreate);
    // Making the temporary file and renaming it change the folder itself, which needs both write
    // and search permission there.
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return fail(path, kMsgFolderNotWritable, errno);

    const QString backup = backupPathFor(target);
    // A file whose backup name equals its own gets no backup: for plan.BAK the default backup path
    // is plan.BAK again.
    const bool backupWanted = exists && (flags & KeepBackup) &&
                              QFileInfo(backup).fileName() != QFileInfo(target).fileName();
    AtomicReplace::removeStaleTemporaries(target);
    if (backupWanted)
        AtomicReplace::removeStaleTemporaries(backup);

    AtomicReplace save(calls_ ? *calls_ : FileSystemCalls::system(), target);
    // The replacement is a new file, so the old one's mode and group are handed over. The mask
    // drops the file type bits: 0100644 becomes 0644. A group of gid_t(-1) means there is none to
    // carry over.
    const mode_t mode = exists ? mode_t(existing.st_mode & 07777) : AtomicReplace::newFileMode();
    const gid_t group = exists ? existing.st_gid : gid_t(-1);
    auto failure =
        save.writeTemporary(image, mode, group, [this](QIODevice& out, const QByteArray& bytes) {
            // Goes through the virtual writeImage, so an override in a derived class takes part in
            // the save.
            return writeImage(out, bytes);
        });
    // Each step runs only when the one before it succeeded. A failed backup therefore also stops
    // the commit, and the old content is not replaced without the backup that was asked for.
    if (!failure && backupWanted)
        failure = save.keepBackup(backup);
    if (!failure)
        failure = save.commit();
    if (failure)
        return fail(path, failure->message, failure->error);
    return WriteResult::Done;
}

int FileHandler::saveImage(const QString& path, const QByteArray& image, quint16 flags) {
    // An empty path is turned away before writeFile, so no error box appears for it.
    const WriteResult result = path.isEmpty() ? WriteResult::Failed : writeFile(path, image, flags);
    lastError_ = result == WriteResult::Done        ? kMsgNoError
                 : result == WriteResult::Cancelled ? kMsgCanceled
                                                    : kMsgFileHandling;
    return lastError_;
}

bool FileHandler::isReadOnly(const QString& path) {
    const QFileInfo info(path);
    // The owner's write bit is tested on its own because isWritable asks about the current user:
    // for root a file of mode 0444 still counts as writable.
    return info.exists() && (!(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable());
}

QString FileHandler::backupPathOf(const QString& path, const QString& extension) {
    const QFileInfo info(path);
    // Only the last extension is replaced: a.b.txt becomes a.b.BAK, and a name without a dot just
    // gains .BAK.
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') +
                               (extension.isEmpty() ? QStringLiteral("BAK") : extension));
}

void FileHandler::showError(int title, int text) const {
    if (prompter_)
        prompter_->inform(message(title), message(text), PromptIcon::Error);
}

bool FileHandler::writeImage(QIODevice& out, const QByteArray& image) {
    // A short write counts as a failure, and so does the -1 that QIODevice answers on error.
    return out.write(image) == image.size();
}
