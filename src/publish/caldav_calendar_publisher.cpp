// SPDX-License-Identifier: GPL-3.0-or-later
#include "caldav_calendar_publisher.h"
#include "publish_dialog.h"

#include "caldav_publish.h"
#include "calendar_finder.h"
#include "calendar_progress.h"
#include "calendar_target.h"
#include "day_schedule.h"
#include "prompter.h"
#include "uid_user_part.h"

#include <QSettings>

// Asks for the calendar and date, publishes the day's plan there with a progress display, and
// tells the user how it ended. The dialog starts from the values kept in an INI file, which are
// rewritten once the user accepts. One problem text then carries the state: a target that cannot
// be completed skips publishing, and an error from publishing lands in the same variable. Exactly
// one message follows an accepted dialog: cancelled, failed or done.
void CalDavCalendarPublisher::publish(const CalendarPublishRequest& request) {
    QSettings remembered(request.rememberedCalendarFile, QSettings::IniFormat);
    PublishDialog dialog(
        remembered.value(QStringLiteral("url")).toString(),
        remembered.value(QStringLiteral("user")).toString(), request.date,
        remembered.value(QStringLiteral("cacert")).toString(),
        [&request](const QString& address, const QString& user, const QString& password,
                   const QString& certificateFile) {
            return pickCalendar(address, user, password, certificateFile, *request.prompter,
                                request.parent);
        },
        request.parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Saved before publishing starts, so a failed or cancelled attempt still offers the same
    // values next time. The password is not among them.
    remembered.setValue(QStringLiteral("url"), calendar_target::addressToRemember(dialog.url()));
    remembered.setValue(QStringLiteral("user"), dialog.user());
    remembered.setValue(QStringLiteral("cacert"), dialog.certificateFile());
    remembered.sync();

    const QString title = tr("Publish to Calendar");
    // Strict parsing makes a malformed address an invalid URL instead of quietly repairing it.
    caldav_publish::Target target{QUrl(dialog.url(), QUrl::StrictMode), dialog.user(),
                                  dialog.password(), uidUserPart(request.rememberedCalendarFile)};
    QString problem = calendar_target::complete(target, dialog.certificateFile());
    caldav_publish::Result result;
    if (problem.isEmpty()) {
        const DaySchedule day = interchange::dayFromPlan(*request.plan, request.title);
        runWithProgress(
            [&](const std::atomic_bool* cancelled) {
                // The outcome is written through the reference capture and read after
                // runWithProgress returns.
                result = caldav_publish::publishDay(target, day, dialog.date(),
                                                    request.alarmMinutes, cancelled);
            },
            QCoreApplication::translate("PublishProgress", "Publish to Calendar"),
            QCoreApplication::translate("PublishProgress", "Publishing the day to the calendar…"),
            request.parent);
        problem = result.error;
    }
    // Tested before the problem text, so a cancelled run is shown as information even if it also
    // carries an error. Events stored up to then are counted in the message.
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
    QString done = tr("Published %1 event(s) on %2; removed %3.")
                       .arg(result.stored)
                       .arg(dialog.date().toString(Qt::ISODate))
                       .arg(result.removed);
    if (result.alreadyThere > 0)
        done += QLatin1Char(' ') +
                tr("%1 item(s) are other programs' events already there, left as they are.")
                    .arg(result.alreadyThere);
    request.prompter->inform(title, done, PromptIcon::Information);
}
