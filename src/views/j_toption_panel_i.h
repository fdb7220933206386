#pragma once

#include "j_t_side_panel.h"

class Clock;
class TJCalendarView;

// The side panel outside scheduling mode: clock, current schedule and a month calendar.
class JToptionPanel_I : public JTSidePanel {
    Q_OBJECT
public:
    // The clock says what today is for the calendar; not owned.
    JToptionPanel_I(const Clock* today, QWidget* parent);

    // Lays the calendar out again and centres it in its bevel.
    void recentreCalendar();

    TJCalendarView* calendarView = nullptr;
    QFrame* calendarBevel = nullptr;

protected:
    void layoutLastSection(int top) override;
};
