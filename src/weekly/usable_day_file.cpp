#include "usable_day_file.h"

#include "schedule_file.h"

#include <QFileInfo>

bool isUsableDayFile(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    ScheduleFile file;
    return file.frameCountOf(path) >= 1;
}
