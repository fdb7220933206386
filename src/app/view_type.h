// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The view shown in the main window's view panel. The numbers are what the settings file
// stores as the last view.
enum class ViewType : quint8 { List = 0, Pie = 1, Timeline = 2, DayCount = 3, WeekCount = 4 };

// A stored last view; a number the program never writes reads as the list.
inline ViewType viewTypeFromStored(quint8 stored) {
    return stored <= quint8(ViewType::WeekCount) ? ViewType(stored) : ViewType::List;
}
