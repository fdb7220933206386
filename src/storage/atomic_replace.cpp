// SPDX-License-Identifier: GPL-3.0-or-later
#include "atomic_replace.h"

#include "file_system_calls.h"
#include "message_catalogue.h"
#include "regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Replaces a file by way of a second file in the same folder, so that its name leads to either the
// old content or the new. A caller runs writeTemporary(), then keepBackup() if it wants a backup,
// then commit(). The steps share target_ and temporary_, and a non-empty temporary_ names a file
// this object still has to delete. Bytes pass from the caller's writer through DescriptorDevice to
// the descriptor, which writeDescriptor() syncs and closes. System errors come back as a
// SaveFailure; an empty optional means success.
const QString temporaryMark = QStringLiteral(".tdmk-");
// removeStaleTemporaries() recognises leftovers by this length, so it must stay the length
// randomLettersText() produces.
constexpr int randomLetters = 6;

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

SaveFailure failureOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return {kMsgDiskFull, error};
    case EACCES:
    case EPERM:
    case EROFS:
        return {kMsgFolderNotWritable, error};
    default:
        return {kMsgWriteFailed, error};
    }
}

// Writes through the save's system calls; remembers the error number of a failed write.
class DescriptorDevice : public QIODevice {
public:
    // Unbuffered, so a failed write sets error_ before the writer returns. The descriptor is
    // borrowed: writeDescriptor() closes it.
    DescriptorDevice(FileSystemCalls& calls, int fd) : calls_(calls), fd_(fd) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    int error() const { return error_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        qint64 done = 0;
        // The system may take fewer bytes than asked: if 4 of 10 are written, the next call starts
        // at data + 4 with 6 left. An interrupted call is repeated.
        while (done < size) {
            const ssize_t n = calls_.write(fd_, data + done, size_t(size - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A return of 0 sets no errno, so it is reported as a full disk.
                error_ = n < 0 ? errno : ENOSPC;
                setErrorString(QString::fromLocal8Bit(strerror(error_)));
                return -1;
            }
            done += n;
        }
        return done;
    }

private:
    FileSystemCalls& calls_;
    int fd_;
    int error_ = 0;
};

// "/a/plan.dat" gives "/a/.plan.dat.tdmk-". Staying in the same folder matters because rename
// cannot cross file systems.
QString hiddenPrefixOf(const QString& path) {
    const QFileInfo info(path);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + temporaryMark);
}

QString randomLettersText() {
    // The array ends with a zero byte, hence the - 1 below: bounded(62) picks an index from 0 to
    // 61.
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString text;
    for (int i = 0; i < randomLetters; ++i)
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return text;
}

} // namespace

AtomicReplace::AtomicReplace(FileSystemCalls& calls, QString target)
    : calls_(calls), target_(std::move(target)) {}

// After a successful commit() temporary_ is empty and nothing is deleted.
AtomicReplace::~AtomicReplace() {
    removeTemporary();
}

void AtomicReplace::removeTemporary() {
    if (!temporary_.isEmpty())
        ::unlink(encoded(temporary_).constData());
    temporary_.clear();
}

// O_EXCL refuses a name that exists, so no other file is ever opened; only that case is tried
// again with new letters. On failure `created` is left alone and errno tells the caller why.
int AtomicReplace::createTemporary(const QString& forName, QString& created) const {
    const QString prefix = hiddenPrefixOf(forName);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = prefix + randomLettersText();
        const int fd = ::open(encoded(name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            created = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// Takes over `fd` and closes it on every path, so callers must not use it afterwards.
std::optional<SaveFailure> AtomicReplace::writeDescriptor(int fd, const QByteArray& image,
                                                          const ImageWriter& writer) {
    DescriptorDevice device(calls_, fd);
    if (!writer(device, image)) {
        calls_.close(fd);
        // A writer can fail without any failed system write; that is reported as EIO.
        return failureOf(device.error() != 0 ? device.error() : EIO);
    }
    // A write the system only buffered can still fail here: the data must be on the disk
    // before the old file is given up.
    if (calls_.fsync(fd) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        calls_.close(fd);
        return failureOf(error);
    }
    // Some file systems report a failed write only here, so the result counts.
    if (calls_.close(fd) != 0)
        return failureOf(errno);
    return std::nullopt;
}

namespace {

// Gives the new file `group` and answers the permissions it may have: without that group
// (the user is not a member of it), the group's bits would open the file to the user's own
// group, so they are dropped.
mode_t keptMode(int fd, gid_t group, mode_t mode) {
    // A `group` of -1 leaves both group and mode alone. If the change is refused, 0664 becomes
    // 0604. The group is set before the caller's fchmod because changing it can clear set-ID bits.
    if (group == gid_t(-1) || ::fchown(fd, uid_t(-1), group) == 0)
        return mode;
    return mode & ~mode_t(S_IRWXG);
}

} // namespace

std::optional<SaveFailure> AtomicReplace::writeTemporary(const QByteArray& image, mode_t mode,
                                                         gid_t group, const ImageWriter& writer) {
    // A second call on the same object drops the file of the first.
    removeTemporary();
    const int fd = createTemporary(target_, temporary_);
    if (fd < 0)
        return failureOf(errno);
    // Created private; then given the permissions of the file it replaces.
    ::fchmod(fd, keptMode(fd, group, mode));
    if (auto failure = writeDescriptor(fd, image, writer)) {
        removeTemporary();
        return failure;
    }
    return std::nullopt;
}

// May leave a partly written `copy` behind when it fails; keepBackup() deletes it.
std::optional<SaveFailure> AtomicReplace::copyInto(const QString& source, const QString& copy) {
    const RegularFileReader reader(source);
    struct stat info {};
    if (!reader.isOpen() || ::stat(encoded(source).constData(), &info) != 0)
        return SaveFailure{reader.problem() ? reader.problem() : int(kMsgCannotCopy), 0};
    // Fewer bytes than the size seen at opening means an incomplete copy, which must not become
    // the backup.
    const QByteArray bytes = reader.read(0, reader.size());
    if (bytes.size() != reader.size())
        return SaveFailure{kMsgCannotCopy, EIO};
    const int fd = ::open(encoded(copy).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return failureOf(errno);
    ::fchmod(fd, keptMode(fd, info.st_gid, info.st_mode & 07777));
    return writeDescriptor(fd, bytes, [](QIODevice& out, const QByteArray& image) {
        return out.write(image) == image.size();
    });
}

// link cannot replace an existing name, so the content first gets a hidden pending name, and the
// rename then replaces an older backup in one step.
std::optional<SaveFailure> AtomicReplace::keepBackup(const QString& backupPath) {
    const QByteArray source = encoded(target_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString pending = hiddenPrefixOf(backupPath) + randomLettersText();
        const QByteArray pendingName = encoded(pending);
        std::optional<SaveFailure> failure;
        if (calls_.link(source.constData(), pendingName.constData()) != 0) {
            const int error = errno;
            // Only the random name was taken; try another.
            if (error == EEXIST)
                continue;
            // File systems without hard links get a copy.
            if (error != EPERM && error != EOPNOTSUPP && error != EXDEV && error != EMLINK)
                return failureOf(error);
            failure = copyInto(target_, pending);
        }
        // From here a link and a copy are treated alike.
        if (!failure &&
            calls_.rename(pendingName.constData(), encoded(backupPath).constData()) != 0)
            failure = failureOf(errno);
        if (failure)
            ::unlink(pendingName.constData());
        return failure;
    }
    return failureOf(EEXIST);
}

std::optional<SaveFailure> AtomicReplace::commit() {
    if (calls_.rename(encoded(temporary_).constData(), encoded(target_).constData()) != 0) {
        const SaveFailure failure = failureOf(errno);
        removeTemporary();
        return failure;
    }
    // The temporary name is gone now; clearing it keeps the destructor from unlinking it.
    temporary_.clear();
    // The rename itself must reach the disk, or a crash could bring the old name back.
    const QByteArray folder = encoded(QFileInfo(target_).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failureOf(errno);
    // EINVAL means this file system cannot sync a folder, which is not counted as a failed save.
    if (calls_.fsync(fd) != 0 && errno != EINVAL) {
        const int error = errno;
        calls_.close(fd);
        return failureOf(error);
    }
    calls_.close(fd);
    return std::nullopt;
}

// The pattern also matches the temporary file of a save in progress, so this belongs before
// writeTemporary().
void AtomicReplace::removeStaleTemporaries(const QString& target) {
    const QFileInfo info(target);
    const QDir folder = info.dir();
    const QString prefix = QLatin1Char('.') + info.fileName() + temporaryMark;
    for (const QString& entry :
         folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        // For "plan.dat" the prefix has 15 characters, so only names of 21 are considered.
        if (entry.size() != prefix.size() + randomLetters)
            continue;
        const QByteArray path = encoded(folder.filePath(entry));
        struct stat stale {};
        // lstat looks at the entry itself, so a symbolic link is left in place, as are files of
        // other users.
        if (::lstat(path.constData(), &stale) == 0 && S_ISREG(stale.st_mode) &&
            stale.st_uid == ::geteuid())
            ::unlink(path.constData());
    }
}

// The umask call can only read the mask by changing it, which would affect other threads, so the
// value comes from /proc. "Umask: 0077" gives 0600; without that line the mask 022 gives 0644.
mode_t AtomicReplace::newFileMode() {
    QFile status(QStringLiteral("/proc/self/status"));
    mode_t mask = 022;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Umask:"))
                mask = mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
    }
    return 0666 & ~mask;
}
