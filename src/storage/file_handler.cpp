#include "file_handler.h"

#include "file_name_part.h"
#include "message_catalogue.h"
#include "prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

FileHandler::FileHandler(Prompter* prompter) : prompter_(prompter) {}

FileHandler::~FileHandler() = default;

void FileHandler::setLanguage(int language) {
    language_ = language >= 3 ? 0 : language;
}

QByteArray FileHandler::readFile(const QString& path, qint64 offset, qint64 maximum) const {
    QFile file(path);
    if (offset < 0 || maximum <= 0 || !file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    if (size <= offset || !file.seek(offset))
        return {};
    return file.read(qMin(size - offset, maximum));
}

qint64 FileHandler::fileSize(const QString& path, bool report) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (report)
            showError(kMsgErrorTitle, kMsgCannotOpen);
        return 0;
    }
    return file.size();
}

FileHandler::WriteResult FileHandler::writeFile(const QString& path, const QByteArray& image,
                                                quint16 flags) {
    const QFileInfo info(path);
    if (info.exists()) {
        if ((flags & AskBeforeReplace) && prompter_) {
            const QString text =
                FileNamePart().fileNameOf(path) + message(kMsgReplaceQuestion, language_);
            if (prompter_->ask(QString(), text, PromptButtons::OkCancel, PromptIcon::Warning) !=
                PromptAnswer::Ok)
                return WriteResult::Cancelled;
        }
        if (isReadOnly(path) || info.isDir()) {
            showError(kMsgSystemErrorTitle, kMsgCannotCreate);
            return WriteResult::Failed;
        }
        if ((flags & KeepBackup) && !keepBackup(path)) {
            showError(kMsgSystemErrorTitle, kMsgFileHandling);
            return WriteResult::Failed;
        }
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        showError(kMsgSystemErrorTitle, kMsgCannotCreate);
        return WriteResult::Failed;
    }
    if (!writeImage(file, image) || !file.commit()) {
        file.cancelWriting();
        showError(kMsgSystemErrorTitle, kMsgFileHandling);
        return WriteResult::Failed;
    }
    return WriteResult::Done;
}

int FileHandler::saveImage(const QString& path, const QByteArray& image, quint16 flags) {
    const WriteResult result = path.isEmpty() ? WriteResult::Failed : writeFile(path, image, flags);
    lastError_ = result == WriteResult::Done        ? kMsgNoError
                 : result == WriteResult::Cancelled ? kMsgCanceled
                                                    : kMsgFileHandling;
    return lastError_;
}

bool FileHandler::isReadOnly(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && (!(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable());
}

QString FileHandler::backupPathOf(const QString& path) {
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".BAK"));
}

void FileHandler::showError(int title, int text) const {
    if (prompter_)
        prompter_->inform(message(title, language_), message(text, language_), PromptIcon::Error);
}

bool FileHandler::writeImage(QIODevice& out, const QByteArray& image) {
    return out.write(image) == image.size();
}

// The previous content goes to name.BAK through its own temporary file, so until the new
// file is in place both the file and any older backup stay whole.
bool FileHandler::keepBackup(const QString& path) {
    const QString backup = backupPathOf(path);
    if (QFileInfo(backup).fileName() == QFileInfo(path).fileName())
        return true;
    QFile source(path);
    QSaveFile target(backup);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 chunk = 64 * 1024;
    while (!source.atEnd()) {
        const QByteArray part = source.read(chunk);
        if (part.isEmpty() || target.write(part) != part.size()) {
            target.cancelWriting();
            return false;
        }
    }
    return target.commit();
}
