// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_plan.h"

#include <QObject>

class Clock;
class DayDocument;
class QDateTime;
class WeekContext;

// Which plan the clock follows and which of its items runs now. Today stays today: while a
// week is open and another weekday is shown, the clock follows today's day file, read on
// its own, and moves on to the next day's file at midnight.
class ClockFollower : public QObject {
    Q_OBJECT
public:
    ClockFollower(const DayDocument& document, const WeekContext& week, const Clock& clock,
                  QObject* parent = nullptr);

    // Today's weekday from the clock, 0 Sunday .. 6 Saturday.
    int todayWeekday() const;
    bool showsOtherWeekday() const;
    // Today's day file while another weekday is shown, the document's plan otherwise.
    const DayPlan& followedPlan() const;
    // The running item's index in the followed plan; its capacity between items.
    int runningIndex() const { return m_runningIndex; }
    // The running item, null between items.
    const ScheduleFrame* runningItem() const { return m_runningItem; }

    // The tick's half that follows the clock: the new day's file after midnight, the item
    // running at `now`.
    void follow(const QDateTime& now);
    // After the shown weekday or the date changed: reads today's day file when another
    // weekday is shown, and follows today's running item.
    void followToday();
    // The running item anew, for a day just opened or committed.
    void followRunningItem();
    // The running item anew from the index, after the plan's frames were replaced.
    void refreshRunningItem();

signals:
    // The day followed, or which weekday is shown beside it, changed.
    void followedDayChanged(bool otherWeekdayShown);
    // A new item is watched: the alarms follow it.
    void runningItemFollowed(const ScheduleFrame* item);
    // The tick followed the clock to `now`: the alarms check the followed plan.
    void clockFollowed(const QDateTime& now);

private:
    void readTodaysPlan();

    const DayDocument& m_document;
    const WeekContext& m_week;
    const Clock& m_clock;
    DayPlan m_todaysPlan;
    // Today's weekday when followToday last ran; a change means midnight passed.
    int m_followedWeekday = -1;
    int m_runningIndex = 0;
    const ScheduleFrame* m_runningItem = nullptr;
};
