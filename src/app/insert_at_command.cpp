// SPDX-License-Identifier: GPL-3.0-or-later
#include "insert_at_command.h"

#include "insert_at_dialog.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "schedule_list.h"

#include <QDateTime>

namespace {

// Asks for a new item in a modal dialog, starting from a rounded time, and inserts it into the
// list; cancelling returns false silently, a refused insert after a warning.
QTime nextFiveMinutes(const QTime& time) {
    // Adding 5 before dividing moves exact multiples on too: 10:00 and 10:03 both give 10:05, and
    // 23:57 wraps to 0:00.
    const int minutes = (time.hour() * 60 + time.minute() + 5) / 5 * 5 % (24 * 60);
    return QTime(minutes / 60, minutes % 60);
}

} // namespace

bool insertAtChosenTime(ScheduleList& list, const QStringList& names, const QDateTime& now,
                        Prompter& prompter, QWidget* owner) {
    InsertAtDialog dialog(names, nextFiveMinutes(now.time()), owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (list.insertAtItsTime(dialog.frame()))
        return true;
    prompter.ask(message(kMsgWarningTitle), message(kMsgScheduleFull), PromptButtons::Ok,
                 PromptIcon::Warning);
    return false;
}
