// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class Prompter;
class QLayout;
class QLineEdit;
class QWidget;

// The dialogs' Find...: the user's calendars found from a server, principal or calendar
// home address (as tdmk calendars finds them), one picked from a list; the certificates of
// `certificateFile` (none when empty) are trusted beside the system's. The address of the
// picked calendar; empty when none was picked, after telling `prompter` why none was found.
QString pickCalendar(const QString& address, const QString& user, const QString& password,
                     const QString& certificateFile, Prompter& prompter, QWidget* parent);

// What a dialog's Find... calls: the address of the calendar picked, from the address, user,
// password and certificate authority file typed; empty when none was picked.
using CalendarFinder =
    std::function<QString(const QString& address, const QString& user, const QString& password,
                          const QString& certificateFile)>;

// The calendar fields of a dialog, as the user fills them in.
struct CalendarFields {
    QLineEdit* address;
    QLineEdit* user;
    QLineEdit* password;
    // The file of a home server's own authority, trusted beside the system's.
    QLineEdit* certificate;
};

// The names tests and the Find... button know the calendar fields by, the address's
// "https://" hint, the password hidden as it is typed and the certificate field's hint.
void prepareCalendarFields(const CalendarFields& fields);

// The address field with a Find... button beside it, for a form of `dialog`: the button puts
// the address `find` answers, from the fields as they are then, into the address field.
QLayout* addressRowWithFind(const CalendarFields& fields, const CalendarFinder& find,
                            QWidget* dialog);
