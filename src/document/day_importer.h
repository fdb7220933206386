// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_plan.h"

#include <QString>

// Makes a day from another calendar (File → Import from Calendar, an .ics file opened or
// dropped): asks for the source and the date, reads the events by the rules of tdmk import.
class DayImporter {
public:
    virtual ~DayImporter() = default;
    // `icsFile`, when given, is the source offered first. False when the user cancelled or
    // after telling why there is no day; `plan` and `title` are the day otherwise.
    virtual bool importDay(const QString& icsFile, DayPlan& plan, QString& title) = 0;
};
