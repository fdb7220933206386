// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit_log.h"

// Keeps the newest edits in a ring of fixed size for undo, and the steps taken back in a list for
// redo. A new edit clears the redo list, while redone() stores its entry without doing so, leaving
// further steps to redo. Setting the capacity empties both, and at capacity 0 nothing is recorded.
void EditLog::setCapacity(int capacity) {
    if (capacity != m_capacity || capacity <= 0) {
        m_records.clear();
        m_capacity = 0;
    }
    if (m_records.isEmpty() && capacity > 0) {
        m_capacity = capacity;
        m_records.resize(capacity);
    }
    m_top = 0;
    m_recordCount = 0;
    m_redo.clear();
    changed();
}

void EditLog::push(int kind, int frameIndex, const ScheduleFrame* frame, int column) {
    if (frame == nullptr || kind == 0 || frameIndex < 0 || m_capacity == 0)
        return;
    m_redo.clear();
    store(EditLogEntry{kind, frameIndex, column, *frame});
    changed();
}

void EditLog::pushWholeDay(const QList<ScheduleFrame>& before) {
    if (before.isEmpty() || m_capacity == 0)
        return;
    m_redo.clear();
    EditLogEntry entry;
    entry.kind = EditLogEntry::WholeDay;
    entry.dayCopy = before;
    store(entry);
    changed();
}

void EditLog::store(const EditLogEntry& entry) {
    const int slot = m_top;
    // m_top is the next slot to write. With capacity 5 the sixth edit lands in slot 0 again and
    // overwrites the oldest, while the count stays at 5.
    m_top = (m_top + 1) % m_capacity;
    m_records[slot] = entry;
    m_recordCount = qMin(m_recordCount + 1, m_capacity);
}

bool EditLog::pop(EditLogEntry& out) {
    if (m_recordCount == 0 || m_capacity == 0)
        return false;
    // Steps back around the ring: from 0 to slot 4 when the capacity is 5.
    m_top = m_top == 0 ? m_capacity - 1 : m_top - 1;
    out = *m_records[m_top];
    --m_recordCount;
    changed();
    return true;
}

void EditLog::undone(const EditLogEntry& redo) {
    if (m_capacity == 0)
        return;
    // Never more to redo than the log could take back.
    if (m_redo.size() == m_capacity)
        m_redo.removeFirst();
    m_redo.append(redo);
    changed();
}

bool EditLog::popRedo(EditLogEntry& out) {
    if (m_redo.isEmpty())
        return false;
    out = m_redo.takeLast();
    changed();
    return true;
}

void EditLog::redone(const EditLogEntry& undo) {
    if (m_capacity == 0)
        return;
    store(undo);
    changed();
}

void EditLog::changed() {
    if (m_onChange)
        m_onChange();
}
