// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The publishing user's random part of every event UID, kept with the remembered calendar
// (the settings file `settingsFile`): made on the first publish and the same ever after, so
// that the user's events are found again and no other user's are taken for them.
QString uidUserPart(const QString& settingsFile);
