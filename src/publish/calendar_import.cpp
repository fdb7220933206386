// SPDX-License-Identifier: GPL-3.0-or-later
// File → Import from Calendar in the module: the day from a CalDAV calendar or an .ics file,
// by the rules of tdmk import.
#include "caldav_calendar_publisher.h"
#include "caldav_fetch.h"
#include "calendar_finder.h"
#include "calendar_progress.h"
#include "calendar_target.h"
#include "day_fitting.h"
#include "day_ical.h"
#include "day_plan.h"
#include "import_dialog.h"
#include "prompter.h"

#include <QFile>
#include <QSettings>

namespace {

// A calendar file larger than this is no day's worth of events.
constexpr qint64 maxIcsBytes = 16 * 1024 * 1024;

// Reads the whole file into memory, or answers nullopt with the reason in `error`, which
// importDay() shows after the path. An empty file is no failure here: it gives an empty byte
// array, which then goes to the decoder.
std::optional<QByteArray> readIcsFile(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    // Tested before reading, so a huge file is turned away without being loaded. The limit is
    // 16777216 bytes: a file of exactly that size passes, one byte more is refused. The message
    // repeats the limit in words, so the two must change together.
    if (file.size() > maxIcsBytes) {
        error = CalDavCalendarPublisher::tr("the file is larger than 16 MiB");
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

// Gets the bytes from one of two sources, then sends them down one path: decode, fit, convert.
// `plan` and `title` are written only at the end, so a cancel or a failure answers false and
// leaves both as they were.
bool CalDavCalendarPublisher::importDay(const CalendarImportRequest& request, DayPlan& plan,
                                        QString& title) {
    const QString command = tr("Import from Calendar");
    QSettings remembered(request.rememberedCalendarFile, QSettings::IniFormat);
    ImportDialog dialog(
        remembered.value(QStringLiteral("url")).toString(),
        remembered.value(QStringLiteral("user")).toString(),
        remembered.value(QStringLiteral("cacert")).toString(), request.icsFile, request.date,
        [&request](const QString& address, const QString& user, const QString& password,
                   const QString& certificateFile) {
            return pickCalendar(address, user, password, certificateFile, *request.prompter,
                                request.parent);
        },
        request.parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    QString source;
    QString error;
    std::optional<QByteArray> bytes;
    if (dialog.fromFile()) {
        source = dialog.icsFile();
        bytes = readIcsFile(source, error);
    } else {
        // Saved before the calendar is contacted, so that after a failed attempt the address, user
        // and certificate file are filled in again. The password field is not among the values
        // written.
        remembered.setValue(QStringLiteral("url"),
                            calendar_target::addressToRemember(dialog.url()));
        remembered.setValue(QStringLiteral("user"), dialog.user());
        remembered.setValue(QStringLiteral("cacert"), dialog.certificateFile());
        remembered.sync();
        caldav_publish::Target target{QUrl(dialog.url(), QUrl::StrictMode), dialog.user(),
                                      dialog.password(), QString()};
        // Names the source in the error message, so a user or password typed into the address is
        // left out.
        source = target.url.toString(QUrl::RemoveUserInfo);
        // A problem found here skips the fetch; `bytes` stays unset, so decoding is skipped too
        // and `error` reaches the message below.
        error = calendar_target::complete(target, dialog.certificateFile());
        bool cancelled = false;
        if (error.isEmpty())
            runWithProgress(
                [&](const std::atomic_bool* cancel) {
                    // Runs on the worker thread and writes this function's locals by reference.
                    // That works because runWithProgress() returns only once the worker has ended,
                    // and nothing here reads them before then.
                    bytes =
                        caldav_fetch::dayCalendar(target, dialog.date(), error, &cancelled, cancel);
                },
                command, tr("Reading the day from the calendar…"), request.parent);
        // The user asked for this end, so no error is shown.
        if (cancelled)
            return false;
    }
    std::optional<DaySchedule> day;
    if (bytes)
        day = day_ical::decode(*bytes, dialog.date(), error);
    // A calendar's events often carry long descriptions, and a busy day more events than a
    // schedule holds: the day is fitted as tdmk import --cut fits it, and the user told.
    QStringList cuts;
    if (day) {
        interchange::DayFitting fitting;
        fitting.cutTexts = true;
        fitting.keepFirstFrames = true;
        interchange::fitDay(*day, fitting, cuts);
    }
    DayPlan made;
    // Failures of reading, fetching, decoding and converting all end here. `!day` is tested first,
    // so a missing day is never converted and `error` keeps the earlier reason.
    if (!day || !interchange::dayToPlan(*day, made, error)) {
        request.prompter->inform(command, source + QStringLiteral(": ") + error, PromptIcon::Error);
        return false;
    }
    if (!cuts.isEmpty())
        request.prompter->inform(command,
                                 tr("The day was fitted to what a schedule holds:") +
                                     QLatin1Char('\n') + cuts.join(QLatin1Char('\n')),
                                 PromptIcon::Information);
    plan.assign(made);
    title = day->title;
    return true;
}
