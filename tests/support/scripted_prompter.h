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

    void queueAnswer(int answer) { answers_.append(answer); }

    int ask(const QString& title, const QString& text, PromptButtons buttons,
            PromptIcon icon) override {
        asked.append({title, text, buttons, icon});
        if (!answers_.isEmpty())
            return answers_.takeFirst();
        // Unscripted boxes take their safest answer.
        return buttons == PromptButtons::Ok      ? AnswerOk
               : buttons == PromptButtons::YesNo ? AnswerNo
                                                 : AnswerCancel;
    }

    QList<Prompt> asked;

private:
    QList<int> answers_;
};
