// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_plan.h"

// The item names of a bench day: Japanese, or English in ASCII only.
enum class BenchNames { Japanese, Ascii };

// A day of `frames` frames that covers the whole 24 hours with a handful of repeating item
// names, as a full real day looks. Up to 50 fill the program's plan; more (a file holds up to
// 255) give a larger plan, for writing the largest files.
DayPlan benchPlan(int frames, BenchNames names = BenchNames::Japanese);
