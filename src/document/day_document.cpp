// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_document.h"

#include "free_frame.h"

DayDocument::DayDocument(QObject* parent) : QObject(parent) {
    // The snapshot is taken after the free item is in, so a new document compares as unmodified,
    // matching m_modified's initial false.
    m_plan.append(freeFrame());
    m_saved.take(m_plan, m_title);
}

void DayDocument::replace(const DayPlan& plan, const QString& title, const QString& filePath) {
    m_plan.assign(plan);
    // Taken before setTitle, which already compares with the snapshot: against the old one, a
    // freshly opened day could briefly signal as modified.
    m_saved.take(m_plan, title);
    setTitle(title);
    setFilePath(filePath);
    // Still needed after setTitle, which returns early when both days share a title.
    updateModified();
    emit planReplaced();
}

void DayDocument::replaceWithUnsaved(const DayPlan& plan, const QString& title) {
    m_plan.assign(plan);
    m_saved.take(DayPlan(), QString()); // nothing of it is on disk
    setTitle(title);
    setFilePath(QString());
    updateModified();
    emit planReplaced();
}

void DayDocument::editPlan(const std::function<void(DayPlan&)>& edit) {
    edit(m_plan);
    updateModified();
    emit planEdited();
}

void DayDocument::setTitle(const QString& title) {
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged(m_title);
    updateModified();
}

void DayDocument::setFilePath(const QString& filePath) {
    if (filePath == m_filePath)
        return;
    m_filePath = filePath;
    emit filePathChanged(m_filePath);
}

void DayDocument::setEditedPlan(const DayPlan* plan) {
    // Only the pointer is kept: the working copy must outlive its use here, until null or another
    // plan is set.
    m_editedPlan = plan;
    updateModified();
}

void DayDocument::editedPlanChanged() {
    updateModified();
}

bool DayDocument::isModified() const {
    return m_saved.differs(shownPlan(), m_title);
}

void DayDocument::markSaved() {
    m_saved.take(shownPlan(), m_title);
    updateModified();
    emit saved();
}

void DayDocument::updateModified() {
    const bool modified = isModified();
    if (modified == m_modified)
        return;
    // Stored before the signal, so a slot that re-enters here compares with the new state and
    // doesn't emit it twice.
    m_modified = modified;
    emit modifiedChanged(m_modified);
}
