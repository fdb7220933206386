/*
 * Feeds the totals of a day plan to the bar graph it derives from; a null plan leaves the present
 * bars alone, a plan without rows clears them.
 */
#include "j_t_sch_time_count.h"

#include "j_day_plan.h"

JTSchTimeCount::JTSchTimeCount(QWidget* parent) : JTVBarGraph(parent) {}

void JTSchTimeCount::computeTotals(const JDayPlan& plan) {
    // The leading :: reaches the free function; without it the member would be found instead.
    m_countRows = ::computeTotals(plan);
}

void JTSchTimeCount::showDayCount(const JDayPlan* plan, QWidget* parent, int width, int height) {
    if (plan == nullptr)
        return;
    computeTotals(*plan);
    if (rowCount() == 0) {
        clearBars();
        return;
    }
    setHeight(height);
    setWidth(width);
    showValues(rowCount(), m_countRows, parent);
}
