// SPDX-License-Identifier: GPL-3.0-or-later
#include "publish_command.h"

#include "alarm_settings.h"
#include "clock.h"
#include "day_document.h"

#include <QAction>
#include <QWidget>

// Connects the action to publish() and keeps what a request needs. The window is the QObject
// parent and deletes this object; the document must outlive it, being used again at each trigger.
PublishCommand::PublishCommand(QAction* action, const DayDocument& document,
                               const AlarmSettings& alarmSettings, Prompter& prompter,
                               const Clock& clock, QString calendarFile, QWidget* window)
    : QObject(window), m_document(document), m_alarmSettings(alarmSettings), m_prompter(prompter),
      m_clock(clock), m_calendarFile(std::move(calendarFile)), m_window(window) {
    connect(action, &QAction::triggered, this, &PublishCommand::publish);
}

void PublishCommand::publish() {
    CalendarPublishRequest request;
    request.parent = m_window;
    request.prompter = &m_prompter;
    // Points at the document's own plan, not a copy. Title, lead minutes and date are likewise
    // read at each trigger, so later edits are included.
    request.plan = &m_document.plan();
    request.title = m_document.title();
    request.alarmMinutes = m_alarmSettings.publishedLeadMinutes();
    request.date = m_clock.now().date();
    request.rememberedCalendarFile = m_calendarFile;
    m_publisher.publish(request);
}
