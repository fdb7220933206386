// File → Publish to calendar: the day into a CalDAV calendar, as tdmk publish does.
#include "main_window.h"
#include "publish_dialog.h"

#include "caldav_client.h"
#include "caldav_password.h"
#include "caldav_publish.h"
#include "day_schedule.h"
#include "settings_location.h"

#include <QAction>
#include <QApplication>
#include <QSettings>

void MainWindow::setupPublishCommand() {
    connect(publishAction, &QAction::triggered, this, &MainWindow::publishToCalendar);
}

void MainWindow::publishToCalendar() {
    // The address and the user are remembered; the password only in the secret store.
    QSettings remembered(settings_location::calendarFile(), QSettings::IniFormat);
    PublishDialog dialog(remembered.value(QStringLiteral("url")).toString(),
                         remembered.value(QStringLiteral("user")).toString(), QDate::currentDate(),
                         this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    remembered.setValue(QStringLiteral("url"), dialog.url());
    remembered.setValue(QStringLiteral("user"), dialog.user());
    remembered.sync();

    const QString title = tr("Publish to calendar");
    caldav_publish::Target target{QUrl(dialog.url(), QUrl::StrictMode), dialog.user(),
                                  dialog.password()};
    QString problem = CalDavClient(target.url, target.user, target.password).refusal();
    if (problem.isEmpty() && !target.url.password().isEmpty())
        problem = tr("Put the password in the password field, not in the address.");
    if (problem.isEmpty() && !target.user.isEmpty()) {
        if (target.password.isEmpty())
            target.password = caldav_password::find(target.url, target.user);
        else if (QString error;
                 !caldav_password::store(target.url, target.user, target.password, error))
            problem = tr("The password cannot be kept in the secret store: %1").arg(error);
        if (problem.isEmpty() && target.password.isEmpty())
            problem = tr("Give the password: the secret store holds none for this user.");
    }
    caldav_publish::Result result;
    if (problem.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        result = caldav_publish::publishDay(
            target, interchange::dayFromPlan(dayPlan, scheduleTitle), dialog.date(),
            caldav_publish::alarmMinutesOf(alarmSettings));
        QApplication::restoreOverrideCursor();
        problem = result.error;
    }
    if (!problem.isEmpty()) {
        services.prompter->inform(title, problem, PromptIcon::Error);
        return;
    }
    services.prompter->inform(title,
                              tr("Published %1 event(s) on %2; removed %3.")
                                  .arg(result.stored)
                                  .arg(dialog.date().toString(Qt::ISODate))
                                  .arg(result.removed),
                              PromptIcon::Information);
}
