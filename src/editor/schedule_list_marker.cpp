// SPDX-License-Identifier: GPL-3.0-or-later
// The running-row marker of the schedule list.
#include "schedule_list.h"

#include "list_time_marker.h"

// The marker exists only while the mode is non-zero and the list was not being edited when the
// mode was set. Switching between two non-zero modes keeps the existing marker.
void ScheduleList::setMarkerMode(int mode) {
    if (mode == m_markerMode)
        return;
    m_markerMode = mode;
    if (mode == 0 || m_editing) {
        delete m_marker;
        m_marker = nullptr;
    } else if (m_marker == nullptr) {
        createMarker();
    }
}

void ScheduleList::createMarker() {
    m_marker = new ListTimeMarker(this);
    m_marker->hide();
    m_marker->setIndicatorSize(m_markerSize);
    m_marker->setShape(0);
    m_marker->setColor(0xFF00FF);
    placeMarker();
}

void ScheduleList::setMarkerSize(int size) {
    // Stored even while there is no marker, because createMarker applies it to the next one.
    m_markerSize = size;
    if (m_marker != nullptr)
        m_marker->setIndicatorSize(size);
}

void ScheduleList::setMarkerOffset(int offset) {
    m_markerOffset = offset;
    placeMarker();
}

// Called every second: only a new running row costs more than a rectangle lookup.
void ScheduleList::setRunningIndex(int index) {
    if (index != m_runningIndex) {
        m_runningIndex = index;
        placeMarker();
    } else if (m_marker != nullptr) {
        // The same row may have been scrolled in or out since the last call, so only the hidden
        // flag is refreshed.
        m_marker->setRowHidden(cellRect(index + 1, 0).isEmpty());
    }
}

void ScheduleList::placeMarker() {
    if (m_marker == nullptr)
        return;
    // Frame 0 sits in grid row 1, hence the shift by one here and in the other lookups.
    const QRect row = cellRect(m_runningIndex + 1, 0);
    m_marker->setRowHidden(row.isEmpty());
    const DayPlan* plan = planInUse();
    // An empty slot has no start and end to scale by, so the marker keeps its previous row and
    // times.
    if (plan == nullptr || plan->isEmptySlot(m_runningIndex))
        return;
    const ScheduleFrame* frame = plan->item(m_runningIndex);
    m_marker->setRow(row.isEmpty() ? -999 : row.top(), row.left() + m_markerOffset, row.height(),
                     frame->start(), frame->end());
}

bool ScheduleList::runsAnItem() const {
    return planInUse() != nullptr && !planInUse()->isEmptySlot(m_runningIndex);
}

bool ScheduleList::markerOnScreen() const {
    return !cellRect(m_runningIndex + 1, 0).isEmpty() && runsAnItem();
}

std::optional<int> ScheduleList::markerSecondsToNextMove(int limit) const {
    if (m_marker == nullptr)
        return std::nullopt;
    // The time comes before the running row on a tick, so the dot shows or hides on the
    // tick after its row changed.
    if (markerOnScreen() == m_marker->isHidden())
        return 1;
    // A row scrolled out of view counts too: scrolled back, it shows the dot where it is now.
    if (!runsAnItem())
        return std::nullopt;
    return m_marker->secondsToNextMove(limit);
}

void ScheduleList::setMarkerTime(const ScheduleTime& now) {
    if (m_marker == nullptr)
        return;
    const bool onScreen = markerOnScreen();
    m_marker->setRowHidden(!onScreen);
    m_marker->setVisible(onScreen);
    m_marker->setNow(now);
}
