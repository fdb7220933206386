// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The horizontal span [left, right) of a label `width` pixels wide that differs between two
// texts, each given with the advances of its characters and drawn from the label's left or
// centred in it: the changed characters when all advances are equal (the others stay where
// they were), the whole label otherwise, and an empty span when nothing changed.
struct ClockTextSpan {
    qreal left = 0;
    qreal right = 0;
};
enum class TextPlacement { Left, Centred };
ClockTextSpan changedClockSpan(const QString& before, const QList<qreal>& beforeAdvances,
                               const QString& after, const QList<qreal>& afterAdvances, qreal width,
                               TextPlacement placement = TextPlacement::Centred);
