// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_cell_delegate.h"

#include "color_value.h"
#include "fonts.h"
#include "frame_cell_rules.h"
#include "schedule_list.h"

#include <QLineEdit>
#include <QPainter>

// Draws the schedule list's cells and supplies the line editor for typed text, with the list as
// the source of frames, limits and the current cell. Painting looks up the row's frame to choose a
// background, then draws the text held by the table model over it. When an edit begins, Qt calls
// createEditor, which reports the new editor to the list, and then setEditorData, which loads the
// text and its limit. The cell font is cached, so updateCellFont must run again when the interface
// language changes.
ScheduleCellDelegate::ScheduleCellDelegate(ScheduleList* list)
    : QStyledItemDelegate(list), m_list(list) {
    updateCellFont();
}

void ScheduleCellDelegate::updateCellFont() {
    m_cellFont = fonts::font(QStringLiteral("MS UI Gothic"), -12);
}

void ScheduleCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const int row = index.row() + 1;
    const int col = index.column();
    const ScheduleFrame* frame = m_list->frameAtRow(row);
    QRect textRect = option.rect;
    painter->save();
    // The null test comes first because the colour branch reads the frame. The colour branch
    // precedes the current-cell one, so a swatch keeps its look under the cursor.
    if (frame == nullptr) {
        painter->fillRect(option.rect, m_list->palette().color(QPalette::Button));
    } else if (col == frame_cells::Color) {
        // A swatch with a white rim.
        painter->fillRect(option.rect, Qt::white);
        textRect = option.rect.adjusted(1, 1, -1, -1);
        painter->fillRect(textRect, toQColor(frame->color()));
    } else if (index == m_list->currentIndex()) {
        painter->fillRect(option.rect, Qt::black);
        // Shrinking by one pixel on each side leaves the black fill visible as a frame.
        textRect = option.rect.adjusted(1, 1, -1, -1);
        painter->fillRect(textRect, toQColor(kCurrentCellFill));
    } else {
        painter->fillRect(option.rect, Qt::white);
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        // Keeps long text off the rim and out of the neighbouring cells; restore() lifts the clip
        // again.
        painter->setClipRect(textRect);
        painter->setFont(m_cellFont);
        painter->setPen(Qt::black);
        const Qt::Alignment horizontal =
            col == frame_cells::Memo ? Qt::AlignLeft : Qt::AlignHCenter;
        painter->drawText(textRect, int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), text);
    }
    painter->restore();
}

QWidget* ScheduleCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("cellEditor"));
    editor->setFrame(false);
    editor->setFont(fonts::font(QStringLiteral("MS UI Gothic"), 9));
    m_list->textEditorOpened(index.row() + 1, index.column(), editor);
    return editor;
}

// The limit stops typing only: a longer text read from a file is not cut by opening it.
void ScheduleCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    const int limit =
        index.column() == frame_cells::Item ? m_list->itemLimit() : m_list->memoLimit();
    // With a limit of 16, a 5-character text may grow to 16, while a 20-character one keeps its 20
    // and cannot grow.
    line->setMaxLength(qMax<int>(limit, int(text.size())));
    line->setText(text);
}
