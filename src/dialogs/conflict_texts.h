// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The texts of the conflict dialog, in the interface language.
namespace conflict_texts {

enum Flag : int { Overlap = 1, Gap = 2, OverTotal = 4 };

// Check codes 1-3 overlap, 4-6 gap, 7-8 both, 9 a day over 24 hours; anything else none.
int flagsFor(int code);

// The dialog's message: the "not chronological" line, then one numbered line per problem
// in the order overlap, gap, over 24 hours. Empty when the code names no problem.
QStringList messageLines(int code);

QString adjustCaption();
QString rescheduleCaption();
QString cancelCaption();
// The fixes the program knows.
QString fillGapsCaption();
QString endOverlapsCaption();
QString title();

} // namespace conflict_texts
