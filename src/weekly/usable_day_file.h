#pragma once

#include <QString>

// A day of a week can be opened from `path` only when it exists and is a schedule file
// whose header reports at least one item; only the header is read.
bool isUsableDayFile(const QString& path);
