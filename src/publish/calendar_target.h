// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "caldav_publish.h"

#include <QString>

// The calendar the user gave in a dialog, made ready to talk to.
namespace calendar_target {

// The address as it is remembered: a password typed into it never reaches the file.
QString addressToRemember(const QString& typed);

// Why the calendar cannot be used as given, after looking the password up in (or putting
// it into) the secret store and reading the certificates of `certificateFile` (none when
// empty) to trust; empty when it can.
QString complete(caldav_publish::Target& target, const QString& certificateFile = QString());

} // namespace calendar_target
