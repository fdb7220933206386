#include "edit_log.h"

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
}

void EditLog::push(int kind, int frameIndex, const ScheduleFrame* frame, int column) {
    if (frame == nullptr || kind == 0 || frameIndex < 0 || m_capacity == 0)
        return;
    const int slot = m_top;
    m_top = (m_top + 1) % m_capacity;
    m_records[slot] = EditLogEntry{kind, frameIndex, column, *frame};
    m_recordCount = qMin(m_recordCount + 1, m_capacity);
}

bool EditLog::pop(EditLogEntry& out) {
    if (m_recordCount == 0 || m_capacity == 0)
        return false;
    m_top = m_top == 0 ? m_capacity - 1 : m_top - 1;
    out = *m_records[m_top];
    --m_recordCount;
    return true;
}
