// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class DayPlan;
class ScheduleFrame;

// The item an alarm pop-up shows as the next schedule. At the end of an item that is the
// item running now (runningIndex, or none when it is the plan's capacity); before the end
// it is the item after the running one, wrapping to the first item of the day (also when
// nothing runs). nullptr when there is no such item.
const ScheduleFrame* nextItemForAlarm(const DayPlan& plan, int runningIndex, bool atEnd);
