// SPDX-License-Identifier: GPL-3.0-or-later
#include "publish_progress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

#include <atomic>
#include <memory>

// Blocks its caller until the worker has ended, but a nested event loop keeps the windows painting
// and timers running meanwhile.
caldav_publish::Result publishWithProgress(const caldav_publish::Target& target,
                                           const DaySchedule& day, QDate date,
                                           const QList<int>& alarmMinutes, QWidget* parent) {
    // The worker refers to these two locals, so the function must not return before the worker has
    // ended.
    std::atomic_bool cancelled = false;
    caldav_publish::Result result;
    const std::unique_ptr<QThread> worker(QThread::create(
        [&] { result = caldav_publish::publishDay(target, day, date, alarmMinutes, &cancelled); }));
    QProgressDialog progress(parent);
    progress.setObjectName(QStringLiteral("publishProgress"));
    progress.setWindowTitle(QCoreApplication::translate("PublishProgress", "Publish to Calendar"));
    progress.setLabelText(
        QCoreApplication::translate("PublishProgress", "Publishing the day to the calendar…"));
    // An empty range shows a busy bar, as no count of steps is known.
    progress.setRange(0, 0);
    progress.setWindowModality(Qt::WindowModal);
    QObject::connect(&progress, &QProgressDialog::canceled, &progress,
                     [&cancelled] { cancelled = true; });
    // The worker ends soon after a cancel; until then this waits without freezing the window.
    QEventLoop loop;
    // The quit is queued to this thread, so a worker that finishes before loop.exec() still ends
    // the loop.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    progress.show();
    loop.exec();
    worker->wait(); // finished comes just before the thread's end
    // Read only after wait(), when the worker can no longer be writing it.
    return result;
}
