// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling_session.h"

#include "day_document.h"

// Keeps the plan being edited apart from the document's and lends the document a pointer to it for
// as long as it exists. Edits mark the session dirty, and commit() copies the working plan back.
// The title has no working copy: it is changed in the document itself, so the session remembers
// the committed one to put back on discard(). Ending the mode requires a commit() or discard()
// first, as end() drops the working plan without asking.
SchedulingSession::SchedulingSession(DayDocument& document, QObject* parent)
    : QObject(parent), m_document(document) {}

// The document outlives this call and must not keep a pointer to the working plan freed here.
SchedulingSession::~SchedulingSession() {
    m_document.setEditedPlan(nullptr);
}

void SchedulingSession::begin() {
    if (m_active)
        return;
    m_active = true;
    m_committedTitle = m_document.title();
    m_editLog = std::make_unique<EditLog>(kLogCapacity);
    m_editLog->setOnChange(
        [this] { emit undoStateChanged(m_editLog->canUndo(), m_editLog->canRedo()); });
    restore();
    // Edits dropped on the way out are still unchecked: the day shows as changed again.
    if (m_dirty)
        markChanged(kWholePlan);
    emit activeChanged(true);
    emit undoStateChanged(false, false);
}

void SchedulingSession::end() {
    if (!m_active)
        return;
    // m_dirty is left as it is, which is how begin() knows of edits that were dropped unchecked.
    m_active = false;
    setWorkPlan(nullptr);
    m_editLog.reset();
    emit activeChanged(false);
    emit undoStateChanged(false, false);
}

void SchedulingSession::setWorkPlan(std::unique_ptr<DayPlan> plan) {
    m_workPlan = std::move(plan);
    m_document.setEditedPlan(m_workPlan.get());
}

void SchedulingSession::markChanged(int frameIndex) {
    m_dirty = true;
    m_document.editedPlanChanged();
    emit workPlanChanged(frameIndex, false);
}

void SchedulingSession::clearChanged(int frameIndex, bool notify) {
    const bool wasDirty = m_dirty;
    m_dirty = false;
    m_document.editedPlanChanged();
    if (wasDirty && notify)
        emit workPlanChanged(frameIndex, true);
}

void SchedulingSession::restore() {
    if (!m_workPlan) {
        auto copy = std::make_unique<DayPlan>(m_document.plan().capacity());
        copy->assign(m_document.plan());
        setWorkPlan(std::move(copy));
        return;
    }
    // Assigned in place, so the pointer the document and the editor hold stays valid.
    m_workPlan->assign(m_document.plan());
    m_document.editedPlanChanged();
}

void SchedulingSession::commit() {
    if (m_workPlan) {
        const DayPlan& edited = *m_workPlan;
        m_document.editPlan([&edited](DayPlan& plan) { plan.assign(edited); });
    }
    m_committedTitle = m_document.title();
}

// The mode stays active with no working plan until restore() or end().
void SchedulingSession::discard() {
    setWorkPlan(nullptr);
    m_document.setTitle(m_committedTitle);
}

bool SchedulingSession::titleEdited() const {
    return m_document.title() != m_committedTitle;
}

EditsVerdict SchedulingSession::commitForSave() {
    if (!m_active || !m_workPlan)
        return EditsVerdict::LeaveWithoutCommit;
    const EditsVerdict verdict = m_commitCheck ? m_commitCheck() : EditsVerdict::Commit;
    if (verdict != EditsVerdict::Commit)
        return verdict;
    commit();
    // commit() does not touch the dirty flag, so it is cleared here, without telling the
    // listeners.
    clearChanged(kWholePlan, false);
    return verdict;
}

void SchedulingSession::flushPendingEdit() {
    if (m_active && m_flushPendingEdit)
        m_flushPendingEdit();
}

void SchedulingSession::replaceWorkPlan(const DayPlan& plan) {
    if (!m_workPlan)
        return;
    m_workPlan->assign(plan);
    markChanged(kWholePlan);
    emit workPlanReplaced();
}
