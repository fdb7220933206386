// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_frame.h"

#include <QString>

// The whole-day frame a new day starts with: 00:00:00 lasting 24:00:00, white, no memo,
// named in the interface language.
QString freeFrameName();
ScheduleFrame freeFrame();
