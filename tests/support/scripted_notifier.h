// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop_notifier.h"

#include <QList>
#include <QString>

// Records the notifications asked for; with serviceAbsent, answers as a desktop without a
// notification service. invoke() stands for the user picking an action.
class ScriptedNotifier final : public DesktopNotifier {
public:
    struct Shown {
        QString summary;
        QString body;
        bool withSnooze = false;
    };

    bool notify(const QString& summary, const QString& body, bool withSnooze) override {
        if (serviceAbsent)
            return false;
        shown.append({summary, body, withSnooze});
        return true;
    }
    void withdraw() override { ++withdrawn; }
    void invoke(Action action) { announce(action); }

    bool serviceAbsent = false;
    // How often the notification shown was taken off the screen.
    int withdrawn = 0;
    QList<Shown> shown;
};
