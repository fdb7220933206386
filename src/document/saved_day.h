// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_plan.h"

#include <QString>

// The day and title as the file in use holds them (or the blank day of a new schedule):
// the window asks to save only when what it shows really differs from them.
class SavedDay {
public:
    void take(const DayPlan& plan, const QString& title);
    bool differs(const DayPlan& plan, const QString& title) const;

private:
    DayPlan m_plan;
    QString m_title;
};
