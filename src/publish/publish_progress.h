// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "caldav_publish.h"

class QWidget;

// Publishes on a thread of its own while a progress dialog over `parent` offers Cancel, so
// that a slow server neither freezes the window nor holds the user; answers when done.
caldav_publish::Result publishWithProgress(const caldav_publish::Target& target,
                                           const DaySchedule& day, QDate date,
                                           const QList<int>& alarmMinutes, QWidget* parent);
