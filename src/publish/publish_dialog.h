// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar_finder.h"

#include <QDate>
#include <QDialog>
#include <QString>

class QDateEdit;
class QLineEdit;

// File → Publish to Calendar: the calendar's address, the user, the password (kept in the
// desktop's secret store, never shown again), the date the day is published on and, for a
// server with a certificate of its own, the file of its authority.
class PublishDialog : public QDialog {
    Q_OBJECT
public:
    // Find... picks the calendar through `findCalendar`.
    PublishDialog(const QString& url, const QString& user, QDate date,
                  const QString& certificateFile, const CalendarFinder& findCalendar,
                  QWidget* parent = nullptr);

    QString url() const;
    QString user() const;
    // Empty: use the password already in the secret store.
    QString password() const;
    QDate date() const;
    // A file of certificates to trust beside the system's (a home server's own); empty: none.
    QString certificateFile() const;

private:
    QLineEdit* m_urlEdit;
    QLineEdit* m_userEdit;
    QLineEdit* m_passwordEdit;
    QDateEdit* m_dateEdit;
    QLineEdit* m_certificateEdit;
};
