// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Reading that never waits on a named pipe or a device and never reads more than asked:
// only regular files are opened (checked before opening, opened non-blocking, checked
// again on the open descriptor).
class RegularFileReader {
public:
    explicit RegularFileReader(const QString& path);
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader&) = delete;
    RegularFileReader& operator=(const RegularFileReader&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Why the file is not open, as a catalogue message: 0 open, 16 missing, 34 no
    // permission, 35 not a regular file, 10 any other failure.
    int problem() const { return problem_; }
    // The size when opened (0 when not open).
    qint64 size() const { return size_; }
    // Up to `maximum` bytes from `offset`; empty at or past the end, on a read error or
    // when not open. Never more than `maximum`, even when the file grew since opening.
    QByteArray read(qint64 offset, qint64 maximum) const;

    // The catalogue message for a system error number of an open or a stat.
    static int problemOfError(int error);

private:
    int fd_ = -1;
    int problem_ = 0;
    qint64 size_ = 0;
};
