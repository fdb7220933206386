// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The button the user pressed.
enum class PromptAnswer { Ok, Cancel, Yes, No };

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };

enum class PromptIcon { None, Information, Warning, Error, Question };

// Every message box of the program goes through this interface so that tests can
// answer them; no widget opens a QMessageBox itself.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual PromptAnswer ask(const QString& title, const QString& text, PromptButtons buttons,
                             PromptIcon icon) = 0;

    void inform(const QString& title, const QString& text, PromptIcon icon = PromptIcon::None) {
        ask(title, text, PromptButtons::Ok, icon);
    }
};
