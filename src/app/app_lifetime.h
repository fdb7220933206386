// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

// Ends the event loop when the main window accepts a close (even while an alarm pop-up or
// another top-level window is still open, and never merely because the last window closed:
// the main window may be hidden in the tray). SIGTERM and SIGHUP (the session ending the
// program) end it at once, whatever window is open: terminating() is emitted, its listeners
// keep the unsaved day and the settings, and the process exits without asking anything.
// The session manager's "die" ends it the same way.
class AppLifetime : public QObject {
    Q_OBJECT
public:
    explicit AppLifetime(QWidget* mainWindow);
    ~AppLifetime() override;

signals:
    void terminating();
    // The main window accepted its close: the user was asked about unsaved edits.
    void closeAccepted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void terminate();

    QWidget* m_mainWindow;
    QSocketNotifier* m_signalNotifier = nullptr;
    // The quit that follows the main window's accepted close, as opposed to the session's.
    bool m_quitAsked = false;
};
