// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_frame.h"

#include <QList>

#include <functional>
#include <optional>

// One edit that Ctrl+Z can take back.
struct EditLogEntry {
    // WholeDay: an edit of several frames at once, taken back as one.
    enum Kind : int { Delete = 1, Add = 2, Insert = 3, Modify = 4, WholeDay = 5 };

    int kind = 0;
    int frameIndex = -1;
    // The list column of a modify record (0-5); -1 for the other kinds.
    int column = -1;
    // Delete: the frame before it went; add and insert: the new frame; modify: the frame
    // before the change.
    ScheduleFrame frameCopy;
    // WholeDay: every frame of the day before the edit, in list order.
    QList<ScheduleFrame> dayCopy = {};
};

// A ring of the newest edits: a full log silently forgets its oldest record. Beside it, the
// edits taken back, newest first, so that they can be done again until a new edit is made.
// Both hold records in the same form: applying a record takes an edit back (undo) or does
// it again (redo), and what the caller applied gives the record for the opposite way.
class EditLog {
public:
    explicit EditLog(int capacity = 0) { setCapacity(capacity); }

    void setCapacity(int capacity);
    int capacity() const { return m_capacity; }
    // Records that can still be taken back.
    int recordCount() const { return m_recordCount; }
    bool canUndo() const { return m_recordCount > 0; }
    bool canRedo() const { return !m_redo.isEmpty(); }

    // A new edit: what was taken back before it can no longer be done again.
    void push(int kind, int frameIndex, const ScheduleFrame* frame, int column);
    // A new edit of the whole day; `before` is the day as it was.
    void pushWholeDay(const QList<ScheduleFrame>& before);
    // Takes the newest record back; false when there is none.
    bool pop(EditLogEntry& out);
    // After an undo applied a record: the record that does the edit again.
    void undone(const EditLogEntry& redo);
    // Takes the newest undone edit; false when there is none.
    bool popRedo(EditLogEntry& out);
    // After a redo applied a record: the record that takes it back again. The other undone
    // edits stay available.
    void redone(const EditLogEntry& undo);

    // Called whenever canUndo or canRedo may have changed.
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

private:
    void store(const EditLogEntry& entry);
    void changed();

    int m_capacity = 0;
    int m_top = 0;
    int m_recordCount = 0;
    // A popped record stays in its slot until a later push reuses it.
    QList<std::optional<EditLogEntry>> m_records;
    // Newest last.
    QList<EditLogEntry> m_redo;
    std::function<void()> m_onChange;
};
