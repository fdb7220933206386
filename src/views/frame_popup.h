// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_frame.h"

#include <QFrame>

#include <optional>

class QLabel;

// The read-only pop-up a graph shows while the pointer rests on an item name: the frame's
// item, its time span and its memo, one row each.
class FramePopup : public QFrame {
    Q_OBJECT
public:
    explicit FramePopup(QWidget* parent = nullptr);

    // Shows the frame's rows and fits the height; none (or a frame without a name) empties
    // the values.
    void showFrame(const ScheduleFrame* frame);
    const std::optional<ScheduleFrame>& frame() const { return m_frame; }
    void setWidth(int width);

    int lineHeight() const { return m_lineHeight; }
    int labelWidth() const { return m_labelWidth; }
    QString valueText(int row) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void setCaptions();
    void layoutRows();

    std::optional<ScheduleFrame> m_frame;
    int m_lineHeight = 0;
    int m_labelWidth = 0;
    QLabel* m_captions[3] = {};
    QLabel* m_values[3] = {};
};
