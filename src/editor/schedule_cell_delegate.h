// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStyledItemDelegate>

class ScheduleList;

// Paints every cell of the schedule list (colour swatch, current-cell frame, grey unused
// rows) and opens the length-limited editor of item and memo cells.
class ScheduleCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr quint32 kCurrentCellFill = 0xFFC896;

    explicit ScheduleCellDelegate(ScheduleList* list);

    const QFont& cellFont() const { return m_cellFont; }
    // The cells' font follows the interface language (fonts::family).
    void updateCellFont();

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

private:
    ScheduleList* m_list;
    QFont m_cellFont;
};
