// SPDX-License-Identifier: GPL-3.0-or-later
// Cell edits of scheduling mode: item and memo texts, times, colours, pool names.
#include "schedule_list.h"

#include "frame_cell_rules.h"
#include "item_name_pool.h"
#include "memo_panel.h"
#include "qt_color_picker.h"
#include "schedule_cell_delegate.h"
#include "time_entry_combo.h"

#include <QComboBox>
#include <QLineEdit>

using namespace frame_cells;

namespace {
constexpr quint32 kEditingMemoColor = 0xFFCAFF;
} // namespace

// Moves the text of the Item cell into the frame, so the cell must hold the new name before the
// call. Pass log as false when the change itself comes from the edit log.
void ScheduleList::commitItemText(int row, bool log) {
    ScheduleFrame* frame = workFrameAtRow(row);
    if (frame == nullptr)
        return;
    if (log)
        recordModify(row, Item);
    QString name = cellText(row, Item);
    if (name.isEmpty()) {
        // A frame is not left without a name: the default goes into the cell as well, so that cell
        // and frame agree.
        name = m_defaultItemName;
        setCellText(row, Item, name);
    }
    frame->setName(name);
    // The name is set first because the pool is asked about the frame's new name. If the pool
    // already knows it, the frame gives up its own colour for the pool's: a blue frame renamed to
    // an item the pool holds in green turns green.
    if (!m_itemPool.isNull() &&
        m_itemPool->learn(frame->name(), frame->color()) == ItemNamePool::Known) {
        frame->setColor(m_itemPool->colorOf(frame->name(), frame->color()));
        viewport()->update();
    }
    markChanged(row - 1);
}

// Works from the cell like commitItemText, but an empty text is kept, since a memo may be blank.
void ScheduleList::commitMemoText(int row, bool log) {
    ScheduleFrame* frame = workFrameAtRow(row);
    if (frame == nullptr)
        return;
    if (log)
        recordModify(row, Memo);
    frame->setMemo(cellText(row, Memo));
    markChanged(row - 1);
}

void ScheduleList::openTimeEditor(int col, int digit) {
    const int row = cursorRow();
    // The start can be edited in every mode. Mode 0 shuts out the Time column, mode 1 shuts out
    // EndTime, and another value allows all three.
    const bool allowed = col == StartTime || (col == EndTime && m_timeColumnsMode != 1) ||
                         (col == Time && m_timeColumnsMode != 0);
    if (m_timeEditor == nullptr || !allowed || workFrameAtRow(row) == nullptr)
        return;
    // Text that does not parse opens the editor on a default time instead of failing. A typed
    // digit then replaces the hour, so pressing 7 on a cell starts the editor at hour 7.
    ScheduleTime value = parseCellTime(cellText(row, col), col).value_or(ScheduleTime());
    if (digit >= 0)
        value.setHour(quint8(digit));
    m_timeEditor->setHourRange(col == Time);
    m_timeEditor->setValue(value);

    const QRect cell = cellRect(row, col);
    int top = cell.bottom() + 1;
    // The editor sits under the cell unless it would run past the bottom of the list; then it goes
    // above. With a row height of 20, a cell from 280 to 299, an editor 40 high and a list 320
    // high, 300 + 40 exceeds 320, so top becomes 300 - 40 - 20 = 240 and the editor ends where the
    // cell begins.
    if (top + m_timeEditor->height() > height())
        top = cell.bottom() + 1 - m_timeEditor->height() - kRowHeight;
    m_timeEditor->move(cell.left(), top);
    // Remembered because the commit goes to the cell the editor was opened on, even if the cursor
    // has moved by then.
    m_timeEditRow = row;
    m_timeEditCol = col;
    m_timeEditor->show();
    m_timeEditor->raise();
    m_timeEditor->hourBox()->setFocus();
    QLineEdit* hourText = m_timeEditor->hourBox()->lineEdit();
    // After a typed digit the cursor stands behind it, so the next key continues the hour; without
    // one, the selected text is replaced by the first key.
    if (digit >= 0)
        hourText->setCursorPosition(1);
    else
        hourText->selectAll();
}

// With commit false the entered time is dropped, as Escape does. A hidden editor is left alone, so
// callers need not check whether one is open.
void ScheduleList::closeTimeEditor(bool commit) {
    if (m_timeEditor == nullptr || !m_timeEditor->isVisible())
        return;
    if (commit) {
        // What the boxes show is what is committed; a box without a number keeps the
        // editor open.
        if (!m_timeEditor->readValue())
            return;
        commitTime(m_timeEditRow, m_timeEditCol);
    }
    m_timeEditor->hide();
    m_timeEditRow = -1;
    m_timeEditCol = -1;
}

void ScheduleList::commitTime(int row, int col) {
    ScheduleFrame* frame = workFrameAtRow(row);
    if (frame == nullptr || m_timeEditor == nullptr || !isTimeColumn(col))
        return;
    recordModify(row, col);
    setFrameTime(*frame, col, m_timeEditor->value());
    // All three time cells are rewritten from the frame, as a change to one time may show in the
    // others.
    for (int timeCol : {StartTime, EndTime, Time})
        setCellText(row, timeCol, frame_cells::cellText(*frame, timeCol));
    markChanged(row - 1);
    refreshTimeTitle();
    setFocus();
}

// Every frame of that exact name takes the colour.
void ScheduleList::colorFramesNamed(const QString& name, quint32 color) {
    // Callers must make sure there is a working plan, as it is used here without a check.
    for (int i = 0; i < workPlan()->count(); ++i) {
        if (workPlan()->item(i)->name() == name)
            workPlan()->item(i)->setColor(color);
    }
}

// The first frame of that name in plan order decides when several carry it.
std::optional<quint32> ScheduleList::colorInDay(const QString& name) const {
    for (int i = 0; i < workPlan()->count(); ++i) {
        if (workPlan()->item(i)->name() == name)
            return workPlan()->item(i)->color();
    }
    return std::nullopt;
}

void ScheduleList::pickColor(int row) {
    ScheduleFrame* frame = workFrameAtRow(row);
    if (frame == nullptr)
        return;
    if (m_colorPicker == nullptr) {
        // Made on the first pick, and only if no picker is set. The unique_ptr owns it;
        // m_colorPicker merely points to it.
        m_ownColorPicker = std::make_unique<QtColorPicker>(this);
        m_colorPicker = m_ownColorPicker.get();
    }
    // The dialog opens on the item's own colour, so OK without a change keeps it.
    const std::optional<quint32> chosen = m_colorPicker->pickColor(frame->color());
    if (!chosen)
        return;
    // Logged only after the dialog was accepted, so a cancelled pick leaves no record. This one
    // record is enough for all frames recoloured below, because applyLogRecord spreads the old
    // colour by name too.
    recordModify(row, Color);
    frame->setColor(*chosen);
    if (!m_itemPool.isNull())
        m_itemPool->setColorOf(frame->name(), *chosen);
    colorFramesNamed(frame->name(), *chosen);
    fill();
    markChanged(row - 1);
}

// Runs when a name is picked in the pool's list, and applies it to the frame under the cursor if
// the cursor is in the Item column.
void ScheduleList::applyPoolName() {
    const int row = cursorRow();
    if (row < 1 || m_itemPool.isNull() || !m_editing)
        return;
    // A pick replaces whatever was being typed in the cell.
    if (QWidget* editor = m_openEditor.data(); editor != nullptr) {
        // Cleared before the editor closes, so that a commitData call on the way finds nothing
        // pending and does not store the typed text.
        m_textEditPending = false;
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }
    ScheduleFrame* frame = workFrameAtRow(row);
    const QString name = m_itemPool->pickedName();
    if (cursorColumn() == Item && frame != nullptr && !name.isEmpty()) {
        recordModify(row, Item);
        // A name the day already holds keeps the colour it has there.
        const quint32 color = colorInDay(name).value_or(m_itemPool->pickedColor());
        frame->setName(name);
        frame->setColor(color);
        markChanged(row - 1);
    }
    fill();
    setFocus();
}

// Fills and places the panel but leaves showing it to updateMemoPanelAt, which acts on the result.
// The remembered cell is reset first, so after a false result commitMemoPanel has no cell to write
// to.
bool ScheduleList::showMemoPanelFor(int row, int col) {
    m_memoPanelRow = -1;
    m_memoPanelCol = -1;
    if (m_memoPanel == nullptr || row < 1 || row >= gridRowCount() || !isTextColumn(col))
        return false;
    const QString text = cellText(row, col);
    const int textWidth = QFontMetrics(m_delegate->cellFont()).horizontalAdvance(text);
    if (columnWidth(col) >= textWidth)
        return false;
    const QRect cell = cellRect(row, col);
    if (cell.isEmpty())
        return false;
    m_memoPanel->setPanelWidth(columnWidth(col));
    m_memoPanel->setText(text);
    // Moves the panel left until up to 100 pixels of the text fit. With the cell at 350, a text
    // 240 wide and a list 400 wide, the shift is 350 + 100 - 400 = 50 and the panel starts at 300.
    const int shift = qMax(0, cell.left() + qMin(textWidth, 100) - width());
    int top = cell.top();
    // A panel that would run past the bottom is lined up with the lower edge of the row and grows
    // upwards instead.
    if (top + m_memoPanel->height() > height())
        top = cell.top() + kRowHeight - m_memoPanel->height();
    m_memoPanel->move(cell.left() - shift, top);
    m_memoPanel->setMemoColor(m_editing ? kEditingMemoColor : 0xFFFFFF);
    m_memoPanel->setMaxLength(!m_editing ? 0 : col == Item ? m_itemLimit : m_memoLimit);
    m_memoPanelRow = row;
    m_memoPanelCol = col;
    return true;
}

// Acts only on the cell the panel covers now; otherwise a change elsewhere would pull the panel
// over to that cell. The panel hides if the new text fits its column.
void ScheduleList::refreshMemoPanelOver(int row, int col) {
    if (m_memoPanel != nullptr && m_memoPanel->isVisible() && row == m_memoPanelRow &&
        col == m_memoPanelCol)
        updateMemoPanelAt(row, col);
}

void ScheduleList::commitMemoPanel() {
    if (m_memoPanel == nullptr || m_memoPanelRow < 1 || !isTextColumn(m_memoPanelCol))
        return;
    // The cell gets the text first, since both commits read it from there.
    setCellText(m_memoPanelRow, m_memoPanelCol, m_memoPanel->memoText());
    if (m_memoPanelCol == Item)
        commitItemText(m_memoPanelRow, true);
    else
        commitMemoText(m_memoPanelRow, true);
    m_memoPanel->hide();
    setFocus();
}
