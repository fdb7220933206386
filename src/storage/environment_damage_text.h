// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "environment_read_report.h"

#include <QString>

// What the user is told, once, about a settings file at `path` that did not read as it was
// written: which parts were kept, which went back to their defaults, how many values were
// set back into their range, and `keptAs`, where the file as it was is kept before the
// settings are written over it.
QString environmentDamageText(const QString& path, const EnvironmentReadReport& report,
                              const QString& keptAs);
