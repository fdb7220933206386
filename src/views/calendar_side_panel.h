// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "side_panel.h"

class Clock;
class CalendarView;

// The side panel outside scheduling mode: clock, current schedule and a month calendar.
class CalendarSidePanel : public SidePanel {
    Q_OBJECT
public:
    // The clock says what today is for the calendar; not owned.
    CalendarSidePanel(const Clock* today, QWidget* parent);

    // Lays the calendar out again and centres it in its bevel.
    void recentreCalendar();

    CalendarView* calendarView = nullptr;
    QFrame* calendarBevel = nullptr;

protected:
    void layoutLastSection(int top) override;
};
