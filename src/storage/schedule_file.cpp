// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_file.h"

#include "day_plan.h"
#include "message_catalogue.h"
#include "schedule_file_format.h"

ScheduleFile::ScheduleFile(Prompter* prompter) : FileHandler(prompter) {}

ScheduleFile::~ScheduleFile() = default;

const DayPlan* ScheduleFile::read() {
    // Dropped before anything can fail, so after a failed read plan() is null and heldFrameCount()
    // is 0. Pointers handed out by an earlier read() or plan() become invalid here.
    m_plan.reset();
    m_heldFrameCount = 0;
    // A file this user may not read, or a folder or pipe under the name, says so; a
    // missing or empty file reads as damaged.
    const int problem = readProblemOf(m_path);
    if (problem == kMsgNoPermission || problem == kMsgNotRegularFile) {
        setLastError(problem);
        return nullptr;
    }
    if (fileSize(m_path, false) == 0) {
        setLastError(kMsgDamagedFile);
        return nullptr;
    }
    // The limit is the furthest byte a readable entry can reach, so anything beyond it is not even
    // asked for.
    const QByteArray image = readFile(m_path, 0, schedule_file_format::maxFileExtent);
    auto plan = std::make_unique<DayPlan>();
    QString title;
    int held = 0;
    const int error = schedule_file_format::decode(image, *plan, title, &held);
    setLastError(error);
    if (error != kMsgNoError)
        return nullptr;
    // The members change only now that decode has succeeded, which is why a failed read leaves the
    // earlier title in place.
    m_heldFrameCount = held;
    m_title = title;
    m_plan = std::move(plan);
    return m_plan.get();
}

int ScheduleFile::write(const DayPlan& plan) {
    return saveImage(m_path, schedule_file_format::encode(plan, m_title), m_saveFlags);
}

int ScheduleFile::frameCountOf(const QString& path) {
    setLastError(kMsgNoError);
    // 64 + 160 = 224 bytes are all that decodeFrameCount looks at, so damage in the entries goes
    // unnoticed here.
    const QByteArray head =
        readFile(path, 0, schedule_file_format::headerSize + schedule_file_format::titleRecordSize);
    // Returning here keeps an unreadable file from being judged damaged, which decodeFrameCount
    // would answer for an empty image.
    if (head.isEmpty())
        return 0;
    int count = 0;
    const int error = schedule_file_format::decodeFrameCount(head, count);
    setLastError(error);
    return error == kMsgNoError ? count : 0;
}
