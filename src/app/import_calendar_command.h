// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar_publisher_loader.h"
#include "day_importer.h"

#include <QObject>

class Clock;
class DayFileCommands;
class Prompter;
class QAction;
class QWidget;

// File → Import from Calendar, and an .ics file opened or dropped: the day made from a
// CalDAV calendar or an iCalendar file by the calendar module, shown through the day's file
// commands (which ask before the shown day goes).
class ImportCalendarCommand : public QObject, public DayImporter {
    Q_OBJECT
public:
    // `window` owns the command, the dialog and the messages; `calendarFile` remembers the
    // calendar last used.
    ImportCalendarCommand(QAction* action, DayFileCommands& fileCommands, Prompter& prompter,
                          const Clock& clock, QString calendarFile, QWidget* window);

    bool importDay(const QString& icsFile, DayPlan& plan, QString& title) override;

private:
    Prompter& m_prompter;
    const Clock& m_clock;
    QString m_calendarFile;
    QWidget* m_window;
    CalendarPublisherLoader m_module;
};
