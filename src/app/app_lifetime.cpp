// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_lifetime.h"

#include <QApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler may only write a byte; the event loop reads it.
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

AppLifetime::AppLifetime(QWidget* mainWindow) : m_mainWindow(mainWindow) {
    m_mainWindow->installEventFilter(this);
    qApp->installEventFilter(this);
    // Only the main window's accepted close ends the program: with the window hidden in
    // the tray, closing an alarm pop-up (then the last window) must not.
    QApplication::setQuitOnLastWindowClosed(false);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    m_signalNotifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    // The notifier is served by every event loop, a message box's or a dialog's too.
    connect(m_signalNotifier, &QSocketNotifier::activated, this, &AppLifetime::terminate);
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

AppLifetime::~AppLifetime() {
    if (m_signalNotifier == nullptr)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
    delete m_signalNotifier;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void AppLifetime::terminate() {
    // Not back into the event loop: a question open there (or one a close would ask) must
    // not hold the session's logout, and a second signal finds the work already done.
    m_signalNotifier->setEnabled(false);
    emit terminating();
    std::fflush(nullptr);
    std::_Exit(0);
}

bool AppLifetime::eventFilter(QObject* watched, QEvent* event) {
    // A quit the program did not ask for is the session's "die" (after it saved what it
    // needed, with or without a question): end as on SIGTERM, without asking again.
    if (watched == qApp && event->type() == QEvent::Quit && !m_quitAsked &&
        m_signalNotifier != nullptr) {
        terminate();
        return true;
    }
    if (watched != m_mainWindow || event->type() != QEvent::Close)
        return false;
    // The window decides first (unsaved changes: Cancel keeps it open); only a close it
    // accepted ends the program, so a window that hides itself instead keeps it running.
    watched->event(event);
    if (event->isAccepted()) {
        emit closeAccepted();
        m_quitAsked = true;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return true;
}
