// SPDX-License-Identifier: GPL-3.0-or-later
#include "week_schedule_file.h"

#include "byte_image.h"
#include "message_catalogue.h"

namespace {
// Converts a week schedule to and from the bytes of its file, and reads and writes that file at
// path_. Writing passes encode()'s image to saveImage(); reading tests the head and the size
// before decode() sees the whole file. The subtraction drops the literal's terminating zero, which
// leaves 16 bytes.
constexpr qsizetype magicSize = sizeof(WeekScheduleFile::Magic) - 1;
}

WeekScheduleFile::WeekScheduleFile(Prompter* prompter) : FileHandler(prompter) {}

WeekScheduleFile::~WeekScheduleFile() = default;

bool WeekScheduleFile::hasMagic(QByteArrayView image) {
    // The leading :: selects the free function, which this member's name would otherwise hide.
    return ::hasMagic(image, QByteArrayView(Magic, magicSize));
}

QString WeekScheduleFile::backupPathFor(const QString& path) const {
    return backupPathOf(path, QStringLiteral("BAKW"));
}

bool WeekScheduleFile::isWeekFile(const QString& path) const {
    return hasMagic(readFile(path, 0, HeaderSize));
}

QByteArray WeekScheduleFile::encode(const WeekSchedule& config) {
    ByteImageWriter out;
    out.raw(QByteArrayView(Magic, magicSize));
    // 48 zeros fill the header to 64 bytes, where the block starts.
    out.zeros(HeaderSize - magicSize);
    out.raw(WeekScheduleBlock(config).bytes());
    return out.bytes();
}

int WeekScheduleFile::decode(QByteArrayView image, WeekSchedule& config) {
    if (image.isEmpty())
        return kMsgDamagedFile;
    if (!hasMagic(image))
        return kMsgNotWeekFile;
    ByteImageReader in(image);
    quint32 length = 0;
    // The block must fill the rest of the file exactly: a week without paths has L = 16 + 7 * 2 =
    // 30 and a 94-byte file. The sum is 64-bit, so a huge L cannot wrap round.
    if (!in.seek(HeaderSize) || !in.u32(length) || length == 0 ||
        quint64(length) + HeaderSize != quint64(image.size()))
        return kMsgDamagedFile;
    return WeekScheduleBlock(image.sliced(HeaderSize)).toConfig(config) ? kMsgNoError
                                                                        : kMsgDamagedFile;
}

const WeekSchedule* WeekScheduleFile::read() {
    config_.reset();
    if (path_.isEmpty())
        return nullptr;
    const QByteArray head = readFile(path_, 0, HeaderSize);
    const int problem = readProblemOf(path_);
    int error = kMsgNoError;
    if (problem == kMsgNoPermission || problem == kMsgNotRegularFile)
        error = problem;
    // An empty file and an oversized one are both damaged, but the magic is checked between.
    else if (head.isEmpty())
        error = kMsgDamagedFile; // NOLINT(bugprone-branch-clone)
    else if (!hasMagic(head))
        error = kMsgNotWeekFile;
    else if (const qint64 size = fileSize(path_, true); size > MaxFileSize)
        error = kMsgDamagedFile;
    else {
        // Decoded into a fresh object, so config_ stays empty on failure.
        auto config = std::make_unique<WeekSchedule>();
        error = decode(readFile(path_, 0, size), *config);
        if (error == kMsgNoError)
            config_ = std::move(config);
    }
    setLastError(error);
    // The pointer is valid until the next read() or this object's end.
    return config_.get();
}

int WeekScheduleFile::write(const WeekSchedule& config) {
    return saveImage(path_, encode(config), writeFlags_);
}
