// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_window.h"

#include "fonts.h"
#include "message_window_layout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

// Keeps a small message window as large as its text. Every new text goes into the label first;
// fitToText then measures it in the label's font, has the layout functions work out the
// rectangles, and applies them. The constructor ends with the same step, so an empty window is
// already consistent.
MessageWindow::MessageWindow(QWidget* owner)
    : QDialog(owner), messageLabel_(new QLabel(this)), okButton_(new QPushButton(this)) {
    setObjectName(QStringLiteral("MessageWindow"));
    setFont(fonts::font(QStringLiteral("Tahoma"), -11));
    setModal(false);
    messageLabel_->setObjectName(QStringLiteral("messageLabel"));
    messageLabel_->setWordWrap(true);
    messageLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    messageLabel_->setGeometry(8, 8, 311, 41);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setText(QStringLiteral("OK"));
    // The button's size, 81 by 25, is what the layout keeps using; its position and the other
    // starting geometry are replaced by fitToText.
    okButton_->setGeometry(112, 66, 81, 25);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &MessageWindow::onOkClicked);
    setFixedSize(327, 99);
    fitToText();
}

void MessageWindow::setReleaseOnClose(bool on) {
    releaseOnClose_ = on;
    setAttribute(Qt::WA_DeleteOnClose, on);
}

void MessageWindow::setMessage(const QString& text) {
    messageLabel_->setText(text);
    fitToText();
}

void MessageWindow::showMessage(const QString& title, const QString& text, int top, int left) {
    setWindowTitle(title);
    setMessage(text);
    // The parameters come top first, but move() takes the horizontal position first.
    move(left, top);
    show();
}

void MessageWindow::fitToText() {
    const QFontMetrics metrics(messageLabel_->font());
    const QString text = messageLabel_->text();
    const int textWidth = metrics.horizontalAdvance(text);
    // The text is wrapped at the width the layout will choose: a text 600 pixels wide gets the
    // 500-pixel maximum window and a label of 475, so it wraps.
    const int labelWidth = messageLabelWidth(textWidth);
    const int wrapped =
        text.isEmpty()
            ? 0
            : metrics.boundingRect(QRect(0, 0, labelWidth, 100000), Qt::TextWordWrap, text)
                  .height();
    const MessageWindowLayout layout =
        fitMessageWindow(textWidth, metrics.height(), okButton_->size(), wrapped);
    messageLabel_->setGeometry(layout.label);
    okButton_->setGeometry(layout.button);
    setFixedSize(layout.windowWidth, layout.windowHeight);
}

void MessageWindow::onOkClicked() {
    // With WA_DeleteOnClose set (releaseOnClose) closing also destroys the window.
    close();
}
