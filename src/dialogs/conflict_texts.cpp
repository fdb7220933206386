// SPDX-License-Identifier: GPL-3.0-or-later
#include "conflict_texts.h"

#include <QCoreApplication>

namespace conflict_texts {

namespace {

// Supplies the wording of the conflict dialog. A check code is reduced to flags, and each flag set
// adds one numbered line below a fixed first line. Texts are translated at each call, so a
// translator installed later takes effect the next time they are fetched.
QString translated(const char* text) {
    return QCoreApplication::translate("ConflictDialog", text);
}

// Every line begins with a space, which the numbered lines keep after their number.
const char* const conflictMessages[4] = {
    QT_TRANSLATE_NOOP("ConflictDialog", " This is not chronologically scheduled."),
    QT_TRANSLATE_NOOP("ConflictDialog", " Schedules are conflicted."),
    QT_TRANSLATE_NOOP("ConflictDialog", " There is not-scheduled time."),
    QT_TRANSLATE_NOOP("ConflictDialog", " Total schedule time is over 24 hours."),
};

} // namespace

// Codes 7 and 8 set two flags and so give two numbered lines. A code outside 1..9 gives 0, which
// messageLines answers with an empty list.
int flagsFor(int code) {
    if (code >= 1 && code <= 3)
        return Overlap;
    if (code >= 4 && code <= 6)
        return Gap;
    if (code == 7 || code == 8)
        return Overlap | Gap;
    if (code == 9)
        return OverTotal;
    return 0;
}

QStringList messageLines(int code) {
    const int flags = flagsFor(code);
    if (flags == 0)
        return {};
    QStringList lines{translated(conflictMessages[0])};
    // Counts the lines shown, not the kinds of problem: a gap is number 1 for code 5 but number 2
    // for code 7.
    int number = 1;
    // The number beside each flag is its index in conflictMessages, where index 0 is the first
    // line. Reordering that array means changing these too.
    const std::pair<Flag, int> order[] = {{Overlap, 1}, {Gap, 2}, {OverTotal, 3}};
    for (const auto& [flag, text] : order) {
        if ((flags & flag) != 0)
            lines << QStringLiteral("   %1. %2")
                         .arg(number++)
                         .arg(translated(conflictMessages[text]));
    }
    return lines;
}

// The leading spaces are part of the text the translation is looked up by; changing them here
// alone makes the lookup fall back to English.
QString adjustCaption() {
    return translated(QT_TRANSLATE_NOOP("ConflictDialog", "  Adjust the schedule"));
}

QString rescheduleCaption() {
    return translated(QT_TRANSLATE_NOOP("ConflictDialog", "  Discard the changes and Re-schedule"));
}

QString cancelCaption() {
    return translated(QT_TRANSLATE_NOOP("ConflictDialog", "  Cancel the changes and Quit"));
}

QString fillGapsCaption() {
    return translated(QT_TRANSLATE_NOOP("ConflictDialog", "  Fill the gaps with free items"));
}

QString endOverlapsCaption() {
    return translated(
        QT_TRANSLATE_NOOP("ConflictDialog", "  End each item where the next one starts"));
}

QString title() {
    return translated(QT_TRANSLATE_NOOP("ConflictDialog", "Schedule Error"));
}

} // namespace conflict_texts
