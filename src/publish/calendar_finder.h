// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Prompter;
class QWidget;

// The dialogs' Find...: the user's calendars found from a server, principal or calendar
// home address (as tdmk calendars finds them), one picked from a list. The address of the
// picked calendar; empty when none was picked, after telling `prompter` why none was found.
QString pickCalendar(const QString& address, const QString& user, const QString& password,
                     Prompter& prompter, QWidget* parent);
