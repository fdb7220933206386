// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_box_prompter.h"

#include <QMessageBox>

namespace {

// Maps a prompt's buttons and icon to their QMessageBox counterparts, runs the box modally and
// maps the pressed button back to a PromptAnswer.
QMessageBox::StandardButtons standardButtons(PromptButtons buttons) {
    switch (buttons) {
    case PromptButtons::Ok:
        return QMessageBox::Ok;
    case PromptButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enumerators; without it such a call would run off the
    // end of the function.
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(PromptIcon icon) {
    switch (icon) {
    case PromptIcon::None:
        return QMessageBox::NoIcon;
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Error:
        return QMessageBox::Critical;
    case PromptIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

PromptAnswer answerOf(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return PromptAnswer::Ok;
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    // Takes Cancel and every code not listed above, so an unexpected result is never read as
    // consent.
    default:
        return PromptAnswer::Cancel;
    }
}

} // namespace

PromptAnswer MessageBoxPrompter::ask(const QString& title, const QString& text,
                                     PromptButtons buttons, PromptIcon icon) {
    // The box lives on the stack until exec() returns the pressed standard button as an int, the
    // form answerOf() switches on.
    QMessageBox box(messageIcon(icon), title, text, standardButtons(buttons), owner_);
    return answerOf(box.exec());
}
