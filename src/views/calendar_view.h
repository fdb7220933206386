// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFrame>
#include <QList>
#include <QLocale>
#include <QSize>
#include <QTextCharFormat>

class Clock;
class QCalendarWidget;
class QPushButton;

// A month calendar for looking up dates, with a button that goes back to today.
class CalendarView : public QFrame {
    Q_OBJECT
public:
    // The clock says what today is; not owned.
    explicit CalendarView(const Clock* clock, QWidget* parent = nullptr);

    int fontSize() const { return m_fontSize; }
    void setFontSize(int pointSize);
    // The calendar is never wider than this (its host's room); 0 for no limit.
    void setWidthLimit(int width);
    // Sizes the frame to the calendar and the button below it, and shows today.
    void layoutControls();
    void showToday();

    QCalendarWidget* monthCalendar = nullptr;
    QPushButton* todayButton = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fitWeekdayHeader(int calendarWidth);
    QSize calendarSizeHint();
    const Clock* m_clock;
    int m_fontSize = 0;
    int m_widthLimit = 0;

    // What the calendar's size hint was measured with, and the hint.
    struct HintInputs {
        QFont font;
        QLocale locale;
        QList<QTextCharFormat> formats; // the header's and each weekday's
        bool operator==(const HintInputs&) const = default;
    };
    HintInputs m_hintInputs;
    QSize m_hint;
};
