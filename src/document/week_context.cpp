// SPDX-License-Identifier: GPL-3.0-or-later
#include "week_context.h"

#include "week_schedule_file.h"

#include <QDir>
#include <QFileInfo>

WeekContext::WeekContext(QObject* parent) : QObject(parent) {}

int WeekContext::open(const QString& path, Prompter* prompter) {
    WeekScheduleFile file(prompter);
    file.setPath(path);
    m_weekFilePath = path;
    const WeekSchedule* read = file.read();
    if (read == nullptr)
        return file.lastError();
    // The auto-open setting belongs to the settings, not to the week file.
    const bool autoOpen = m_schedule.autoOpen();
    m_schedule.copyFrom(*read);
    m_schedule.setAutoOpen(autoOpen);
    // A relative day path counts from the week file's folder (as tdmk reads it), not from
    // wherever the program was started.
    const QDir folder = QFileInfo(path).absoluteDir();
    for (int i = 0; i < WeekSchedule::DayCount; ++i)
        if (const QString day = m_schedule.dayFile(i); !day.isEmpty())
            m_schedule.setDayFile(i, QDir::cleanPath(folder.absoluteFilePath(day)));
    emit weekOpened();
    return 0;
}

void WeekContext::setShownWeekday(int weekday) {
    m_shownWeekday = weekday;
    emit shownWeekdayChanged(weekday);
}

void WeekContext::setWeeklyMode(bool on) {
    m_weeklyMode = on;
    m_weekBarOffered = m_weekBarOffered || on;
    emit weeklyModeChanged(on);
}

bool WeekContext::showsOtherWeekday(int today) const {
    return m_weeklyMode && m_shownWeekday >= 0 && m_shownWeekday < kNoWeekday &&
           m_shownWeekday != today;
}
