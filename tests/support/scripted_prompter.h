// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prompter.h"

#include <QList>
#include <QString>

// Answers message boxes from a queue and remembers what was asked.
class ScriptedPrompter final : public Prompter {
public:
    struct Prompt {
        QString title;
        QString text;
        PromptButtons buttons;
        PromptIcon icon;
    };

    void queueAnswer(PromptAnswer answer) { answers_.append(answer); }

    PromptAnswer ask(const QString& title, const QString& text, PromptButtons buttons,
                     PromptIcon icon) override {
        asked.append({title, text, buttons, icon});
        if (!answers_.isEmpty())
            return answers_.takeFirst();
        // Unscripted boxes take their safest answer.
        return buttons == PromptButtons::Ok      ? PromptAnswer::Ok
               : buttons == PromptButtons::YesNo ? PromptAnswer::No
                                                 : PromptAnswer::Cancel;
    }

    QList<Prompt> asked;

private:
    QList<PromptAnswer> answers_;
};
