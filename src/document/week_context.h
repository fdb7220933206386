// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "week_schedule.h"

#include <QObject>
#include <QString>

class Prompter;

// The week around the day in use: the week file and its seven day files, the weekday
// shown, whether the day was opened through the week (weekly mode) and the day's own file.
class WeekContext : public QObject {
    Q_OBJECT
public:
    // The weekday shown when no weekday of the week is.
    static constexpr int kNoWeekday = 7;

    explicit WeekContext(QObject* parent = nullptr);

    QString weekFilePath() const { return m_weekFilePath; }
    // The week dialog's file, which may be another than the one open.
    void setWeekFilePath(const QString& path) { m_weekFilePath = path; }
    const WeekSchedule& schedule() const { return m_schedule; }
    // The settings read and write the auto-open pair here; the day files come from open().
    WeekSchedule& schedule() { return m_schedule; }
    // Reads the week file at path; its relative day paths count from its folder. Answers
    // the file's error (0 when read); the path is the week's even when it cannot be read.
    int open(const QString& path, Prompter* prompter);
    void setDayFile(int weekday, const QString& path) { m_schedule.setDayFile(weekday, path); }

    int shownWeekday() const { return m_shownWeekday; }
    // 0 Sunday .. 6 Saturday, or kNoWeekday.
    void setShownWeekday(int weekday);
    bool isWeeklyMode() const { return m_weeklyMode; }
    // The week bar is offered once the day has been shown through a week.
    bool isWeekBarOffered() const { return m_weekBarOffered; }
    void setWeeklyMode(bool on);
    // True while a week is open and the day shown is another weekday than `today`.
    bool showsOtherWeekday(int today) const;

    // The day file opened as a day of its own (not through the week).
    QString dayFilePath() const { return m_dayFilePath; }
    void setDayFilePath(const QString& path) { m_dayFilePath = path; }

signals:
    void weekOpened();
    void shownWeekdayChanged(int weekday);
    void weeklyModeChanged(bool on);

private:
    QString m_weekFilePath;
    WeekSchedule m_schedule;
    int m_shownWeekday = kNoWeekday;
    bool m_weeklyMode = false;
    bool m_weekBarOffered = false;
    QString m_dayFilePath;
};
