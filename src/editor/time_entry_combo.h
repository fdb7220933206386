// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_time.h"

#include <QFrame>
#include <QPoint>

#include <functional>

class QComboBox;
class QLabel;

// The inline time editor of the schedule list: an hour box and a minute box, each typed
// into or picked from its drop-down list. It can be dragged aside by its border. Tab,
// Shift+Tab, the arrow keys at a box's edge, ":" and "." move between the boxes and never
// leave the editor; a whole time typed into the hour box ("0630", "630", "6:30") fills
// both boxes. Values beyond a box's range are shown clamped before they are used.
class TimeEntryCombo : public QFrame {
    Q_OBJECT
public:
    explicit TimeEntryCombo(QWidget* parent = nullptr);

    // Hours above 24 show 24, minutes above 59 show 59; the second is dropped.
    void setValue(const ScheduleTime& time);
    const ScheduleTime& value() const { return m_value; }
    // Reads both boxes, clamped, into the value (24 takes no minutes); false (nothing
    // changes) when a box does not hold a whole decimal number.
    bool readValue();
    // 0-24 for durations, 0-23 for times of day.
    void setHourRange(bool withTwentyFour);

    // Told of Enter (after the value was read) and Esc pressed in a box.
    void setOnKey(std::function<void(int)> onKey) { m_onKey = std::move(onKey); }
    // Run after a double-click in a box read the value.
    void setOnDoubleClick(std::function<void()> onDoubleClick) {
        m_onDoubleClick = std::move(onDoubleClick);
    }

    QComboBox* hourBox() const { return m_hourBox; }
    QComboBox* minuteBox() const { return m_minuteBox; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QComboBox* makeBox(const char* name, int left, int itemCount);
    QComboBox* boxOf(QObject* watched) const;
    bool clamp(QComboBox* box);
    // A whole time in the hour box is shared out to both boxes.
    void splitHourBox();
    // The focus goes to box with its text selected, ready to be typed over.
    void moveTo(QComboBox* box);
    // True when the key was used up.
    bool handleKey(QComboBox* box, QKeyEvent* event);

    QComboBox* m_hourBox = nullptr;
    QLabel* m_separatorLabel = nullptr;
    QComboBox* m_minuteBox = nullptr;
    ScheduleTime m_value;
    std::function<void(int)> m_onKey;
    std::function<void()> m_onDoubleClick;
    bool m_dragging = false;
    QPoint m_dragOrigin;
    QPoint m_dragStart;
};
