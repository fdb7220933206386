// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar_publisher.h"

#include <QCoreApplication>

// Publishing through the dialog into a CalDAV calendar, as tdmk publish does, and importing
// a day from one (or from an .ics file) as tdmk import does: the address and the user are
// remembered, the password is kept in the desktop's secret store.
class CalDavCalendarPublisher final : public CalendarPublisher {
    Q_DECLARE_TR_FUNCTIONS(CalDavCalendarPublisher)
public:
    void publish(const CalendarPublishRequest& request) override;
    bool importDay(const CalendarImportRequest& request, DayPlan& plan, QString& title) override;
};
