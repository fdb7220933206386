// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class ClockFollower;
class DayFileCommands;
class QCheckBox;
class QPushButton;
class QToolButton;
class WeekContext;

// The weekday panel under the view buttons: Today and the seven weekday buttons, which open
// the week's day files, the today mark and the mark of the weekday shown. It follows the
// week, the file commands and the clock follower by their signals. Its object names are the
// ones the window's texts and the tests find the controls by.
class WeekPanel : public QWidget {
    Q_OBJECT
public:
    WeekPanel(WeekContext& week, const ClockFollower& follower, DayFileCommands& fileCommands,
              QWidget* parent = nullptr);

    // sundayButton .. saturdayButton for 0 Sunday .. 6 Saturday.
    QPushButton* weekdayButton(int weekday) const { return m_weekdayButtons[weekday]; }
    // Places the today mark; does nothing while the date stays the same.
    void markToday();
    // The start-up check box follows the week's auto-open setting.
    void showAutoOpen();
    // The weekday captions in the interface language; the other captions are the window's.
    void retranslate();

private:
    // Each weekday button goes out when the week names no usable file for it.
    void refreshButtons();
    void disableButtons();
    // The open weekday's mark follows the week's shown weekday.
    void markOpenWeekday(int weekday);
    // Bold and underlined: the weekday shown while the clock follows another one.
    void showOtherWeekday(bool other);

    WeekContext& m_week;
    const ClockFollower& m_follower;
    DayFileCommands& m_fileCommands;
    QToolButton* m_todayButton = nullptr;
    QPushButton* m_weekdayButtons[7] = {};
    QCheckBox* m_autoOpenCheckBox = nullptr;
    QWidget* m_todayMark = nullptr;
    QWidget* m_openWeekdayMark = nullptr;
    // The weekday the today mark sits on (-1 before it is first placed).
    int m_todayMarkedWeekday = -1;
};
