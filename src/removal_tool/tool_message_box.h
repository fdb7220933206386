// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prompter.h"

class QWidget;

// The removal tool's own message boxes: it shares no library with Tidemark, only the
// prompter interface, so tests can answer them.
class ToolMessageBox final : public Prompter {
public:
    explicit ToolMessageBox(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }
    PromptAnswer ask(const QString& title, const QString& text, PromptButtons buttons,
                     PromptIcon icon) override;

private:
    QWidget* owner_;
};
