// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The file a day's field names, from what was typed or pasted into it: surrounding blanks
// dropped; a file:// address (as file managers copy it) taken as its local path; a leading
// "~/" the home folder; a relative path taken from `baseFolder` (the week file's folder), as
// the week file's own day paths are. Empty text stays empty (the day has no file).
QString typedDayPath(const QString& text, const QString& baseFolder, const QString& homeFolder);
