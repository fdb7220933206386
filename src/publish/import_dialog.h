// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar_finder.h"

#include <QDate>
#include <QDialog>
#include <QString>

class QDateEdit;
class QLineEdit;
class QRadioButton;

// File → Import from Calendar: where the day comes from (a CalDAV calendar, its address and
// user remembered and its password in the secret store, or an iCalendar file) and its date;
// for a server with a certificate of its own, the file of its authority.
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    // Find... picks the calendar through `findCalendar`.
    ImportDialog(const QString& url, const QString& user, const QString& certificateFile,
                 const QString& icsFile, QDate date, const CalendarFinder& findCalendar,
                 QWidget* parent = nullptr);

    bool fromFile() const;
    QString icsFile() const;
    QString url() const;
    QString user() const;
    // Empty: use the password already in the secret store.
    QString password() const;
    // A file of certificates to trust beside the system's (a home server's own); empty: none.
    QString certificateFile() const;
    QDate date() const;

private:
    void browse();

    QRadioButton* m_calendarChoice;
    QRadioButton* m_fileChoice;
    QLineEdit* m_urlEdit;
    QLineEdit* m_userEdit;
    QLineEdit* m_passwordEdit;
    QLineEdit* m_certificateEdit;
    QLineEdit* m_fileEdit;
    QDateEdit* m_dateEdit;
};
