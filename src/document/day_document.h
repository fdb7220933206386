// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_plan.h"
#include "saved_day.h"

#include <QObject>
#include <QString>

#include <functional>

// The day in use: its plan, title and file, and whether what is shown differs from that
// file. Views, the caption and the commands listen to its signals; nothing else holds the
// day.
class DayDocument : public QObject {
    Q_OBJECT
public:
    // A new document holds the blank day (the free item alone), which has nothing to save.
    explicit DayDocument(QObject* parent = nullptr);

    const DayPlan& plan() const { return m_plan; }
    // The title as shown, edits of scheduling mode included.
    QString title() const { return m_title; }
    // Empty for a day that has no file yet.
    QString filePath() const { return m_filePath; }

    // A day opened from its file, or a new one: plan, title and file together, as saved.
    void replace(const DayPlan& plan, const QString& title, const QString& filePath);
    // A day made elsewhere (imported from a calendar): shown without a file, not yet saved.
    void replaceWithUnsaved(const DayPlan& plan, const QString& title);
    // Changes the plan in place (an edit committed, a day put together by hand).
    void editPlan(const std::function<void(DayPlan&)>& edit);
    void setTitle(const QString& title);
    void setFilePath(const QString& filePath);

    // While scheduling, the working copy is what the user sees, so it is what is compared
    // with the file; null outside the mode.
    void setEditedPlan(const DayPlan* plan);
    // The working copy changed.
    void editedPlanChanged();
    // True when the plan (or the working copy) or the title differs from the file in use,
    // or from the blank day of a new document.
    bool isModified() const;
    // What is shown now counts as saved.
    void markSaved();

signals:
    // A different day: every view starts again from it.
    void planReplaced();
    // The same day, changed.
    void planEdited();
    void titleChanged(const QString& title);
    void filePathChanged(const QString& filePath);
    void modifiedChanged(bool modified);
    // The day went into its file.
    void saved();

private:
    const DayPlan& shownPlan() const { return m_editedPlan != nullptr ? *m_editedPlan : m_plan; }
    void updateModified();

    DayPlan m_plan;
    QString m_title;
    QString m_filePath;
    SavedDay m_saved;
    const DayPlan* m_editedPlan = nullptr;
    bool m_modified = false;
};
