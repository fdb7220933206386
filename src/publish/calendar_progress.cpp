// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_progress.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

#include <memory>

void runWithProgress(const std::function<void(const std::atomic_bool* cancelled)>& work,
                     const QString& title, const QString& label, QWidget* parent) {
    std::atomic_bool cancelled = false;
    const std::unique_ptr<QThread> worker(QThread::create([&] { work(&cancelled); }));
    QProgressDialog progress(parent);
    progress.setObjectName(QStringLiteral("publishProgress"));
    progress.setWindowTitle(title);
    progress.setLabelText(label);
    progress.setRange(0, 0);
    progress.setWindowModality(Qt::WindowModal);
    QObject::connect(&progress, &QProgressDialog::canceled, &progress,
                     [&cancelled] { cancelled = true; });
    // The worker ends soon after a cancel; until then this waits without freezing the window.
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    progress.show();
    loop.exec();
    worker->wait(); // finished comes just before the thread's end
}
