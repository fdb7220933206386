// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_side_panel.h"

#include "calendar_view.h"

#include <QFrame>

CalendarSidePanel::CalendarSidePanel(const Clock* today, QWidget* parent) : SidePanel(parent) {
    setObjectName(QStringLiteral("calendarSidePanel"));
    calendarBevel = addBevel(this, "calendarBevel");
    calendarView = new CalendarView(today, this);
    calendarView->setFontSize(10);
    // layoutLastSection works on both the bevel and the view, so they are created before any
    // layout.
    layoutSections();
}

void CalendarSidePanel::layoutLastSection(int top) {
    // Must precede the centring, as it can resize the view. With a bevel width of 182 the limit is
    // 174, and a view that wide lands at x = 4.
    calendarView->setWidthLimit(bevelWidth() - 8);
    calendarView->move((bevelWidth() - calendarView->width()) / 2, top + 4);
    placeBevel(calendarBevel, top, bevelWidth(), calendarView->height());
}

void CalendarSidePanel::recentreCalendar() {
    calendarView->layoutControls();
    calendarView->move((bevelWidth() - calendarView->width()) / 2 + calendarBevel->x(),
                       calendarView->y());
    placeBevel(calendarBevel, calendarBevel->y(), bevelWidth(), calendarView->height());
}
