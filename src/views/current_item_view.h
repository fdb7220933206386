// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_time.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class TickingLabel;

// The running item: its name, start, end and the time that remains. Each setter rewrites
// only the texts that depend on what changed.
class CurrentItemView : public QFrame {
    Q_OBJECT
public:
    explicit CurrentItemView(QWidget* parent = nullptr);

    void setNow(const ScheduleTime& now);
    void setShowSeconds(bool showSeconds);
    void setUse24H(bool use24H);
    void setItemStart(const ScheduleTime& start);
    // The end as start + duration, hours not wrapped (25:00 for 01:00 the next day).
    void setItemEnd(const ScheduleTime& end);
    // The item text, also its hint.
    void setItemName(const QString& name);
    // No item: the texts a new view starts with.
    void clearItem();
    void setWidth(int width);

    bool use24H() const { return m_use24H; }
    bool showSeconds() const { return m_showSeconds; }
    // How often a time field was rewritten (the tick must not rewrite an unchanged text).
    int textWrites() const { return m_textWrites; }

    QLabel* currentItemTitleLabel = nullptr;
    QLabel* itemNameLabel = nullptr;
    QLabel* startTimeLabel = nullptr;
    QLabel* endTimeLabel = nullptr;
    QLabel* remainingTimeLabel = nullptr;
    QLineEdit* itemNameEdit = nullptr;
    QLineEdit* startTimeEdit = nullptr;
    QLineEdit* endTimeEdit = nullptr;
    // Changes every second with seconds shown: drawn as the other fields, repainted by the
    // character.
    TickingLabel* remainingTimeEdit = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void announceItem();
    void layoutControls();
    void writeStart();
    void writeEnd();
    void writeRemaining();
    template <typename Field> void showText(Field* field, const QString& text);

    ScheduleTime m_itemStart;
    ScheduleTime m_itemEnd;
    ScheduleTime m_now;
    bool m_use24H = true;
    bool m_showSeconds = false;
    int m_labelWidth = 0;
    int m_editWidth = 0;
    int m_textWrites = 0;
};
