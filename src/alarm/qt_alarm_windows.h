// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm_windows.h"

#include <QList>
#include <QPointer>

class QWidget;
class AlarmPopup;
class MessageWindow;

// The alarm engine's windows on Qt Widgets: one pop-up reused while it is open, and one more
// message window for every sound error.
class QtAlarmWindows final : public AlarmWindows {
public:
    explicit QtAlarmWindows(QWidget* owner = nullptr) : owner_(owner) {}
    // Closes what is still open: the pop-up calls back into the engine.
    ~QtAlarmWindows() override;
    QtAlarmWindows(const QtAlarmWindows&) = delete;
    QtAlarmWindows& operator=(const QtAlarmWindows&) = delete;

    void showPopup(const AlarmPopupContent& content, const AlarmActions& actions) override;
    // The alarm was answered elsewhere (the notification): the pop-up closes.
    void closeAlarm();
    void showError(int messageNumber) override;

    // The pop-up while it exists; the last error window while it exists.
    AlarmPopup* popup() const;
    MessageWindow* errorWindow() const;

private:
    static void keepAnswerable(AlarmPopup& popup);

    QWidget* owner_;
    QPointer<AlarmPopup> popup_;
    QPointer<MessageWindow> errorWindow_;
    // Without an owner nothing else would ever delete the error windows.
    QList<QPointer<MessageWindow>> ownerlessErrors_;
};
