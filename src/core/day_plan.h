// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_frame.h"
#include "schedule_time.h"

#include <QList>
#include <QStringView>
#include <vector>

// One day: a fixed number of frame slots whose leading named slots are the frames in use,
// in list order, plus the result of the last consistency check.
class DayPlan {
public:
    static constexpr int kDefaultCapacity = 50;

    DayPlan() : DayPlan(kDefaultCapacity) {}
    explicit DayPlan(int capacity);

    int capacity() const { return int(m_frames.size()); }
    // Number of leading slots with a name.
    int count() const;
    // nullptr when i is out of range.
    ScheduleFrame* item(int i);
    const ScheduleFrame* item(int i) const;
    bool isEmptySlot(int i) const;
    // The frame in slot i; nullptr for an empty slot or when i is out of range.
    const ScheduleFrame* usedItem(int i) const;

    // Both answer true when the plan is full; nothing changes then. An insertion needs one
    // spare slot, so a plan of capacity - 1 frames refuses it while append still takes the
    // last slot.
    bool append(const ScheduleFrame& frame);
    bool insertAt(int i, const ScheduleFrame& frame);
    // Removes slot i and closes the gap; a plan emptied this way gets the free frame back.
    void removeAt(int i);
    // One pass moving every used slot up over the unused slot before it.
    void compact();
    void clear(bool putFreeFrame);
    // Slot i becomes the free frame, always with its Japanese name.
    void setFreeFrame(int i);
    // Deep copy of the other plan's slots and capacity; check results are kept.
    void assign(const DayPlan& other);

    // Sum of the durations of the frames in use, hours not wrapped.
    ScheduleTime totalTime() const;
    // Sum of the durations of every slot whose name equals `name` exactly.
    ScheduleTime timeOfName(QStringView name) const;
    // The first frame in list order running at a clock-form time of day, or capacity().
    int frameAt(const ScheduleTime& time) const;
    int nextIndex(int i) const;
    int previousIndex(int i) const;

    // Consistency check (plan_check.h): fills checkResults and overTotal, answers the number
    // of frames with a problem.
    int check();
    int checkFrame(int i, const ScheduleFrame& frame) const;
    const QList<int>& checkResults() const { return m_checkResults; }
    int checkResult(int i) const;
    bool overTotal() const { return m_overTotal; }

private:
    bool inRange(int i) const { return i >= 0 && i < capacity(); }

    // A vector, not an implicitly shared list: the window and the views keep pointers to
    // the running frame, and a shared buffer would move away under them on its next write.
    std::vector<ScheduleFrame> m_frames;
    QList<int> m_checkResults;
    bool m_overTotal = false;
};
