// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar_finder.h"

#include <QDate>
#include <QDialog>
#include <QString>

class QDateEdit;
class QLineEdit;

// File → Publish to Calendar: the calendar's address, the user, the password (kept in the
// desktop's secret store, never shown again) and the date the day is published on.
class PublishDialog : public QDialog {
    Q_OBJECT
public:
    // Find... picks the calendar through `findCalendar`.
    PublishDialog(const QString& url, const QString& user, QDate date,
                  const CalendarFinder& findCalendar, QWidget* parent = nullptr);

    QString url() const;
    QString user() const;
    // Empty: use the password already in the secret store.
    QString password() const;
    QDate date() const;

private:
    QLineEdit* urlEdit_;
    QLineEdit* userEdit_;
    QLineEdit* passwordEdit_;
    QDateEdit* dateEdit_;
};
