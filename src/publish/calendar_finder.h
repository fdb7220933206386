// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class Prompter;
class QLayout;
class QLineEdit;
class QWidget;

// The dialogs' Find...: the user's calendars found from a server, principal or calendar
// home address (as tdmk calendars finds them), one picked from a list. The address of the
// picked calendar; empty when none was picked, after telling `prompter` why none was found.
QString pickCalendar(const QString& address, const QString& user, const QString& password,
                     Prompter& prompter, QWidget* parent);

// What a dialog's Find... calls: the address of the calendar picked, from the address, user
// and password typed; empty when none was picked.
using CalendarFinder =
    std::function<QString(const QString& address, const QString& user, const QString& password)>;

// The names tests and the Find... button know the calendar fields by, the address's
// "https://" hint and the password hidden as it is typed.
void prepareCalendarFields(QLineEdit* address, QLineEdit* user, QLineEdit* password);

// The address field with a Find... button beside it, for a form of `dialog`: the button puts
// the address `find` answers into `address`.
QLayout* addressRowWithFind(QLineEdit* address, QLineEdit* user, QLineEdit* password,
                            const CalendarFinder& find, QWidget* dialog);
