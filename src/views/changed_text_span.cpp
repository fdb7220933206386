// SPDX-License-Identifier: GPL-3.0-or-later
#include "changed_text_span.h"

#include <numeric>

ClockTextSpan changedClockSpan(const QString& before, const QList<qreal>& beforeAdvances,
                               const QString& after, const QList<qreal>& afterAdvances, qreal width,
                               TextPlacement placement) {
    if (before == after)
        return {};
    // Equal advances: same length, and every unchanged character stays where it was.
    if (beforeAdvances != afterAdvances || before.size() != beforeAdvances.size())
        return {0, width};
    const qreal total = std::accumulate(afterAdvances.begin(), afterAdvances.end(), qreal(0));
    qsizetype first = 0;
    // Neither scan needs a bound: the texts differ and have equal length, provided the caller
    // gives one advance per character of the new text.
    while (before.at(first) == after.at(first))
        ++first;
    qsizetype last = after.size() - 1;
    while (before.at(last) == after.at(last))
        --last;
    const qreal origin = placement == TextPlacement::Centred ? (width - total) / 2 : 0;
    const qreal left =
        origin + std::accumulate(afterAdvances.begin(), afterAdvances.begin() + first, qreal(0));
    // Includes the last changed character. For "12:39" to "12:40" with advances of 10 in a width
    // of 70, centred, origin is 10, first is 3 and last is 4, giving the span 40 to 60.
    const qreal right =
        origin + std::accumulate(afterAdvances.begin(), afterAdvances.begin() + last + 1, qreal(0));
    return {left, right};
}
