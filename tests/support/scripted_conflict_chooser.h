// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conflict_chooser.h"

#include <QList>
#include <QPoint>

#include <functional>

// Answers conflict questions from a queue and remembers what was asked.
class ScriptedConflictChooser final : public ConflictChooser {
public:
    struct Question {
        int code;
        QPoint topLeft;
        ConflictOffer offer;
    };

    void queueChoice(ConflictChoice choice) { choices_.append(choice); }

    ConflictChoice chooseConflict(int code, const QPoint& topLeft,
                                  const ConflictOffer& offer = {}) override {
        asked.append({code, topLeft, offer});
        if (whileShown)
            whileShown(code);
        // Unscripted questions take the answer that loses nothing.
        return choices_.isEmpty() ? ConflictChoice::Adjust : choices_.takeFirst();
    }

    QList<Question> asked;
    // Runs while the question is "on screen", e.g. to look at the flashing cells.
    std::function<void(int)> whileShown;

private:
    QList<ConflictChoice> choices_;
};
