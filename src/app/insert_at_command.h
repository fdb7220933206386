// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class Prompter;
class QDateTime;
class QWidget;
class ScheduleList;

// Edit → Insert at…: asks for the start, duration and name of a new item and puts it into
// the day being edited at that time. The start offered first is the next five minutes of
// `now`; a day too full for it is told so. Answers whether the item went in.
bool insertAtChosenTime(ScheduleList& list, const QStringList& names, const QDateTime& now,
                        Prompter& prompter, QWidget* owner);
