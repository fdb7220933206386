#pragma once

#include "schedule_frame.h"
#include "schedule_time.h"

#include <QList>
#include <QtGlobal>
#include <functional>
#include <optional>

class AlarmWindows;
class AlarmSettings;
class SoundOut;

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
// watch(running item or nullptr).
class AlarmEngine {
public:
    // atEnd: the end alarm asks for the item running now; otherwise for the item after it.
    using NextItemProvider = std::function<const ScheduleFrame*(bool atEnd)>;

    AlarmEngine() = default;
    AlarmEngine(const AlarmEngine&) = delete;
    AlarmEngine& operator=(const AlarmEngine&) = delete;

    // Stores the settings (not owned) and re-arms.
    void setConfig(const AlarmSettings* config);
    // Watches a copy of item (nullptr: no item), re-arms and clears rearmPending().
    void watch(const ScheduleFrame* item);
    // Arms the enabled points afresh for the watched item.
    void rearm();
    // Once per clock tick, with the clock-form time of day.
    void check(const ScheduleTime& now);
    // Any alarm type on: evaluate, starting from the running item (rearmPending() turns
    // true); all off: stop evaluating.
    void applyAlarmTypes();
    // The engine wants the item that runs now; the tick answers with watch().
    bool rearmPending() const { return rearmPending_; }
    void stopSound();

    void setLanguage(int language) { language_ = language; }
    void setPopupColor(quint32 color) { popupColor_ = color; }
    void setNextItemProvider(NextItemProvider provider) { nextItemProvider_ = std::move(provider); }
    // Neither is owned; either may be null (no sound, no windows).
    void setSoundOut(SoundOut* sound) { sound_ = sound; }
    void setWindows(AlarmWindows* windows) { windows_ = windows; }

    bool isActive() const { return active_; }
    const ScheduleFrame& watchedItem() const { return itemCopy_; }
    // Per point: the armed lead in minutes, -1 when disarmed.
    const QList<int>& armedLeads() const { return armedLead_; }
    // The armed points in the order they are tested (ascending lead).
    const QList<int>& checkOrder() const { return checkOrder_; }
    // End of the watched item with its seconds dropped; hours may pass 23.
    ScheduleTime itemEnd() const { return itemEnd_; }
    // Time left to itemEnd at the last evaluation.
    ScheduleTime remaining() const { return remaining_; }
    int firedLead() const { return firedLead_; }

private:
    void armPoints();
    // Fires the first armed point due at now; answers whether one fired.
    bool evaluateAndAlarm(const ScheduleTime& now);
    // Index of the point due at now (disarming it and the larger leads), or -1.
    int evaluate(const ScheduleTime& now);
    bool endPassed(const ScheduleTime& previous, const ScheduleTime& now) const;
    bool endStillAhead(const ScheduleTime& now) const;
    void soundAlarm(int point);
    void playFileSound(int point);
    void showError(int messageNumber);
    void showPopup(const std::optional<ScheduleFrame>& nextItem);

    bool active_ = false;
    const AlarmSettings* config_ = nullptr;
    ScheduleTime lastCheck_;
    bool checkedOnce_ = false;
    int language_ = 0;
    quint32 popupColor_ = 0xC0DCC0;
    NextItemProvider nextItemProvider_;
    SoundOut* sound_ = nullptr;
    AlarmWindows* windows_ = nullptr;
    bool rearming_ = false;
    bool rearmPending_ = false;
    ScheduleFrame itemCopy_;
    int pointCount_ = 0;
    QList<int> armedLead_;
    QList<int> checkOrder_;
    ScheduleTime itemEnd_;
    int firedLead_ = -1;
    ScheduleTime remaining_;
};
