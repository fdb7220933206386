// SPDX-License-Identifier: GPL-3.0-or-later
#include "usable_day_file.h"

#include "day_plan.h"
#include "message_catalogue.h"
#include "schedule_file.h"

#include <QFileInfo>

// Judges day files at two depths: a quick yes or no from the header's item count, and a full read
// that yields a message code.
bool isUsableDayFile(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    ScheduleFile file;
    return file.frameCountOf(path) >= 1;
}

int dayFileProblem(const QString& path) {
    const int problem = FileHandler::readProblemOf(path);
    if (problem != kMsgNoError)
        return problem == kMsgCannotOpen ? int(kMsgDamagedFile) : problem;
    ScheduleFile file;
    file.setPath(path);
    const DayPlan* plan = file.read();
    // A failed read that left no error code must not return 0, which would mean the file can be
    // used.
    if (plan == nullptr)
        return file.lastError() == kMsgNoError ? int(kMsgDamagedFile) : file.lastError();
    // A day without an item cannot be opened from the week panel.
    return plan->count() == 0 ? int(kMsgDamagedFile) : int(kMsgNoError);
}
