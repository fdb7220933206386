// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// A small modeless window showing one message; it sizes itself to the text. Closing it
// only hides it unless releaseOnClose is set. QObject::destroyed tells its creator when it
// is gone.
class MessageWindow : public QDialog {
    Q_OBJECT
public:
    explicit MessageWindow(QWidget* owner = nullptr);

    void setMessage(const QString& text);
    // Caption, text and position (top-left corner), then shown without modality.
    void showMessage(const QString& title, const QString& text, int top, int left);

    bool releaseOnClose() const { return releaseOnClose_; }
    void setReleaseOnClose(bool on);

private:
    void fitToText();
    void onOkClicked();

    QLabel* messageLabel_;
    QPushButton* okButton_;
    bool releaseOnClose_ = false;
};
