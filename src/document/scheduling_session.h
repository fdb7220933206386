// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_plan.h"
#include "edit_log.h"

#include <QObject>
#include <QString>

#include <memory>

#include <functional>

class DayDocument;

// What ending the mode, or saving in it, does with the working copy.
enum class EditsVerdict { Commit, LeaveWithoutCommit, KeepEditing };

// Scheduling mode: the day is edited as a working copy of the document's plan, with a log
// of the newest edits, and goes into the document only when committed.
class SchedulingSession : public QObject {
    Q_OBJECT
public:
    static constexpr int kLogCapacity = 5;

    explicit SchedulingSession(DayDocument& document, QObject* parent = nullptr);
    ~SchedulingSession() override;

    bool isActive() const { return m_active; }
    // The mode begins on a working copy of the document's plan.
    void begin();
    // The mode ends; the working copy and the log go. Commit or discard first. Edits left
    // unchecked make the next mode begin changed.
    void end();

    // The working copy; null outside the mode and after discard().
    DayPlan* workPlan() const { return m_workPlan.get(); }
    // The log of the mode; null outside it.
    EditLog* editLog() const { return m_editLog.get(); }
    // Whether the working copy changed since it was last taken or committed.
    bool isDirty() const { return m_dirty; }
    // frameIndex is the frame changed, or kWholePlan.
    void markChanged(int frameIndex);
    // Nothing is left to commit; listeners hear of it when `notify` and something was.
    void clearChanged(int frameIndex, bool notify);

    // The editor's check of the working copy before it is committed (it may ask the user to
    // fix the day); without one every working copy checks out.
    void setCommitCheck(std::function<EditsVerdict()> check) { m_commitCheck = std::move(check); }
    // Saving while scheduling: a working copy that checks out is committed and the mode goes
    // on. Otherwise nothing is committed and the answer is the user's choice; without a
    // working copy, LeaveWithoutCommit.
    EditsVerdict commitForSave();
    // Text still being typed into the editor belongs to the working copy: the editor hands
    // it over when asked.
    void setPendingEditFlush(std::function<void()> flush) { m_flushPendingEdit = std::move(flush); }
    void flushPendingEdit();

    // The working copy becomes `plan` (New while scheduling); listeners show it anew.
    void replaceWorkPlan(const DayPlan& plan);

    // The working copy anew from the document's plan.
    void restore();
    // The working copy and the title go into the document.
    void commit();
    // The working copy is dropped and the title the mode began with (or last committed)
    // comes back. Whether it had unchecked edits is kept: clearChanged() forgets them.
    void discard();
    // The title as the document held it when the mode began or last committed.
    QString committedTitle() const { return m_committedTitle; }
    bool titleEdited() const;

    static constexpr int kWholePlan = 0xFFFF;

signals:
    void activeChanged(bool active);
    // (frame index or kWholePlan, whether the change cleared the edits).
    void workPlanChanged(int frameIndex, bool cleared);
    void workPlanReplaced();
    void undoStateChanged(bool canUndo, bool canRedo);

private:
    void setWorkPlan(std::unique_ptr<DayPlan> plan);

    DayDocument& m_document;
    bool m_active = false;
    bool m_dirty = false;
    std::unique_ptr<DayPlan> m_workPlan;
    std::unique_ptr<EditLog> m_editLog;
    QString m_committedTitle;
    std::function<EditsVerdict()> m_commitCheck;
    std::function<void()> m_flushPendingEdit;
};
