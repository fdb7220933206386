// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery_offer.h"

#include "clock.h"
#include "day_document.h"
#include "day_file_commands.h"
#include "day_recovery.h"
#include "prompter.h"

#include <QCoreApplication>
#include <QFileInfo>

// Builds the question about a left copy and acts on the answer. The newest left copy is looked up
// first; on Yes the document is brought to the copy's own day before the copy's plan and title are
// laid over it as edits. Following this run's changes begins last, whatever the answer, so the
// opening and restoring done here are not taken for new edits.
QString recoveryQuestion(const QString& dayPath, const QDateTime& lastEdited,
                         const QDateTime& now) {
    // The calendar date decides, not the time passed: an edit at 23:50 asked about at 00:10 is
    // shown with its date.
    const QString when = lastEdited.date() == now.date()
                             ? lastEdited.toString(QStringLiteral("HH:mm"))
                             : lastEdited.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString day = dayPath.isEmpty() ? QCoreApplication::translate("DayRecovery", "a new day")
                                          : QFileInfo(dayPath).fileName();
    // Both values go in through one arg() call, so a file name that itself contains "%2" is not
    // filled in with the time.
    return QCoreApplication::translate("DayRecovery",
                                       "Restore the unsaved changes to %1 (last edited %2)?")
               .arg(day, when) +
           QStringLiteral("\n\n") +
           QCoreApplication::translate(
               "DayRecovery", "Tidemark ended before they were saved. Yes restores them as "
                              "unsaved changes, No discards them, Cancel asks again at the "
                              "next start.");
}

void offerLeftRecoveryCopy(DayRecovery& recovery, DayDocument& document, DayFileCommands& commands,
                           Prompter& prompter, const Clock& clock) {
    const auto left = recovery.leftCopy();
    if (left) {
        const PromptAnswer answer =
            prompter.ask(QCoreApplication::translate("DayRecovery", "Unsaved Changes"),
                         recoveryQuestion(left->dayPath, left->lastEdited, clock.now()),
                         PromptButtons::YesNoCancel, PromptIcon::Question);
        if (answer == PromptAnswer::Yes) {
            if (left->dayPath.isEmpty()) {
                DayPlan blank;
                // The day is opened only when the document does not already show it.
                blank.clear(true);
                document.replace(blank, QString(), QString());
            } else if (document.filePath() != left->dayPath &&
                       !commands.openDayFile(left->dayPath, true)) {
                // The file is gone or unreadable: Save writes the restored day back there.
                document.setFilePath(left->dayPath);
            }
            recovery.restore(*left);
        } else if (answer == PromptAnswer::No) {
            DayRecovery::discard(*left);
        }
    }
    recovery.start();
}
