// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conflict_chooser.h"

#include <QDialog>

#include <memory>

class QRadioButton;

namespace Ui {
class ConflictDialog;
}

// The small modal dialog that names what is wrong with an edited day (overlaps, gaps, more
// than 24 hours) and asks whether to adjust it, start again from the saved day, or drop the
// changes and quit scheduling.
class ConflictDialog final : public QDialog {
    Q_OBJECT
public:
    explicit ConflictDialog(QWidget* owner = nullptr);
    ~ConflictDialog() override;

    // Fills the dialog for a check code (1-8) or 9 (over 24 hours), puts its top-left corner
    // at (left, top) on the screen and runs it modally; choice tells the answer.
    int showConflict(int code, int left, int top);
    // Fills the dialog without running it.
    void prepare(int code, int left, int top);
    // After prepare: the lines naming the items and times below the message, and the fixes
    // that fit as further choices.
    void offer(const ConflictOffer& offer);

    // Set by OK from the checked choice.
    ConflictChoice choice = ConflictChoice::Adjust;

    void onOkClicked();

private:
    void fitToMessage();
    // The choices the offer adds, below the three of the design; null when not offered.
    QRadioButton* fixChoice(const char* name, bool offered, const QString& caption);

    std::unique_ptr<Ui::ConflictDialog> ui;
};
