// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench_plan.h"

#include <QString>

// The files the benchmarks open: a day of benchPlan(frames, names) and a week schedule of
// seven.
bool writeBenchDay(const QString& path, int frames, BenchNames names = BenchNames::Japanese);
// Seven day files beside the week file (PATH.dayN.dts), each of `frames` items.
bool writeBenchWeek(const QString& path, int frames, BenchNames names = BenchNames::Japanese);
