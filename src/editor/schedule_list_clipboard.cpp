// SPDX-License-Identifier: GPL-3.0-or-later
// The edit log and the cell clipboard of the schedule list.
#include "schedule_list.h"

#include "edit_log.h"
#include "frame_cell_rules.h"
#include "frame_color_clip.h"
#include "item_name_pool.h"
#include "memo_panel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace frame_cells;

namespace {

// Plain text on the clipboard, if any.
std::optional<QString> clipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText())
        return std::nullopt;
    return data->text();
}

} // namespace

// Logs the frame as it stands at the moment of the call, so callers run this before they change
// the frame; otherwise an undo would write the new values back. Rows count from 1 while the plan
// and the log count from 0, so row 3 is logged as frame 2.
void ScheduleList::recordModify(int row, int col) {
    if (editLog() == nullptr || !workPlan() || row < 1)
        return;
    editLog()->push(EditLogEntry::Modify, row - 1, workPlan()->item(row - 1), col);
}

// Takes the newest record off the log, applies it and hands the reverse to the redo side. When
// nothing can be reversed, the record is already popped and redo gets no entry for it.
void ScheduleList::undo() {
    if (editLog() == nullptr || !m_editing || !workPlan())
        return;
    EditLogEntry record;
    if (!editLog()->pop(record))
        return;
    if (const std::optional<EditLogEntry> reverse = applyLogRecord(record))
        editLog()->undone(*reverse);
}

void ScheduleList::redo() {
    if (editLog() == nullptr || !m_editing || !workPlan())
        return;
    EditLogEntry record;
    if (!editLog()->popRedo(record))
        return;
    if (const std::optional<EditLogEntry> reverse = applyLogRecord(record))
        editLog()->redone(*reverse);
}

// Applies the opposite of what the record names and returns the record that takes this step back,
// which is why undo and redo can share it. For example, an Insert record for frame 2 removes that
// frame and returns a Delete record holding it; applying that one puts the frame back. An empty
// result means there is nothing to step back to.
std::optional<EditLogEntry> ScheduleList::applyLogRecord(const EditLogEntry& record) {
    switch (record.kind) {
    case EditLogEntry::Delete: {
        if (insertFrameAt(record.frameIndex, record.frameCopy, false))
            return std::nullopt;
        // The frame came back with its start joined to the frame before it.
        const ScheduleFrame* back = workPlan()->item(record.frameIndex);
        if (back == nullptr || !back->isUsed())
            return std::nullopt;
        return EditLogEntry{EditLogEntry::Insert, record.frameIndex, -1, *back};
    }
    case EditLogEntry::Add:
    case EditLogEntry::Insert: {
        if (record.frameIndex >= workPlan()->count())
            return std::nullopt;
        // A copy by value, because the reverse record still needs the frame after it has left the
        // plan.
        const ScheduleFrame gone = *workPlan()->item(record.frameIndex);
        removeFrameAt(record.frameIndex, false);
        return EditLogEntry{EditLogEntry::Delete, record.frameIndex, -1, gone};
    }
    case EditLogEntry::WholeDay: {
        EditLogEntry reverse;
        reverse.kind = EditLogEntry::WholeDay;
        // The present day has to be saved before setWorkFrames replaces it, so that applying the
        // reverse swaps the two days back.
        reverse.dayCopy = workFrames();
        setWorkFrames(record.dayCopy);
        return reverse;
    }
    case EditLogEntry::Modify: {
        // Only a frame still in use takes its old values back.
        if (record.frameIndex >= workPlan()->count())
            return std::nullopt;
        // Copied before the assignment below overwrites this frame; a reference would end up
        // showing the restored values.
        const ScheduleFrame replaced = *workPlan()->item(record.frameIndex);
        const ScheduleFrame& old = record.frameCopy;
        *workPlan()->item(record.frameIndex) = old;
        // A colour goes with a name, but the log holds just one frame. The old colour is therefore
        // given to the pool and to the other frames of that name as well, which also takes back
        // what pickColor spread over them. The pool comes before commitItemText, which may read
        // the frame's colour from it.
        if (!m_itemPool.isNull())
            m_itemPool->setColorOf(old.name(), old.color());
        colorFramesNamed(old.name(), old.color());
        const int row = record.frameIndex + 1;
        // The cells are filled before the commits below, since those read the name and the memo
        // back from the cells.
        for (int col = StartTime; col < kColumnCount; ++col)
            setCellText(row, col, frame_cells::cellText(old, col));
        // Not logged: this step already comes from the log, and its reverse is returned to the
        // caller instead.
        commitItemText(row, false);
        commitMemoText(row, false);
        refreshMemoPanelOver(row, Item);
        refreshMemoPanelOver(row, Memo);
        markChanged(record.frameIndex);
        refreshTimeTitle();
        viewport()->update();
        return EditLogEntry{EditLogEntry::Modify, record.frameIndex, record.column, replaced};
    }
    default:
        return std::nullopt;
    }
}

// Reads through frameAtRow and not the working copy, so the Ctrl+C key can copy outside scheduling
// mode too.
bool ScheduleList::copyCell(int row, int col) {
    const ScheduleFrame* frame = frameAtRow(row);
    if (frame == nullptr || col < 0 || col >= kColumnCount)
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A colour travels in its own format with no text beside it, so pasteCell takes it in the
    // Color column, while a text or time cell finds nothing to paste.
    if (col == Color) {
        auto* data = new QMimeData;
        data->setData(frame_color_clip::kMimeFormat, frame_color_clip::encode(frame->color()));
        // The clipboard takes ownership of the data object, so it must not be deleted here.
        clipboard->setMimeData(data);
    } else {
        clipboard->setText(cellText(row, col));
    }
    return true;
}

// With copy false the cell is cleared and the clipboard keeps what it had, as for the Delete key.
bool ScheduleList::cutCell(int row, int col, bool copy) {
    // Cutting changes the day, so it needs the working copy.
    if (workFrameAtRow(row) == nullptr || !isTextColumn(col))
        return false;
    if (copy)
        copyCell(row, col);
    if (col == Item) {
        setCellText(row, Item, m_defaultItemName);
        commitItemText(row, true);
    } else {
        setCellText(row, Memo, QString());
        commitMemoText(row, true);
    }
    refreshMemoPanelOver(row, col);
    viewport()->update();
    return true;
}

bool ScheduleList::pasteCell(int row, int col) {
    ScheduleFrame* frame = workFrameAtRow(row);
    if (frame == nullptr || col < 0 || col >= kColumnCount)
        return false;
    if (col == Color) {
        // The record is taken first, so a paste that finds nothing can still be undone.
        recordModify(row, col);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (data == nullptr || !data->hasFormat(frame_color_clip::kMimeFormat))
            return false;
        const std::optional<quint32> color =
            frame_color_clip::decode(data->data(frame_color_clip::kMimeFormat));
        if (!color)
            return false;
        frame->setColor(*color);
        if (!m_itemPool.isNull())
            m_itemPool->setColorOf(frame->name(), *color);
        viewport()->update();
    } else if (isTimeColumn(col)) {
        recordModify(row, col);
        const std::optional<QString> text = clipboardText();
        const std::optional<ScheduleTime> value = text ? parseCellTime(*text, col) : std::nullopt;
        if (!value)
            return false;
        setFrameTime(*frame, col, *value);
        for (int timeCol : {StartTime, EndTime, Time})
            setCellText(row, timeCol, frame_cells::cellText(*frame, timeCol));
        refreshTimeTitle();
    } else {
        const std::optional<QString> text = clipboardText();
        if (!text)
            return false;
        // Text over the limit is cut, not refused: with a limit of 10, a text of 14 characters
        // keeps its first 10. Only the cell changes here; the commit below logs the old frame
        // before it stores the text, so no record is taken in this branch.
        setCellText(row, col, text->left(col == Item ? m_itemLimit : m_memoLimit));
        if (col == Item)
            commitItemText(row, true);
        else
            commitMemoText(row, true);
        refreshMemoPanelOver(row, col);
        viewport()->update();
    }
    markChanged(row - 1);
    return true;
}
