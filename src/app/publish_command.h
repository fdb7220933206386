// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar_publisher_loader.h"

#include <QObject>

class AlarmSettings;
class Clock;
class DayDocument;
class Prompter;
class QAction;
class QWidget;

// File → Publish to Calendar: the day into a CalDAV calendar, as tdmk publish does. The
// work is done by the calendar module; this hands it the day and its settings.
class PublishCommand : public QObject {
    Q_OBJECT
public:
    // `window` owns the command, the dialog and the messages; `calendarFile` remembers the
    // calendar last published to.
    PublishCommand(QAction* action, const DayDocument& document, const AlarmSettings& alarmSettings,
                   Prompter& prompter, const Clock& clock, QString calendarFile, QWidget* window);

private:
    void publish();

    const DayDocument& m_document;
    const AlarmSettings& m_alarmSettings;
    Prompter& m_prompter;
    const Clock& m_clock;
    QString m_calendarFile;
    QWidget* m_window;
    CalendarPublisherLoader m_publisher;
};
