// File → Publish to calendar: the day into a CalDAV calendar, as tdmk publish does. The
// work is done by the calendar module; the window hands it the day and its settings.
#include "main_window.h"

#include "clock.h"
#include "settings_location.h"

#include <QAction>

void MainWindow::setupPublishCommand() {
    connect(commands.action("publishAction"), &QAction::triggered, this,
            &MainWindow::publishToCalendar);
}

void MainWindow::publishToCalendar() {
    CalendarPublishRequest request;
    request.parent = this;
    request.prompter = services.prompter;
    request.plan = &document.plan();
    request.title = document.title();
    request.alarmMinutes = m_application.alarmSettings().enabledLeadMinutes();
    request.date = services.clock->now().date();
    request.rememberedCalendarFile = settings_location::calendarFile();
    calendarPublisher.publish(request);
}
