// SPDX-License-Identifier: GPL-3.0-or-later
#include "publish_dialog.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

// Only collects input. The accessors read the fields directly, so they answer what the fields hold
// at the time of the call, not what was passed in here.
PublishDialog::PublishDialog(const QString& url, const QString& user, QDate date,
                             const QString& certificateFile, const CalendarFinder& findCalendar,
                             QWidget* parent)
    : QDialog(parent), m_urlEdit(new QLineEdit(url, this)), m_userEdit(new QLineEdit(user, this)),
      m_passwordEdit(new QLineEdit(this)), m_dateEdit(new QDateEdit(date, this)),
      m_certificateEdit(new QLineEdit(certificateFile, this)) {
    setObjectName(QStringLiteral("publishDialog"));
    setWindowTitle(tr("Publish to Calendar"));
    const CalendarFields fields{m_urlEdit, m_userEdit, m_passwordEdit, m_certificateEdit};
    prepareCalendarFields(fields);
    // Must follow prepareCalendarFields(), so that this hint stays, and come before the width
    // below is measured from it.
    m_passwordEdit->setPlaceholderText(tr("(kept in the secret store)"));
    // Room for a usual calendar address and the whole hint in either language.
    const QFontMetrics metrics(m_passwordEdit->font());
    m_urlEdit->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('x')) * 40);
    // The hint's width depends on the translation, so it is measured rather than fixed. The 16
    // pixels are added to the bare text: a hint of 180 pixels gives a field of at least 196.
    m_passwordEdit->setMinimumWidth(metrics.horizontalAdvance(m_passwordEdit->placeholderText()) +
                                    16);
    m_dateEdit->setObjectName(QStringLiteral("publishDateEdit"));
    m_dateEdit->setCalendarPopup(true);
    m_dateEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));

    auto* form = new QFormLayout(this);
    form->addRow(tr("Calendar address (CalDAV):"), addressRowWithFind(fields, findCalendar, this));
    form->addRow(tr("User:"), m_userEdit);
    form->addRow(tr("Password:"), m_passwordEdit);
    form->addRow(tr("Date:"), m_dateEdit);
    form->addRow(tr("Certificate authority file:"), m_certificateEdit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("publishButtons"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Publish"));
    // Accepts whatever was typed; an empty or malformed address is not stopped here.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// Spaces around a pasted address are dropped, so they do not become part of the URL.
QString PublishDialog::url() const {
    return m_urlEdit->text().trimmed();
}

QString PublishDialog::user() const {
    return m_userEdit->text().trimmed();
}

// Returned exactly as typed, because a space at either end may belong to the password.
QString PublishDialog::password() const {
    return m_passwordEdit->text();
}

QDate PublishDialog::date() const {
    return m_dateEdit->date();
}

// Trimmed, so a field of spaces alone reads as empty and means no extra certificates.
QString PublishDialog::certificateFile() const {
    return m_certificateEdit->text().trimmed();
}
