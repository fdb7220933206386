#pragma once

#include "j_sch_time.h"

#include <QFrame>

class QLabel;
class QLineEdit;

// The running item: its name, start, end and the time that remains. Each setter rewrites
// only the texts that depend on what changed.
class TJCurSchView : public QFrame {
    Q_OBJECT
public:
    explicit TJCurSchView(QWidget* parent = nullptr);

    void setNow(const JSchTime& now);
    void setShowSeconds(bool showSeconds);
    void setUse24H(bool use24H);
    void setItemStart(const JSchTime& start);
    // The end as start + duration, hours not wrapped (25:00 for 01:00 the next day).
    void setItemEnd(const JSchTime& end);
    // The item text, also its hint.
    void setItemName(const QString& name);
    void setWidth(int width);

    bool use24H() const { return m_use24H; }
    bool showSeconds() const { return m_showSeconds; }

    QLabel* LabelCurSchTitle = nullptr;
    QLabel* LabelSchItem = nullptr;
    QLabel* LabelStartTime = nullptr;
    QLabel* LabelEndTime = nullptr;
    QLabel* LabelRemainTime = nullptr;
    QLineEdit* EditSchItem = nullptr;
    QLineEdit* EditStartTime = nullptr;
    QLineEdit* EditEndTime = nullptr;
    QLineEdit* EditRemainTime = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutControls();
    void writeStart();
    void writeEnd();
    void writeRemaining();

    JSchTime m_itemStart;
    JSchTime m_itemEnd;
    JSchTime m_now;
    bool m_use24H = true;
    bool m_showSeconds = false;
    int m_labelWidth = 0;
    int m_editWidth = 0;
};
