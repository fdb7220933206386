// SPDX-License-Identifier: GPL-3.0-or-later
#include "regular_file.h"

#include "message_catalogue.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Opens a path for reading only when it is a regular file. The constructor ends with either an
// open descriptor and the size at that moment, or a problem number; read relies on the first two,
// and the destructor closes the descriptor.
RegularFileReader::RegularFileReader(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    if (name.isEmpty() || ::stat(name.constData(), &before) != 0) {
        problem_ = name.isEmpty() ? int(kMsgFileMissing) : problemOfError(errno);
        return;
    }
    if (!S_ISREG(before.st_mode)) {
        problem_ = kMsgNotRegularFile;
        return;
    }
    // Non-blocking: a pipe swapped in after the check must not stop the program.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        problem_ = problemOfError(errno);
        return;
    }
    struct stat opened {};
    // Checks the descriptor itself, since the path may have come to name something else after the
    // stat.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        problem_ = kMsgNotRegularFile;
        return;
    }
    fd_ = fd;
    size_ = qint64(opened.st_size);
}

RegularFileReader::~RegularFileReader() {
    if (fd_ >= 0)
        ::close(fd_);
}

QByteArray RegularFileReader::read(qint64 offset, qint64 maximum) const {
    if (fd_ < 0 || offset < 0 || maximum <= 0 || offset >= size_)
        return {};
    // Sized by what is left: 100 bytes at offset 90 with a maximum of 50 give a buffer of 10.
    QByteArray bytes(qsizetype(qMin(size_ - offset, maximum)), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pread(fd_, bytes.data() + done, size_t(bytes.size() - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        // Bytes already read are dropped, so an error never passes for a shorter file.
        if (n < 0)
            return {};
        if (n == 0)
            break; // the file shrank since it was opened
        done += n;
    }
    // The buffer started uninitialized, so the part that was not filled must go.
    bytes.truncate(done);
    return bytes;
}

int RegularFileReader::problemOfError(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return kMsgFileMissing;
    case EACCES:
    case EPERM:
        return kMsgNoPermission;
    default:
        return kMsgCannotOpen;
    }
}
