// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Prompter;
class QLabel;
class QPushButton;

// The removal tool's only window: a line saying what OK will do, OK and Cancel.
class RemovalWindow final : public QWidget {
    Q_OBJECT
public:
    // The prompter shows the result of OK; it must outlive the window.
    explicit RemovalWindow(Prompter& prompter, QWidget* parent = nullptr);

private:
    void onOkClicked();
    void onCancelClicked();

    Prompter& prompter_;
    QLabel* questionLabel;
    QPushButton* okButton;
    QPushButton* cancelButton;
};
