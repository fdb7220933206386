// SPDX-License-Identifier: GPL-3.0-or-later
#include "publish_dialog.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

PublishDialog::PublishDialog(const QString& url, const QString& user, QDate date,
                             const QString& certificateFile, QWidget* parent)
    : QDialog(parent), urlEdit_(new QLineEdit(url, this)), userEdit_(new QLineEdit(user, this)),
      passwordEdit_(new QLineEdit(this)), dateEdit_(new QDateEdit(date, this)),
      certificateEdit_(new QLineEdit(certificateFile, this)) {
    setObjectName(QStringLiteral("publishDialog"));
    setWindowTitle(tr("Publish to calendar"));
    urlEdit_->setObjectName(QStringLiteral("calendarUrlEdit"));
    urlEdit_->setPlaceholderText(QStringLiteral("https://"));
    userEdit_->setObjectName(QStringLiteral("calendarUserEdit"));
    passwordEdit_->setObjectName(QStringLiteral("calendarPasswordEdit"));
    passwordEdit_->setEchoMode(QLineEdit::Password);
    passwordEdit_->setPlaceholderText(tr("(kept in the secret store)"));
    // Room for a usual calendar address and the whole hint in either language.
    const QFontMetrics metrics(passwordEdit_->font());
    urlEdit_->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('x')) * 40);
    passwordEdit_->setMinimumWidth(metrics.horizontalAdvance(passwordEdit_->placeholderText()) +
                                   16);
    dateEdit_->setObjectName(QStringLiteral("publishDateEdit"));
    dateEdit_->setCalendarPopup(true);
    dateEdit_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    certificateEdit_->setObjectName(QStringLiteral("calendarCertificateEdit"));
    certificateEdit_->setPlaceholderText(tr("(only for a server with its own certificate)"));

    auto* form = new QFormLayout(this);
    form->addRow(tr("Calendar address (CalDAV):"), urlEdit_);
    form->addRow(tr("User:"), userEdit_);
    form->addRow(tr("Password:"), passwordEdit_);
    form->addRow(tr("Date:"), dateEdit_);
    form->addRow(tr("Certificate authority file:"), certificateEdit_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("publishButtons"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Publish"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

QString PublishDialog::url() const {
    return urlEdit_->text().trimmed();
}

QString PublishDialog::user() const {
    return userEdit_->text().trimmed();
}

QString PublishDialog::password() const {
    return passwordEdit_->text();
}

QDate PublishDialog::date() const {
    return dateEdit_->date();
}

QString PublishDialog::certificateFile() const {
    return certificateEdit_->text().trimmed();
}
