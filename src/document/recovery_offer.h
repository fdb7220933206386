// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

class Clock;
class DayFileCommands;
class DayDocument;
class DayRecovery;
class Prompter;

// At start-up, once the last day is open: a copy an earlier run left is offered. Yes restores
// it as the day's unsaved edits (opening its day first), No discards it, Cancel keeps it for a
// later start. Then this run's changes are copied.
void offerLeftRecoveryCopy(DayRecovery& recovery, DayDocument& document, DayFileCommands& commands,
                           Prompter& prompter, const Clock& clock);

// "Restore the unsaved changes to DAY.dts (last edited 10:42)?" with what each button does.
QString recoveryQuestion(const QString& dayPath, const QDateTime& lastEdited, const QDateTime& now);
