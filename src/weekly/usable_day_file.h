// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A day of a week can be opened from `path` only when it exists and is a schedule file
// whose header reports at least one item; only the header is read.
bool isUsableDayFile(const QString& path);

// Why `path` cannot be a day of a week, as a catalogue message, after reading the whole
// file: 0 it can; 16 missing, 34 no permission, 35 not a regular file, 20 not a schedule
// file, 21 damaged or holding no item.
int dayFileProblem(const QString& path);
