// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <optional>

// How the time editor reads what is typed into its hour box.
namespace time_entry_text {

struct HourMinute {
    int hour = 0;
    // -1 when the text held the hour only.
    int minute = -1;
};

// A whole time typed into the hour box: "6", "06", "630", "0630", "6:30" or "6.30". No value
// when the text is not one of these forms.
std::optional<HourMinute> splitHourText(QStringView text);

// Whether a digit that would turn the hour box's text into `wouldBe` starts the minutes
// instead: the hour then has more than two digits or passes `hourLimit`.
bool digitStartsMinutes(QStringView wouldBe, int hourLimit);

} // namespace time_entry_text
