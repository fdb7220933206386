// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>

class DayPlan;
class Prompter;
class QWidget;

// File → Publish to Calendar lives in a module loaded on first use, so that its libraries
// (Qt Network, the secret store, libical) stay out of the program's start. The window
// hands it everything it needs; the module keeps no state of the window's.
struct CalendarPublishRequest {
    QWidget* parent = nullptr; // owns the dialog and the messages
    Prompter* prompter = nullptr;
    const DayPlan* plan = nullptr;
    QString title;
    // The alarm points that are on, as minutes before an item's end.
    QList<int> alarmMinutes;
    // The date the dialog offers.
    QDate date;
    // Where the calendar's address and user are remembered (never the password).
    QString rememberedCalendarFile;
};

// File → Import from Calendar: what the module needs to make a day from a calendar.
struct CalendarImportRequest {
    QWidget* parent = nullptr; // owns the dialog and the messages
    Prompter* prompter = nullptr;
    // The date the dialog offers.
    QDate date;
    // An iCalendar file opened or dropped: the source offered first; empty: the calendar.
    QString icsFile;
    // Where the calendar's address and user are remembered (never the password).
    QString rememberedCalendarFile;
};

class CalendarPublisher {
public:
    virtual ~CalendarPublisher() = default;
    // Asks for the calendar and the date, publishes the day and tells the result or the
    // error through the prompter.
    virtual void publish(const CalendarPublishRequest& request) = 0;
    // Asks for the source (the calendar or an .ics file) and the date and makes the day by
    // the rules of tdmk import into `plan` and `title`; false when cancelled or after
    // telling why not through the prompter.
    virtual bool importDay(const CalendarImportRequest& request, DayPlan& plan, QString& title) = 0;
};

// The module and its entry, which makes a publisher the caller owns.
inline constexpr const char* calendarPublisherModule = "tidemark_publish";
inline constexpr const char* calendarPublisherEntry = "tidemarkCreateCalendarPublisher";
using CalendarPublisherFactory = CalendarPublisher*();
