// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_alarm_windows.h"

#include "alarm_error_window.h"
#include "alarm_popup.h"
#include "message_window.h"
#include "wayland_session.h"

#include <QApplication>
#include <QWindow>

QtAlarmWindows::~QtAlarmWindows() {
    delete popup_;
    for (const QPointer<MessageWindow>& window : ownerlessErrors_)
        delete window;
}

AlarmPopup* QtAlarmWindows::popup() const {
    return popup_;
}

MessageWindow* QtAlarmWindows::errorWindow() const {
    return errorWindow_;
}

void QtAlarmWindows::showPopup(const AlarmPopupContent& content, const AlarmActions& actions) {
    if (!popup_) {
        popup_ = new AlarmPopup(owner_);
        // Nor may a pop-up left open keep the program running after the main window.
        popup_->setAttribute(Qt::WA_QuitOnClose, false);
    }
    popup_->setStopCallback(actions.stopSound);
    popup_->setSnooze(actions.snooze, actions.snoozeMinutes);
    popup_->setRemainingMinutes(content.remainingMinutes);
    popup_->setCurrentItem(&content.currentItem);
    popup_->setNextItem(content.nextItem ? &*content.nextItem : nullptr);
    popup_->setReleaseOnClose(true);
    popup_->setPanelColor(content.panelColor);
    popup_->show();
    keepAnswerable(*popup_);
    popup_->raise();
    // A Wayland window shown stays behind the one in front and cannot stay on top: it asks
    // the compositor to bring it forward (xdg-activation), which may or may not grant it.
    if (onWaylandPlatform())
        popup_->activateWindow();
}

void QtAlarmWindows::keepAnswerable(AlarmPopup& popup) {
    // A modal dialog open now (the alarm settings) would block the pop-up; over it, as one
    // of its own windows, the pop-up stays answerable. It is not made the dialog's child,
    // which would take it along when the dialog closes. Without one it belongs to its owner.
    const QWidget* modal = QApplication::activeModalWidget();
    const QWidget* over = modal != nullptr && modal != &popup ? modal : popup.parentWidget();
    popup.windowHandle()->setTransientParent(over != nullptr ? over->window()->windowHandle()
                                                             : nullptr);
}

void QtAlarmWindows::closeAlarm() {
    if (popup_)
        popup_->close();
}

void QtAlarmWindows::showError(int messageNumber) {
    // Above a modal dialog that is open (the alarm settings), not blocked behind it.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = modal != nullptr ? modal : owner_;
    errorWindow_ = showAlarmError(owner, messageNumber);
    if (!owner)
        ownerlessErrors_.append(errorWindow_);
}
