// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_frame.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QTimeEdit;

// Edit → Insert at…: the start, the duration and the name of a new item, typed in one go.
class InsertAtDialog final : public QDialog {
    Q_OBJECT
public:
    // `names` are offered in the name box; the start shown first is `start`.
    InsertAtDialog(const QStringList& names, const QTime& start, QWidget* parent = nullptr);

    // The item as typed (start, duration and name; no colour yet).
    ScheduleFrame frame() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void updateOk();

    QTimeEdit* m_start;
    QTimeEdit* m_duration;
    QComboBox* m_name;
    QDialogButtonBox* m_buttons;
};
