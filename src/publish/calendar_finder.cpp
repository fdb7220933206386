// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_finder.h"

#include "caldav_client.h"
#include "caldav_discovery.h"
#include "calendar_progress.h"
#include "calendar_target.h"
#include "prompter.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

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

void prepareCalendarFields(QLineEdit* address, QLineEdit* user, QLineEdit* password) {
    address->setObjectName(QStringLiteral("calendarUrlEdit"));
    address->setPlaceholderText(QStringLiteral("https://"));
    user->setObjectName(QStringLiteral("calendarUserEdit"));
    password->setObjectName(QStringLiteral("calendarPasswordEdit"));
    password->setEchoMode(QLineEdit::Password);
}

QLayout* addressRowWithFind(QLineEdit* address, QLineEdit* user, QLineEdit* password,
                            const CalendarFinder& find, QWidget* dialog) {
    auto* button = new QPushButton(tr("Find..."), dialog);
    button->setObjectName(QStringLiteral("findCalendarButton"));
    QObject::connect(button, &QPushButton::clicked, dialog, [=] {
        const QString found =
            find(address->text().trimmed(), user->text().trimmed(), password->text());
        if (!found.isEmpty())
            address->setText(found);
    });
    auto* row = new QHBoxLayout;
    row->addWidget(address, 1);
    row->addWidget(button);
    return row;
}
