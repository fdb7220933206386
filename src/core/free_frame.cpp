// SPDX-License-Identifier: GPL-3.0-or-later
#include "free_frame.h"

#include "default_item_names.h"

// Builds the free frame and its name, taking the name from entry 0 of DefaultItemNames.
QString freeFrameName() {
    return DefaultItemNames[0].name();
}

ScheduleFrame freeFrame() {
    ScheduleFrame frame;
    frame.setDuration(ScheduleTime(24, 0, 0));
    frame.setName(freeFrameName());
    return frame;
}
