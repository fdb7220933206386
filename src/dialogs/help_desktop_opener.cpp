// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_desktop_opener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

// Shown to the user with the help book, so in the interface language.
QString xdgOpenFailure(int exitCode) {
    switch (exitCode) {
    case 1:
        return QCoreApplication::translate("HelpBook", "xdg-open refused its command line.");
    case 2:
        return QCoreApplication::translate("HelpBook", "xdg-open did not find the file.");
    case 3:
        return QCoreApplication::translate("HelpBook", "xdg-open found no application to show it.");
    case 4:
        return QCoreApplication::translate("HelpBook",
                                           "The application chosen by xdg-open failed.");
    // openDocument calls this for non-zero codes only, so 0 does not reach this branch from there.
    default:
        return QCoreApplication::translate("HelpBook", "xdg-open failed (exit code %1).")
            .arg(exitCode);
    }
}

void DesktopDocumentOpener::openDocument(const QUrl& url, QObject* context, OnFailure onFailure) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The viewer may run as long as the user reads, so nothing waits for it: its answer
    // arrives as a signal. The process has no parent, so closing the program leaves the
    // viewer open.
    auto* process = new QProcess;
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString()});
    // Nothing here reads the viewer's output, so it is discarded rather than collected in this
    // program's memory.
    process->setStandardOutputFile(QProcess::nullDevice());
    // A process that failed to start never emits finished, so it needs its own deletion here.
    // Other errors are left to the finished connection below.
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // A crash raises errorOccurred as well as finished, so this handler reports a failed start
    // only; otherwise one crash would be reported twice. The deletion requested above is merely
    // queued, so errorString() can still be read. With context as the receiver, the connection
    // ends when context is destroyed, while the process carries on.
    QObject::connect(process, &QProcess::errorOccurred, context,
                     [process, onFailure](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             onFailure(QCoreApplication::translate(
                                           "HelpBook", "xdg-open could not be started: %1")
                                           .arg(process->errorString()));
                     });
    QObject::connect(process, &QProcess::finished, context,
                     [onFailure](int exitCode, QProcess::ExitStatus status) {
                         // The exit status is tested first because the exit code means something
                         // only after a normal exit. A normal exit with code 0 calls nothing:
                         // silence is success.
                         if (status != QProcess::NormalExit)
                             onFailure(QCoreApplication::translate(
                                 "HelpBook", "xdg-open stopped unexpectedly."));
                         else if (exitCode != 0)
                             onFailure(xdgOpenFailure(exitCode));
                     });
    // Started last, with every connection in place, because a failed start can be signalled before
    // start() returns.
    process->start();
#else
    // The answer is known at once here, so onFailure runs before this function returns and context
    // needs no watching.
    Q_UNUSED(context);
    if (!QDesktopServices::openUrl(url))
        onFailure(QCoreApplication::translate("HelpBook", "No application opened it."));
#endif
}
