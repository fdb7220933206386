// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_finder.h"

#include "caldav_client.h"
#include "caldav_discovery.h"
#include "calendar_progress.h"
#include "calendar_target.h"
#include "prompter.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("CalendarFinder", text);
}

} // namespace

QString pickCalendar(const QString& address, const QString& user, const QString& password,
                     Prompter& prompter, QWidget* parent) {
    const QString title = tr("Find the calendar");
    caldav_publish::Target target{QUrl(address, QUrl::StrictMode), user, password, QString()};
    QString problem = calendar_target::complete(target);
    std::optional<QList<caldav_discovery::Calendar>> calendars;
    if (problem.isEmpty()) {
        runWithProgress(
            [&](const std::atomic_bool* cancelled) {
                CalDavClient client(target.url, target.user, target.password);
                client.setCancelFlag(cancelled);
                calendars = caldav_discovery::findCalendars(client, target.url);
                if (!calendars)
                    problem = client.lastError();
            },
            title, tr("Looking for your calendars…"), parent);
    }
    if (problem.isEmpty() && calendars && calendars->isEmpty())
        problem = tr("No calendar of events was found at %1.").arg(address);
    if (!problem.isEmpty()) {
        prompter.inform(title, problem, PromptIcon::Error);
        return {};
    }
    QStringList choices;
    for (const caldav_discovery::Calendar& calendar : *calendars)
        choices.append(calendar.name.isEmpty()
                           ? calendar.url.toString()
                           : calendar.name + QStringLiteral(" — ") + calendar.url.toString());
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(parent, title, tr("Calendar:"), choices, 0, false, &ok);
    if (!ok)
        return {};
    return calendars->at(choices.indexOf(chosen)).url.toString();
}
