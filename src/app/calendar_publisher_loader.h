// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar_publisher.h"

#include <QCoreApplication>
#include <memory>

// The publisher of the calendar module, loaded on the first publish and kept. When the
// module cannot be loaded, publishing or importing tells the user so and does nothing else.
class CalendarPublisherLoader final : public CalendarPublisher {
    Q_DECLARE_TR_FUNCTIONS(CalendarPublisherLoader)
public:
    explicit CalendarPublisherLoader(QString module = QLatin1String(calendarPublisherModule),
                                     const char* entry = calendarPublisherEntry);

    void publish(const CalendarPublishRequest& request) override;
    bool importDay(const CalendarImportRequest& request, DayPlan& plan, QString& title) override;

private:
    // The module's publisher, loaded now if need be; null after telling `prompter` (under
    // `title`) that it cannot be loaded: `unavailable` with the reason for its %1.
    CalendarPublisher* loaded(Prompter* prompter, const QString& title, const QString& unavailable);

    QString module_;
    const char* entry_;
    std::unique_ptr<CalendarPublisher> loaded_;
};
