// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool_message_box.h"

#include <QMessageBox>

PromptAnswer ToolMessageBox::ask(const QString& title, const QString& text, PromptButtons buttons,
                                 PromptIcon icon) {
    // The tool only ever tells the user something: one OK button.
    Q_UNUSED(buttons);
    const QMessageBox::Icon boxIcon =
        icon == PromptIcon::Error ? QMessageBox::Critical : QMessageBox::Information;
    QMessageBox box(boxIcon, title, text, QMessageBox::Ok, owner_);
    box.exec();
    return PromptAnswer::Ok;
}
