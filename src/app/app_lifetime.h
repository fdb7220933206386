// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

// Ends the event loop when the main window accepts a close (even while an alarm pop-up or
// another top-level window is still open, and never merely because the last window closed:
// the main window may be hidden in the tray) and when the session ends the program with
// SIGTERM or SIGHUP, so main() destroys the window and its settings get written.
class AppLifetime : public QObject {
    Q_OBJECT
public:
    explicit AppLifetime(QWidget* mainWindow);
    ~AppLifetime() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mainWindow_;
    QSocketNotifier* signalNotifier_ = nullptr;
};
