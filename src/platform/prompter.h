#pragma once

#include <QString>

// Answers use the platform's classic dialog result numbers, which the schedule
// logic passes around as plain integers (6 go on, 7 go on without saving, 2 stop).
enum PromptAnswer : int {
    AnswerOk = 1,
    AnswerCancel = 2,
    AnswerYes = 6,
    AnswerNo = 7,
};

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };

enum class PromptIcon { None, Information, Warning, Error, Question };

// Every message box of the program goes through this interface so that tests can
// answer them; no widget opens a QMessageBox itself.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual int ask(const QString& title, const QString& text, PromptButtons buttons,
                    PromptIcon icon) = 0;

    void inform(const QString& title, const QString& text, PromptIcon icon = PromptIcon::None) {
        ask(title, text, PromptButtons::Ok, icon);
    }
};
