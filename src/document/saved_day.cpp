// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved_day.h"

void SavedDay::take(const DayPlan& plan, const QString& title) {
    m_plan.assign(plan);
    m_title = title;
}

// Frames in use are compared one by one; the plan's spare slots hold nothing to save.
bool SavedDay::differs(const DayPlan& plan, const QString& title) const {
    if (title != m_title || plan.count() != m_plan.count())
        return true;
    for (int i = 0; i < plan.count(); ++i) {
        if (!(*plan.item(i) == *m_plan.item(i)))
            return true;
    }
    return false;
}
