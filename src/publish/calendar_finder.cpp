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

// Helps a dialog fill in a calendar's address. The Find button passes the typed values to a finder
// callback; pickCalendar can do that work by searching the server under a progress display and
// letting the user choose from the calendars found. The chosen address travels back as a string,
// and an empty string means that nothing was chosen, whether through an error or a cancel.
QString tr(const char* text) {
    return QCoreApplication::translate("CalendarFinder", text);
}

} // namespace

QString pickCalendar(const QString& address, const QString& user, const QString& password,
                     const QString& certificateFile, Prompter& prompter, QWidget* parent) {
    const QString title = tr("Find the calendar");
    caldav_publish::Target target{QUrl(address, QUrl::StrictMode), user, password, QString()};
    QString problem = calendar_target::complete(target, certificateFile);
    // No value means the search failed or never ran; an empty list means it worked but found
    // nothing. The two lead to different messages.
    std::optional<QList<caldav_discovery::Calendar>> calendars;
    if (problem.isEmpty()) {
        runWithProgress(
            [&](const std::atomic_bool* cancelled) {
                CalDavClient client(target.url, target.user, target.password);
                client.addTrustedCertificates(target.trustedCertificates);
                client.setCancelFlag(cancelled);
                calendars = caldav_discovery::findCalendars(client, target.url);
                if (!calendars)
                    problem = client.lastError();
            },
            title, tr("Looking for your calendars…"), parent);
    }
    if (problem.isEmpty() && calendars && calendars->isEmpty())
        problem = tr("No calendar of events was found at %1.").arg(address);
    // The code below dereferences the list, so each way of ending without one must have left a
    // text in problem.
    if (!problem.isEmpty()) {
        prompter.inform(title, problem, PromptIcon::Error);
        return {};
    }
    // Labels keep the order of the calendars, so a label's index is also its calendar's. The
    // address in each label tells calendars of the same name apart.
    QStringList choices;
    for (const caldav_discovery::Calendar& calendar : *calendars)
        choices.append(calendar.name.isEmpty()
                           ? calendar.url.toString()
                           : calendar.name + QStringLiteral(" — ") + calendar.url.toString());
    bool ok = false;
    // The false makes the list read-only, so the text returned is one of the choices and indexOf
    // finds it.
    const QString chosen =
        QInputDialog::getItem(parent, title, tr("Calendar:"), choices, 0, false, &ok);
    if (!ok)
        return {};
    return calendars->at(choices.indexOf(chosen)).url.toString();
}

void prepareCalendarFields(const CalendarFields& fields) {
    fields.address->setObjectName(QStringLiteral("calendarUrlEdit"));
    fields.address->setPlaceholderText(QStringLiteral("https://"));
    fields.user->setObjectName(QStringLiteral("calendarUserEdit"));
    fields.password->setObjectName(QStringLiteral("calendarPasswordEdit"));
    fields.password->setEchoMode(QLineEdit::Password);
    fields.certificate->setObjectName(QStringLiteral("calendarCertificateEdit"));
    fields.certificate->setPlaceholderText(tr("(only for a server with its own certificate)"));
}

QLayout* addressRowWithFind(const CalendarFields& fields, const CalendarFinder& find,
                            QWidget* dialog) {
    auto* button = new QPushButton(tr("Find..."), dialog);
    button->setObjectName(QStringLiteral("findCalendarButton"));
    // Captured by value because the click comes long after this function has returned. The dialog
    // as context ends the connection when it is destroyed.
    QObject::connect(button, &QPushButton::clicked, dialog, [fields, find] {
        // The password is passed on untrimmed, since spaces may belong to it.
        const QString found = find(fields.address->text().trimmed(), fields.user->text().trimmed(),
                                   fields.password->text(), fields.certificate->text().trimmed());
        // An empty answer leaves the typed address as it was.
        if (!found.isEmpty())
            fields.address->setText(found);
    });
    // Created without a parent, so the caller has to add it to a layout, which then takes
    // ownership.
    auto* row = new QHBoxLayout;
    row->addWidget(fields.address, 1);
    row->addWidget(button);
    return row;
}
