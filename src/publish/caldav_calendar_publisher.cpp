// SPDX-License-Identifier: GPL-3.0-or-later
#include "caldav_calendar_publisher.h"
#include "publish_dialog.h"

#include "caldav_client.h"
#include "caldav_password.h"
#include "caldav_publish.h"
#include "caldav_trust.h"
#include "day_schedule.h"
#include "prompter.h"
#include "publish_progress.h"

#include <QSettings>

namespace {

// The address as it is remembered: a password typed into it never reaches the file.
QString addressToRemember(const QString& typed) {
    const QUrl url(typed, QUrl::StrictMode);
    return url.password().isEmpty() ? typed : url.toString(QUrl::RemovePassword);
}

// Why the calendar cannot be published to as given, after looking the password up in (or
// putting it into) the secret store; empty when it can.
QString completeTarget(caldav_publish::Target& target, const QString& certificateFile) {
    QString problem = CalDavClient(target.url, target.user, target.password).refusal();
    if (!problem.isEmpty())
        return problem;
    if (!certificateFile.isEmpty()) {
        const std::optional<QList<QSslCertificate>> certificates =
            caldav_trust::certificatesOfFile(certificateFile, problem);
        if (!certificates)
            return problem;
        target.trustedCertificates = *certificates;
    }
    if (!target.url.password().isEmpty())
        return CalDavCalendarPublisher::tr(
            "Put the password in the password field, not in the address.");
    if (target.user.isEmpty())
        return {};
    if (target.password.isEmpty())
        target.password = caldav_password::find(target.url, target.user);
    else if (QString error;
             !caldav_password::store(target.url, target.user, target.password, error))
        return CalDavCalendarPublisher::tr("The password cannot be kept in the secret store: %1")
            .arg(error);
    if (target.password.isEmpty())
        return CalDavCalendarPublisher::tr(
            "Give the password: the secret store holds none for this user.");
    return {};
}

} // namespace

void CalDavCalendarPublisher::publish(const CalendarPublishRequest& request) {
    QSettings remembered(request.rememberedCalendarFile, QSettings::IniFormat);
    PublishDialog dialog(remembered.value(QStringLiteral("url")).toString(),
                         remembered.value(QStringLiteral("user")).toString(), request.date,
                         remembered.value(QStringLiteral("cacert")).toString(), request.parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    remembered.setValue(QStringLiteral("url"), addressToRemember(dialog.url()));
    remembered.setValue(QStringLiteral("user"), dialog.user());
    remembered.setValue(QStringLiteral("cacert"), dialog.certificateFile());
    remembered.sync();

    const QString title = tr("Publish to calendar");
    caldav_publish::Target target{QUrl(dialog.url(), QUrl::StrictMode), dialog.user(),
                                  dialog.password()};
    QString problem = completeTarget(target, dialog.certificateFile());
    caldav_publish::Result result;
    if (problem.isEmpty()) {
        result = publishWithProgress(target, interchange::dayFromPlan(*request.plan, request.title),
                                     dialog.date(), request.alarmMinutes, request.parent);
        problem = result.error;
    }
    if (result.cancelled) {
        request.prompter->inform(
            title, tr("Publishing was cancelled; %1 event(s) had been stored.").arg(result.stored),
            PromptIcon::Information);
        return;
    }
    if (!problem.isEmpty()) {
        request.prompter->inform(title, problem, PromptIcon::Error);
        return;
    }
    request.prompter->inform(title,
                             tr("Published %1 event(s) on %2; removed %3.")
                                 .arg(result.stored)
                                 .arg(dialog.date().toString(Qt::ISODate))
                                 .arg(result.removed),
                             PromptIcon::Information);
}
