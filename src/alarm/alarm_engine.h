// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm_points_due.h"
#include "alarm_windows.h"
#include "clock.h"
#include "schedule_frame.h"
#include "schedule_time.h"
#include "sound_out.h"

#include <QDateTime>
#include <QList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class AlarmSettings;

// The alarm engine. Driven by the one-second clock tick, it watches the end of one schedule
// item and raises an alarm (sound, pop-up or both) at each enabled alarm point: the end of
// the item and a number of minutes before it.
//
// It keeps a copy of the watched item, never a pointer into the day plan, so an edited or
// reloaded plan cannot leave it reading a stale slot.
//
// The engine cannot see the day plan, so when its watched item has become stale it asks the
// clock tick for the item that runs now: rearmPending() turns true after a jump of the clock
// (suspend and resume, a new system time, a daylight-saving change), when the watched item's
// end passed without an end alarm, while no item is watched (a gap in the plan) and when
// alarms are switched on. The tick then calls watch() with the running item. Until it does,
// check() evaluates nothing, so a stale item never raises an alarm.
//
// Each tick: check(now); then, when the owner's own rearm flag or rearmPending() is set,
// watch(running item or nullptr); then catchUp().
//
// A point that fired (or was passed over by a late check) stays fired for that occurrence
// of its item, the same item with the same end: re-watching it after a clock jump, a file
// reopened or an edit fires only points not yet fired.
//
// Catching up after a jump forward (suspend and resume, a clock set ahead): the engine
// rings at most once, for the nearest missed point of the item that runs now; points of
// items that ended meanwhile do not ring. Every point skipped that way, and a snooze that
// came due in the gap, is kept in missedAlarms() for a summary.
class AlarmEngine {
public:
    // atEnd: the end alarm asks for the item running now; otherwise for the item after it.
    using NextItemProvider = std::function<const ScheduleFrame*(bool atEnd)>;
    // The points the plan calls for in (after, upTo]: alarmPointsDue on the owner's plan.
    using DuePointsProvider =
        std::function<QList<AlarmPointDue>(const QDateTime& after, const QDateTime& upTo)>;

    AlarmEngine();
    AlarmEngine(const AlarmEngine&) = delete;
    AlarmEngine& operator=(const AlarmEngine&) = delete;

    // Stores the settings (not owned) and re-arms.
    void setConfig(const AlarmSettings* config);
    // Watches a copy of item (nullptr: no item), re-arms and clears rearmPending().
    void watch(const ScheduleFrame* item);
    // Arms the enabled points afresh for the watched item.
    void rearm();
    // Once per clock tick, with the local date and time.
    void check(const QDateTime& now);
    // Any alarm type on: evaluate, starting from the running item (rearmPending() turns
    // true); all off: stop evaluating.
    void applyAlarmTypes();
    // The engine wants the item that runs now; the tick answers with watch().
    bool rearmPending() const { return m_rearmPending; }
    // After a jump forward, once watch() has answered with the running item: rings for it
    // and lists the skipped points at once instead of at the next check. Otherwise nothing.
    void catchUp();
    // The user acknowledged the alarm: the sound stops and is not repeated.
    void stopSound();
    // The last alarm comes back the snooze time after the press (the clock's now), also
    // when its item has ended by then; a later snooze replaces an earlier one. Nothing
    // without a clock.
    void snooze();
    bool isSnoozed() const { return m_snooze.has_value(); }
    // The sound repeats until stopSound() (ring until stopped) or its time limit.
    bool isRinging() const { return m_ringUntil.isValid(); }
    // When the snoozed alarm comes back, if one is snoozed.
    std::optional<QDateTime> snoozeDue() const {
        return m_snooze ? std::optional<QDateTime>(m_snooze->first) : std::nullopt;
    }
    // The points were armed afresh and not yet checked: the next check should come within
    // a second, so that a point already due rings on the second after, as it would on any
    // other tick.
    bool awaitsCheck() const { return m_active && m_awaitsCheck; }

    void setPopupColor(quint32 color) { m_popupColor = color; }
    void setNextItemProvider(NextItemProvider provider) {
        m_nextItemProvider = std::move(provider);
    }
    void setDuePointsProvider(DuePointsProvider provider) { m_duePoints = std::move(provider); }
    // Neither is owned; either may be null (no sound, no windows).
    void setSoundOut(SoundOut* sound) { m_sound = sound; }
    // Not owned: the time of an answer, which comes between the ticks.
    void setClock(const Clock* clock) { m_clock = clock; }
    void setWindows(AlarmWindows* windows) { m_windows = windows; }

    bool isActive() const { return m_active; }
    const ScheduleFrame& watchedItem() const { return m_itemCopy; }
    // Per point: the armed lead in minutes, -1 when disarmed.
    const QList<int>& armedLeads() const { return m_armedLead; }
    // The armed points in the order they are tested (ascending lead).
    const QList<int>& checkOrder() const { return m_checkOrder; }
    // End of the watched item with its seconds dropped; hours may pass 23.
    ScheduleTime itemEnd() const { return m_itemEnd; }
    // Time left to itemEnd at the last evaluation.
    ScheduleTime remaining() const { return m_remaining; }
    int firedLead() const { return m_firedLead; }
    // Points skipped by catching up after a jump, oldest first, until taken.
    const QList<AlarmPointDue>& missedAlarms() const { return m_missed; }
    QList<AlarmPointDue> takeMissedAlarms() { return std::exchange(m_missed, {}); }

private:
    // The points that fired for one occurrence of an item: its identity and end.
    struct FiredPoints {
        QString name;
        ScheduleTime start;
        ScheduleTime duration;
        qint64 endMinute = 0; // minutes since the epoch
        QList<int> leads;
    };

    void armPoints();
    // Disarms what already fired for the watched item's occurrence that ends next.
    void keepFiredPointsFired();
    void rememberFired(const QList<int>& leads);
    // What fired for the watched item's occurrence that ends next; null when nothing did.
    FiredPoints* firedForWatchedOccurrence();
    bool isFiredOccurrence(const FiredPoints& fired) const;
    // Minutes since the epoch of the end of the watched item's occurrence that ends next,
    // as seen at the last check.
    qint64 occurrenceEndMinute() const;
    ScheduleTime remainingAt(const ScheduleTime& now) const;
    void reportMissed(const QString& firedItem, const ScheduleTime& firedEnd, int fired);
    void missSnoozeDueBy(const QDateTime& now);
    // evaluateAndAlarm, and after a jump the points it skipped into missedAlarms().
    bool evaluateCatchingUp(const ScheduleTime& now);
    // Fires the first armed point due at now; answers whether one fired.
    bool evaluateAndAlarm(const ScheduleTime& now);
    // Index of the point due at now (disarming it and the larger leads), or -1.
    int evaluate(const ScheduleTime& now);
    bool endPassed(const ScheduleTime& previous, const ScheduleTime& now) const;
    SoundOut::FailureHandler soundFailureHandler();
    bool endStillAhead(const ScheduleTime& now) const;
    void soundAlarm(int point);
    bool playFileSound(int point);
    void showError(int messageNumber);
    void showPopup(const std::optional<ScheduleFrame>& nextItem);
    // The last alarm again: sound and windows, with the time left now.
    void raiseAgain(const QDateTime& now);
    // Snooze and ring-until-stopped, once per check.
    void followUp(const QDateTime& now);
    // True when the sound started.
    bool playPointSound(int point);
    // A sound is due within a check or two: the output gets ready for it.
    void prepareSoundAhead(const ScheduleTime& now);
    void silence();
    AlarmActions actions();

    bool m_active = false;
    const AlarmSettings* m_config = nullptr;
    ScheduleTime m_lastCheck;
    QDateTime m_lastCheckAt;
    quint32 m_popupColor = 0xC0DCC0;
    NextItemProvider m_nextItemProvider;
    DuePointsProvider m_duePoints;
    SoundOut* m_sound = nullptr;
    AlarmWindows* m_windows = nullptr;
    const Clock* m_clock = nullptr;
    bool m_rearming = false;
    bool m_rearmPending = false;
    bool m_awaitsCheck = false;
    ScheduleFrame m_itemCopy;
    int m_pointCount = 0;
    QList<int> m_armedLead;
    QList<int> m_checkOrder;
    ScheduleTime m_itemEnd;
    int m_firedLead = -1;
    ScheduleTime m_remaining;
    // Per occurrence that rang, until a day after its end: a clock set back and forward
    // again passes through several items, and none of them may ring twice.
    QList<FiredPoints> m_fired;
    // The gap of the last jump forward, until the check after it has caught up.
    std::optional<std::pair<QDateTime, QDateTime>> m_catchUpGap;
    // The last alarm that rang, for a snooze: its point, item and next item.
    struct LastAlarm {
        int point = -1;
        ScheduleFrame item;
        QDateTime itemEnd;
        std::optional<ScheduleFrame> nextItem;
    };
    std::optional<LastAlarm> m_lastAlarm;
    // When the snoozed alarm comes back, with what it was.
    std::optional<std::pair<QDateTime, LastAlarm>> m_snooze;
    // Ring until stopped: the point whose sound repeats and until when.
    int m_ringingPoint = -1;
    QDateTime m_ringUntil;
    QList<AlarmPointDue> m_missed;
    // Sound failures arrive later; they must not reach an engine that is gone.
    std::shared_ptr<AlarmEngine*> m_self;
};
