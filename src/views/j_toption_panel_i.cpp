/*
 * Adds a month calendar as the last section of the side panel, sized to fit the bevel and centred
 * in it.
 */
#include "j_toption_panel_i.h"

#include "tj_calendar_view.h"

#include <QFrame>

JToptionPanel_I::JToptionPanel_I(const Clock* today, QWidget* parent) : JTSidePanel(parent) {
    setObjectName(QStringLiteral("optionPanelI"));
    calendarBevel = addBevel(this, "calendarBevel");
    calendarView = new TJCalendarView(today, this);
    calendarView->setFontSize(10);
    // Only possible now, since layoutLastSection uses the calendar and its bevel.
    layoutSections();
}

void JToptionPanel_I::layoutLastSection(int top) {
    // The limit comes first because the calendar's resulting width and height are read below.
    calendarView->setWidthLimit(bevelWidth() - 8);
    calendarView->move((bevelWidth() - calendarView->width()) / 2, top + 4);
    placeBevel(calendarBevel, top, bevelWidth(), calendarView->height());
}

// Keeps the tops of calendar and bevel, so the sections above need no new layout.
void JToptionPanel_I::recentreCalendar() {
    calendarView->layoutControls();
    calendarView->move((bevelWidth() - calendarView->width()) / 2 + calendarBevel->x(),
                       calendarView->y());
    placeBevel(calendarBevel, calendarBevel->y(), bevelWidth(), calendarView->height());
}
