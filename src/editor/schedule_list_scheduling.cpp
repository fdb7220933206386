// SPDX-License-Identifier: GPL-3.0-or-later
// The list's side of scheduling mode: the consistency check on leaving or saving, cancel
// and the retiming commands.

#include "dialog_conflict_chooser.h"
#include "frame_cell_rules.h"
#include "message_catalogue.h"
#include "plan_fixes.h"
#include "prompter.h"
#include "retime_rules.h"
#include "schedule_list.h"

#include <QTimer>

namespace {
constexpr int blinkIntervalMs = 500;

// Fixing the day, or starting it again, keeps the mode; anything else leaves it.
ScheduleList::EditsVerdict verdictOf(ConflictChoice choice) {
    return choice == ConflictChoice::Adjust || choice == ConflictChoice::Reschedule
               ? ScheduleList::EditsVerdict::KeepEditing
               : ScheduleList::EditsVerdict::LeaveWithoutCommit;
}
} // namespace

ScheduleList::EditsVerdict ScheduleList::validateEdits() {
    if (!isDirty() || !workPlan())
        return EditsVerdict::Commit;
    EditsVerdict result = EditsVerdict::Commit;
    // Where the over-24-hours question goes when no frame was shown before it.
    QPoint at = mapToGlobal(QPoint(10, y()));
    if (workPlan()->check() > 0) {
        QTimer blinkTimer;
        blinkTimer.setInterval(blinkIntervalMs);
        connect(&blinkTimer, &QTimer::timeout, this, &ScheduleList::blinkTick);
        m_blinkTimer = &blinkTimer;
        for (int i = 0; i < workPlan()->capacity(); ++i) {
            const int code = workPlan()->checkResult(i);
            if (code == 0)
                continue;
            startBlinking(conflictBlinkCells(*workPlan(), i, code));
            // The row in question is the list's current one, in sight.
            moveCursorTo(i + 1, frame_cells::StartTime);
            at = conflictDialogPoint();
            const ConflictOffer offer{conflictDetails(*workPlan(), i, code), hasGap(*workPlan()),
                                      hasEndOverlap(*workPlan())};
            const ConflictChoice choice = askAboutConflict(code, at, offer);
            stopBlinking();
            m_blinkTimer = nullptr;
            if (choice == ConflictChoice::FillGaps || choice == ConflictChoice::EndOverlaps) {
                // A fix is one edit; the day is checked again with it. A fix that cannot
                // change the day (not offered, or too many items) leaves it to the user.
                const bool fills = choice == ConflictChoice::FillGaps;
                const QList<ScheduleFrame> fixed = fills ? framesWithGapsFilled(*workPlan())
                                                         : framesWithOverlapsEnded(*workPlan());
                if ((fills ? offer.canFillGaps : offer.canEndOverlaps) &&
                    fixed.size() <= workPlan()->capacity() && fixed != workFrames()) {
                    replaceWorkFrames(fixed);
                    return validateEdits();
                }
                return EditsVerdict::KeepEditing;
            }
            result = verdictOf(choice);
            if (choice == ConflictChoice::Reschedule)
                restoreAfterConflict();
            break;
        }
        m_blinkTimer = nullptr;
    }
    if (result == EditsVerdict::Commit && workPlan()->overTotal()) {
        const ConflictChoice choice = askAboutConflict(9, at);
        result = verdictOf(choice);
        if (choice == ConflictChoice::Reschedule)
            restoreAfterConflict();
    }
    return result;
}

ConflictChoice ScheduleList::askAboutConflict(int code, const QPoint& at,
                                              const ConflictOffer& offer) {
    ConflictChooser* chooser = m_conflictChooser;
    if (chooser == nullptr) {
        if (!m_ownConflictChooser)
            m_ownConflictChooser = std::make_unique<DialogConflictChooser>(this);
        chooser = m_ownConflictChooser.get();
    }
    return chooser->chooseConflict(code, at, offer);
}

// Starting again from the saved day: nothing is left to commit.
void ScheduleList::restoreAfterConflict() {
    m_session->restore();
    setGridRowCount(rowsFor(planInUse()->count()));
    clearChanged(kWholePlan, true);
    fill();
}

// Under the Memo column, level with the list's own top.
QPoint ScheduleList::conflictDialogPoint() const {
    const int memoLeft = viewport()->x() + columnViewportPosition(frame_cells::Memo);
    return mapToGlobal(QPoint(memoLeft + 10, y()));
}

void ScheduleList::startBlinking(const QList<BlinkCell>& cells) {
    m_blinkCells.clear();
    m_blinkBlank = false;
    for (const BlinkCell& cell : cells)
        m_blinkCells.append(
            {cell.frameIndex + 1, cell.column, cellText(cell.frameIndex + 1, cell.column)});
    if (m_blinkTimer != nullptr && !m_blinkCells.isEmpty())
        m_blinkTimer->start();
}

void ScheduleList::stopBlinking() {
    if (m_blinkTimer != nullptr)
        m_blinkTimer->stop();
    // The cells show their texts again, whatever phase the blinking stopped in.
    for (const BlinkingCell& cell : std::as_const(m_blinkCells))
        setCellText(cell.row, cell.col, cell.text);
    m_blinkCells.clear();
    m_blinkBlank = false;
}

void ScheduleList::blinkTick() {
    m_blinkBlank = !m_blinkBlank;
    for (const BlinkingCell& cell : std::as_const(m_blinkCells))
        setCellText(cell.row, cell.col, m_blinkBlank ? QString() : cell.text);
}

bool ScheduleList::cancelEdits(bool ownerEdited) {
    if (!m_editing)
        return false;
    if (isDirty() || ownerEdited) {
        // Without anyone to ask, the edits are kept.
        if (m_prompter == nullptr ||
            m_prompter->ask(message(kMsgWarningTitle), message(kMsgRestoreQuestion),
                            PromptButtons::YesNo, PromptIcon::Warning) != PromptAnswer::Yes)
            return false;
    }
    closeTimeEditor(false);
    m_session->restore();
    setGridRowCount(rowsFor(planInUse()->count()));
    clearChanged(kWholePlan, true);
    fill();
    return true;
}

bool ScheduleList::retime(int kind, int index) {
    if (!m_editing || !workPlan() || index < 0 || index >= workPlan()->count() ||
        kind < retime_rules::StartFromPreviousKeepDuration || kind > retime_rules::BothToNeighbours)
        return false;
    recordModify(index + 1, retime_rules::loggedColumn(kind));
    retime_rules::retime(*workPlan(), kind, index);
    markChanged(index);
    fill();
    return true;
}

ScheduleList::EditsVerdict ScheduleList::commitForSave() {
    if (!m_editing || m_session == nullptr)
        return EditsVerdict::LeaveWithoutCommit;
    return m_session->commitForSave();
}
