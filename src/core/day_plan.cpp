// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_plan.h"

#include "free_frame.h"
#include "plan_check.h"

#include <algorithm>

// Keeps a day's frames in a fixed number of slots, packed from slot 0, so the first unused slot
// ends the day and count() finds it by walking there. Edits must leave no gap, or the frames
// behind it drop out of the count. check() stores a code per slot for checkResult() to hand out;
// editing frames does not renew them. A negative capacity gives a plan without slots.
DayPlan::DayPlan(int capacity)
    : m_frames(std::max(capacity, 0)), m_checkResults(std::max(capacity, 0), 0) {}

int DayPlan::count() const {
    int n = 0;
    while (n < capacity() && m_frames[n].isUsed())
        ++n;
    return n;
}

ScheduleFrame* DayPlan::item(int i) {
    return inRange(i) ? &m_frames[i] : nullptr;
}

const ScheduleFrame* DayPlan::item(int i) const {
    return inRange(i) ? &m_frames[i] : nullptr;
}

bool DayPlan::isEmptySlot(int i) const {
    return !inRange(i) || !m_frames[i].isUsed();
}

const ScheduleFrame* DayPlan::usedItem(int i) const {
    return isEmptySlot(i) ? nullptr : &m_frames[i];
}

// True means refused: the plan is full and nothing was stored.
bool DayPlan::append(const ScheduleFrame& frame) {
    const int n = count();
    if (n >= capacity())
        return true;
    m_frames[n] = frame;
    return false;
}

bool DayPlan::insertAt(int i, const ScheduleFrame& frame) {
    const int n = count();
    if (n == 0)
        return append(frame);
    if (n + 1 >= capacity())
        return true;
    // An index outside the day would leave the frame unreachable behind a gap (or write
    // outside the slots): insert at the nearest place in the day instead.
    i = std::clamp(i, 0, n);
    // Runs from the back so that each frame is copied on before its slot is overwritten.
    for (int j = capacity() - 1; j > i; --j)
        m_frames[j] = m_frames[j - 1];
    m_frames[i] = frame;
    return false;
}

void DayPlan::removeAt(int i) {
    if (!inRange(i))
        return;
    m_frames[i].reset();
    compact();
    // Only an emptied plan gets the free frame: the frame that moved up into slot 0 stays.
    if (i == 0 && count() == 0)
        setFreeFrame(0);
}

// One pass moves the frames behind a gap up by one slot, which is enough for the single gap
// removeAt() makes. Two empty slots in a row would leave one: A, empty, empty, B becomes A, empty,
// B, empty.
void DayPlan::compact() {
    for (int i = 0; i + 1 < capacity(); ++i) {
        if (!m_frames[i].isUsed()) {
            m_frames[i] = m_frames[i + 1];
            m_frames[i + 1].reset();
        }
    }
}

void DayPlan::clear(bool putFreeFrame) {
    for (ScheduleFrame& frame : m_frames)
        frame.reset();
    if (putFreeFrame)
        setFreeFrame(0);
}

void DayPlan::setFreeFrame(int i) {
    if (inRange(i))
        m_frames[i] = freeFrame();
}

// The plan takes over the other's capacity as well, so the check codes are resized to keep
// checkResult() within bounds; codes already there stay until the next check().
void DayPlan::assign(const DayPlan& other) {
    m_frames = other.m_frames;
    m_checkResults.resize(other.capacity(), 0);
}

ScheduleTime DayPlan::totalTime() const {
    ScheduleTime total;
    const int n = count();
    for (int i = 0; i < n; ++i) {
        if (!m_frames[i].duration().isZero())
            total += m_frames[i].duration();
    }
    return total;
}

ScheduleTime DayPlan::timeOfName(QStringView name) const {
    ScheduleTime total;
    for (const ScheduleFrame& frame : m_frames) {
        if (frame.name() == name && !frame.duration().isZero())
            total += frame.duration();
    }
    return total;
}

int DayPlan::frameAt(const ScheduleTime& time) const {
    const int n = count();
    for (int i = 0; i < n; ++i) {
        const ScheduleFrame& frame = m_frames[i];
        const ScheduleTime s = frame.start().clockForm();
        const ScheduleTime e = frame.end().clockForm();
        // A frame whose end is before its start on the clock runs past midnight: 23:00 to 01:00
        // holds 23:30 by the first test and 00:30 by the second. A frame that lasts no time never
        // runs.
        const bool running =
            e >= s ? s <= time && (time - s) < frame.duration() : s <= time || time < e;
        if (running)
            return i;
    }
    // No frame runs then: capacity() is one past the last slot, so item() gives null for it.
    return capacity();
}

int DayPlan::nextIndex(int i) const {
    return i + 1 < count() ? i + 1 : 0;
}

int DayPlan::previousIndex(int i) const {
    // Steps back from the first frame to the last; on an empty day index 0 gives -1.
    return i == 0 ? count() - 1 : i - 1;
}

int DayPlan::check() {
    const PlanCheckResult result = checkPlan(*this);
    m_checkResults = result.codes;
    m_overTotal = result.overTotal;
    return result.problems;
}

int DayPlan::checkFrame(int i, const ScheduleFrame& frame) const {
    // The leading :: picks the free function; without it the name would find this member.
    return ::checkFrame(*this, i, frame);
}

int DayPlan::checkResult(int i) const {
    return inRange(i) ? m_checkResults[i] : 0;
}
