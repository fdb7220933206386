// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse and keyboard rules of the schedule list.
#include "schedule_list.h"

#include "frame_cell_rules.h"
#include "item_name_pool.h"
#include "memo_panel.h"
#include "time_entry_combo.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

using namespace frame_cells;

namespace {
bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// Only item and memo cells of frames take typed text, and only while scheduling; the memo
// panel takes it instead while it is shown.
bool ScheduleList::canEditText(const QModelIndex& index) const {
    return m_editing && index.isValid() && isTextColumn(index.column()) &&
           frameAtRow(index.row() + 1) != nullptr &&
           (m_memoPanel == nullptr || !m_memoPanel->isVisible());
}

bool ScheduleList::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!canEditText(index))
        return false;
    return QTableWidget::edit(index, trigger, event);
}

void ScheduleList::textEditorOpened(int row, int col, QWidget* editor) {
    m_textEditPending = true;
    m_textEditRow = row;
    m_textEditCol = col;
    m_openEditor = editor;
}

// Every way the inline editor hands its text over (Enter, leaving the cell, losing the
// focus) ends here, before the current cell changes.
void ScheduleList::commitData(QWidget* editor) {
    QTableWidget::commitData(editor);
    if (!m_textEditPending)
        return;
    m_textEditPending = false;
    if (m_textEditCol == Item)
        commitItemText(m_textEditRow, true);
    else if (m_textEditCol == Memo)
        commitMemoText(m_textEditRow, true);
}

// However the inline editor ends (Esc drops its text without a commit), no edit is
// pending after it: the cell keys and the Ctrl keys work on the cells again.
void ScheduleList::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor == m_openEditor) {
        m_textEditPending = false;
        m_openEditor = nullptr;
    }
    QTableWidget::closeEditor(editor, hint);
}

void ScheduleList::hidePickList() {
    if (!m_itemPool.isNull())
        m_itemPool->hidePickList();
}

QWidget* ScheduleList::pickListParent() const {
    return m_firstParent.isNull() ? const_cast<ScheduleList*>(this) : m_firstParent.data();
}

void ScheduleList::setItemPool(ItemNamePool* pool) {
    m_itemPool = pool;
    if (pool != nullptr)
        pool->setOnPick([this] { applyPoolName(); });
}

void ScheduleList::setPrompter(Prompter* prompter) {
    m_prompter = prompter;
    if (m_memoPanel != nullptr)
        m_memoPanel->setPrompter(prompter);
}

void ScheduleList::setMemoPanelEnabled(bool enabled) {
    if (enabled == m_memoPanelEnabled)
        return;
    m_memoPanelEnabled = enabled;
    if (!enabled) {
        delete m_memoPanel;
        m_memoPanel = nullptr;
        return;
    }
    m_memoPanel = new MemoPanel(this);
    m_memoPanel->setObjectName(QStringLiteral("memoPanel"));
    m_memoPanel->hide();
    QPalette palette = m_memoPanel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_memoPanel->setPalette(palette);
    m_memoPanel->setMemoColor(0xFFFFFF);
    m_memoPanel->setBordered(false);
    m_memoPanel->setPrompter(m_prompter);
    if (m_editing) {
        m_memoPanel->setEditable(true);
        m_memoPanel->setOnMemoPanelCommit([this] { commitMemoPanel(); });
    }
}

// Shows the memo panel over the cell when its text does not fit, else hides it.
void ScheduleList::updateMemoPanelAt(int row, int col) {
    if (m_memoPanel == nullptr)
        return;
    const bool show = showMemoPanelFor(row, col);
    m_memoPanel->setVisible(show);
    if (show)
        m_memoPanel->raise();
}

void ScheduleList::onGridClicked(const QModelIndex& index) {
    closeTimeEditor(true);
    hidePickList();
    if (m_memoPanel != nullptr && m_memoPanel->isVisible()) {
        // Text edited in the panel goes back to the cell it covered.
        if (m_memoPanel->memoText() != m_memoPanel->text())
            commitMemoPanel();
        m_memoPanel->hide();
    }
    if (m_memoPanel != nullptr && m_memoPanelTrigger == 1)
        updateMemoPanelAt(index.row() + 1, index.column());
}

void ScheduleList::mouseReleaseEvent(QMouseEvent* event) {
    QTableWidget::mouseReleaseEvent(event);
    if (m_memoPanel != nullptr && m_memoPanelTrigger == 0) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid())
            updateMemoPanelAt(index.row() + 1, index.column());
    }
}

void ScheduleList::onGridDoubleClicked(const QModelIndex& index) {
    const int row = index.row() + 1;
    const int col = index.column();
    if (col != Item)
        hidePickList();
    if (!m_editing || frameAtRow(row) == nullptr)
        return;
    if (col == Color) {
        pickColor(row);
    } else if (col == Item) {
        if (!m_itemPool.isNull()) {
            QWidget* parent = pickListParent();
            const QPoint at = parent->mapFromGlobal(mapToGlobal(cellRect(row, col).bottomLeft()));
            m_itemPool->showPickList(parent, at.x(), at.y() + 1);
        }
    } else if (isTimeColumn(col)) {
        openTimeEditor(col, -1);
    }
}

void ScheduleList::contextMenuEvent(QContextMenuEvent* event) {
    if (m_popupMenu.isNull()) {
        QTableWidget::contextMenuEvent(event);
        return;
    }
    // The Menu key opens the menu at the cursor cell, a click at the clicked cell.
    const QModelIndex index =
        event->reason() == QContextMenuEvent::Keyboard ? currentIndex() : indexAt(event->pos());
    if (!index.isValid())
        return;
    popUpMenuAt(index);
}

void ScheduleList::popUpMenuAt(const QModelIndex& index) {
    setCurrentIndex(index);
    closeTimeEditor(false);
    const QRect cell = cellRect(index.row() + 1, index.column());
    m_popupMenu->popup(mapToGlobal(cell.bottomLeft()));
}

// Tab runs through the cells of the frames: past the last frame it comes back to the first
// cell. Tab from the last frame's last cell and Shift+Tab from the first cell leave the list
// (answered with leavesList), as Ctrl+Tab does from any cell.
bool ScheduleList::tabWrap(bool backward) {
    const DayPlan* plan = planInUse();
    if (plan == nullptr || plan->count() >= gridRowCount())
        return false;
    const int lastRow = plan->count();
    const int row = cursorRow();
    if (!backward && row > lastRow) {
        moveCursorTo(1, 0);
        return true;
    }
    return false;
}

bool ScheduleList::leavesList(bool backward) const {
    const DayPlan* plan = planInUse();
    const int lastRow = plan != nullptr ? plan->count() : 0;
    const int row = cursorRow();
    const int col = cursorColumn();
    if (backward)
        return row <= 1 && col == 0;
    return row == lastRow && col == kColumnCount - 1;
}

void ScheduleList::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const int row = cursorRow();
    const int col = cursorColumn();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    bool handled = false;

    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        const bool backward = key == Qt::Key_Backtab || shift;
        if (ctrl) {
            // Past the cells to the next control, whatever cell the cursor is on: the item
            // view's own focusNextPrevChild would move to the next cell instead.
            // NOLINTNEXTLINE(bugprone-parent-virtual-call)
            QAbstractScrollArea::focusNextPrevChild(!backward);
            return;
        }
        if (leavesList(backward)) {
            // Unaccepted, the Tab moves the focus on to the next control.
            event->ignore();
            return;
        }
        handled = tabWrap(backward);
    }
    if (key == Qt::Key_F10 && shift && !ctrl && !m_popupMenu.isNull() && currentIndex().isValid()) {
        popUpMenuAt(currentIndex());
        return;
    }
    if (key == Qt::Key_Escape) {
        closeTimeEditor(false);
        if (m_memoPanel != nullptr)
            m_memoPanel->hide();
        handled = true;
    }
    if (key == Qt::Key_Delete && m_editing) {
        cutCell(row, col, false);
        handled = true;
    }
    if (ctrl && !m_textEditPending) {
        if (key == Qt::Key_C) {
            copyCell(row, col);
            handled = true;
        } else if (m_editing && key == Qt::Key_V) {
            pasteCell(row, col);
            handled = true;
        } else if (m_editing && ((key == Qt::Key_Z && shift) || key == Qt::Key_Y)) {
            redo();
            handled = true;
        } else if (m_editing && key == Qt::Key_Z) {
            undo();
            handled = true;
        } else if (m_editing && (key == Qt::Key_X || key == Qt::Key_D)) {
            cutCell(row, col, key == Qt::Key_X);
            handled = true;
        }
    }
    // Keys that edit a cell act only on rows that hold a frame.
    if (!handled && !ctrl && m_editing && workPlan() != nullptr && frameAtRow(row) != nullptr) {
        if (col == Color && isEnter(key)) {
            pickColor(row);
            handled = true;
        } else if (isTimeColumn(col) && key >= Qt::Key_0 && key <= Qt::Key_9) {
            openTimeEditor(col, key - Qt::Key_0);
            handled = true;
        } else if (isTimeColumn(col) && isEnter(key)) {
            openTimeEditor(col, -1);
            handled = true;
        } else if (isTextColumn(col) && isEnter(key)) {
            edit(currentIndex(), QAbstractItemView::EditKeyPressed, event);
            handled = true;
        }
    }
    hidePickList();
    if (m_memoPanel != nullptr && isEnter(key) && m_memoPanelTrigger == 2 &&
        !m_memoPanel->isVisible()) {
        updateMemoPanelAt(row, col);
        handled = true;
    }
    if (!handled)
        QTableWidget::keyPressEvent(event);
}
