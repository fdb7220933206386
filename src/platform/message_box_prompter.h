// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prompter.h"

// Puts prompts on screen as modal boxes over a borrowed owner window, which may be null;
// setOwner() affects only later prompts.
class QWidget;

// The program's real message boxes.
class MessageBoxPrompter final : public Prompter {
public:
    explicit MessageBoxPrompter(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }
    PromptAnswer ask(const QString& title, const QString& text, PromptButtons buttons,
                     PromptIcon icon) override;

private:
    QWidget* owner_;
};
