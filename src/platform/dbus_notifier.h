// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop_notifier.h"

#include <QObject>

// Notifications through the freedesktop Notifications service on the session bus.
class DbusNotifier final : public QObject, public DesktopNotifier {
    Q_OBJECT
public:
    explicit DbusNotifier(QObject* parent = nullptr);

    bool notify(const QString& summary, const QString& body, bool withSnooze) override;
    // The label of the action that stops the sound: the window's name for that command.
    static QString stopSoundLabel();
    void withdraw() override;

private slots:
    void onActionInvoked(uint id, const QString& key);
    void onClosed(uint id, uint reason);

private:
    // The notification shown now, 0 when none; a new one replaces it.
    uint shownId_ = 0;
    bool listening_ = false;
};
