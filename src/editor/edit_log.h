#pragma once

#include "schedule_frame.h"

#include <QList>

#include <optional>

// One edit that Ctrl+Z can take back.
struct EditLogEntry {
    enum Kind : int { Delete = 1, Add = 2, Insert = 3, Modify = 4 };

    int kind = 0;
    int frameIndex = -1;
    // The list column of a modify record (0-5); -1 for the other kinds.
    int column = -1;
    // Delete: the frame before it went; add and insert: the new frame; modify: the frame
    // before the change.
    ScheduleFrame frameCopy;
};

// A ring of the newest edits: a full log silently forgets its oldest record.
class EditLog {
public:
    explicit EditLog(int capacity = 0) { setCapacity(capacity); }

    void setCapacity(int capacity);
    int capacity() const { return m_capacity; }
    // Records that can still be taken back.
    int recordCount() const { return m_recordCount; }

    void push(int kind, int frameIndex, const ScheduleFrame* frame, int column);
    // Takes the newest record back; false when there is none.
    bool pop(EditLogEntry& out);

private:
    int m_capacity = 0;
    int m_top = 0;
    int m_recordCount = 0;
    // A popped record stays in its slot until a later push reuses it.
    QList<std::optional<EditLogEntry>> m_records;
};
