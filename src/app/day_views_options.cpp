// SPDX-License-Identifier: GPL-3.0-or-later
// The display options: each applies to the views shown and is kept for the ones built later.

#include "day_views.h"

#include "schedule_list.h"
#include "schedule_pie.h"
#include "schedule_timeline.h"

void DayViews::setOptions(const ViewOptions& options) {
    setClock24H(options.clock24H);
    setClockSeconds(options.clockSeconds);
    setOneHourScale(options.oneHourScale);
    setStartWithLastView(options.startWithLastView);
    setTimeMarkOn(options.timeMarkOn);
}

void DayViews::setClock24H(bool value, const QObject* source) {
    m_options.clock24H = value;
    emit optionsChanged();
    applyClockOptions(source);
}

void DayViews::setClockSeconds(bool value, const QObject* source) {
    m_options.clockSeconds = value;
    emit optionsChanged();
    applyClockOptions(source);
}

void DayViews::setOneHourScale(bool value) {
    m_options.oneHourScale = value;
    if (m_pieView != nullptr)
        m_pieView->setHourLabelStep(hourLabelStep());
    else if (m_timelineView != nullptr)
        m_timelineView->setHourLabelStep(hourLabelStep());
    emit optionsChanged();
    // Relabelling repaints the graph, which takes its time mark away until it is placed again.
    moveTimeMark(timeOfDayNow());
}

void DayViews::setTimeMarkOn(bool value) {
    m_options.timeMarkOn = value;
    if (m_pieView != nullptr)
        m_pieView->setTimeMarkOn(value);
    if (m_timelineView != nullptr)
        m_timelineView->setTimeMarkOn(value);
    if (m_listView != nullptr)
        m_listView->setMarkerMode(listMarkerMode());
    emit optionsChanged();
    // A mark switched on shows at once, not a second later.
    if (value)
        moveTimeMark(timeOfDayNow());
}

void DayViews::setStartWithLastView(bool value) {
    m_options.startWithLastView = value;
    emit optionsChanged();
}
