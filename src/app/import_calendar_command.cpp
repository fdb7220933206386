// SPDX-License-Identifier: GPL-3.0-or-later
#include "import_calendar_command.h"

#include "clock.h"
#include "day_file_commands.h"

#include <QAction>
#include <QWidget>

// Connects the import action to the day file commands and registers itself there as their day
// importer. The commands run the import; importDay only packs the window, prompter, date and files
// into a request and passes on the calendar module's result, with plan and title handed through by
// reference.
ImportCalendarCommand::ImportCalendarCommand(QAction* action, DayFileCommands& fileCommands,
                                             Prompter& prompter, const Clock& clock,
                                             QString calendarFile, QWidget* window)
    : QObject(window), m_prompter(prompter), m_clock(clock),
      m_calendarFile(std::move(calendarFile)), m_window(window) {
    fileCommands.setDayImporter(this);
    connect(action, &QAction::triggered, &fileCommands, &DayFileCommands::importFromCalendar);
}

bool ImportCalendarCommand::importDay(const QString& icsFile, DayPlan& plan, QString& title) {
    CalendarImportRequest request;
    request.parent = m_window;
    request.prompter = &m_prompter;
    // The date is the given clock's current day, whatever day the window shows.
    request.date = m_clock.now().date();
    request.icsFile = icsFile;
    request.rememberedCalendarFile = m_calendarFile;
    return m_module.importDay(request, plan, title);
}
