#pragma once

#include "day_plan.h"

// A day of `frames` frames (at most the plan's 50 slots) that covers the whole 24 hours
// with a handful of repeating item names, as a full real day looks.
DayPlan benchPlan(int frames);
