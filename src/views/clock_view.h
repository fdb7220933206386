// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock_texts.h"
#include "schedule_time.h"

#include <QChar>
#include <QFrame>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class TickingLabel;

// The side panel's digital clock with its 24H and SEC check boxes. The boxes change the
// clock and report to the window, which keeps the options.
class ClockView : public QFrame {
    Q_OBJECT
public:
    explicit ClockView(QWidget* parent = nullptr);

    ScheduleTime time() const { return m_time; }
    // Redraws only when the time differs from the one shown.
    void setTime(const ScheduleTime& time);
    bool use24H() const { return m_use24H; }
    void setUse24H(bool use24H);
    bool showSeconds() const { return m_showSeconds; }
    void setShowSeconds(bool showSeconds);

    void setOn24HChanged(std::function<void()> handler) { m_on24HChanged = std::move(handler); }
    void setOnSecondsChanged(std::function<void()> handler) {
        m_onSecondsChanged = std::move(handler);
    }

    // How often the face was rewritten (the tick must not rewrite an unchanged face).
    int redrawCount() const { return m_redrawCount; }

    QLabel* amPmLabel = nullptr;
    TickingLabel* clockLabel = nullptr;
    QFrame* separatorLine = nullptr;
    QCheckBox* _24H_CheckBox = nullptr;
    QCheckBox* secondsCheckBox = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void redraw();
    // Sizes the clock label for every text of text's form.
    void fitClockLabel(const QString& text);
    void retranslate();
    void boxChanged(QCheckBox* box, bool checked);

    ScheduleTime m_time;
    bool m_use24H = true;
    bool m_showSeconds = false;
    std::function<void()> m_on24HChanged;
    std::function<void()> m_onSecondsChanged;
    int m_redrawCount = 0;
    // What the labels show, so that an unchanged face is not written again.
    clock_texts::ClockFace m_shownFace;
    // The widest digit of the clock's font and the text the label was last sized for.
    QChar m_widestDigit;
    QString m_fittedText;
};
