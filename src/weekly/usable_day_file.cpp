#include "usable_day_file.h"

#include "j_schedule_file.h"

#include <QFileInfo>

bool isUsableDayFile(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    JScheduleFile file;
    return file.frameCountOf(path) >= 1;
}
