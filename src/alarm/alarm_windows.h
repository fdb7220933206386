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

// The windows the alarm engine opens, behind an interface so the engine needs no widgets.
class AlarmWindows {
public:
    virtual ~AlarmWindows() = default;
    // Shows the pop-up modeless and on top, creating it or updating the one still open;
    // its Esc key and sound-stop button call stopSound.
    virtual void showPopup(const AlarmPopupContent& content, std::function<void()> stopSound) = 0;
    // Opens one more modeless error window with catalogue message messageNumber.
    virtual void showError(int messageNumber) = 0;
};
