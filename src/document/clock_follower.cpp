// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_follower.h"

#include "clock.h"
#include "day_document.h"
#include "schedule_file.h"
#include "usable_day_file.h"
#include "week_context.h"
#include "weekday.h"

#include <QDateTime>

ClockFollower::ClockFollower(const DayDocument& document, const WeekContext& week,
                             const Clock& clock, QObject* parent)
    : QObject(parent), m_document(document), m_week(week), m_clock(clock) {}

int ClockFollower::todayWeekday() const {
    return weekday::indexOf(m_clock.now().date());
}

bool ClockFollower::showsOtherWeekday() const {
    // Outside a week no other weekday shows, and the clock need not be read (the tick asks
    // several times).
    return m_week.isWeeklyMode() && m_week.showsOtherWeekday(todayWeekday());
}

const DayPlan& ClockFollower::followedPlan() const {
    return showsOtherWeekday() ? m_todaysPlan : m_document.plan();
}

void ClockFollower::follow(const QDateTime& now) {
    // At midnight an open week's alarms move on to the new day's file.
    if (m_week.isWeeklyMode() && weekday::indexOf(now.date()) != m_followedWeekday)
        followToday();
    m_runningIndex = followedPlan().frameAt(ScheduleTime::fromTime(now.time()));
    refreshRunningItem();
    emit clockFollowed(now);
}

void ClockFollower::followToday() {
    m_followedWeekday = todayWeekday();
    const bool other = showsOtherWeekday();
    if (other)
        readTodaysPlan();
    emit followedDayChanged(other);
    followRunningItem();
}

void ClockFollower::followRunningItem() {
    m_runningIndex = followedPlan().frameAt(ScheduleTime::fromTime(m_clock.now().time()));
    refreshRunningItem();
    emit runningItemFollowed(m_runningItem);
}

void ClockFollower::refreshRunningItem() {
    const DayPlan& plan = followedPlan();
    m_runningItem = plan.isEmptySlot(m_runningIndex) ? nullptr : plan.item(m_runningIndex);
}

void ClockFollower::readTodaysPlan() {
    // A day without a usable file is a day without alarms, never the day shown.
    m_todaysPlan.clear(false);
    const QString path = m_week.schedule().dayFile(todayWeekday());
    if (!isUsableDayFile(path))
        return;
    ScheduleFile file;
    file.setPath(path);
    if (const DayPlan* read = file.read())
        m_todaysPlan.assign(*read);
}
