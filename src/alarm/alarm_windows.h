// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_frame.h"

#include <QtGlobal>
#include <functional>
#include <optional>

// What the alarm pop-up shows for one alarm. The items are copies: the plan they came from
// may change while the window is open.
struct AlarmPopupContent {
    // Minutes until the end of currentItem; 0 when the end has come.
    int remainingMinutes = 0;
    ScheduleFrame currentItem;
    std::optional<ScheduleFrame> nextItem;
    quint32 panelColor = 0xC0DCC0;
};

// What the user can answer an alarm with. Each may be empty (not offered).
struct AlarmActions {
    std::function<void()> stopSound;
    // Brings the same alarm back after the snooze time; snoozeMinutes is that time.
    std::function<void()> snooze;
    int snoozeMinutes = 0;
};

// The windows the alarm engine opens, behind an interface so the engine needs no widgets.
class AlarmWindows {
public:
    virtual ~AlarmWindows() = default;
    // Shows the pop-up modeless and on top, creating it or updating the one still open;
    // its Esc key and sound-stop button call actions.stopSound, its Snooze actions.snooze.
    virtual void showPopup(const AlarmPopupContent& content, const AlarmActions& actions) = 0;
    // Opens one more modeless error window with catalogue message messageNumber.
    virtual void showError(int messageNumber) = 0;
};
