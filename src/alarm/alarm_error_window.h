// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

class QWidget;
class MessageWindow;

// Opens a new modeless message window for an alarm sound error (catalogue message
// messageNumber), titled "Alarm Error" in the interface language, its top-left corner
// at the centre of the screen, moved down and right past the error windows still open so
// that each can be seen. An earlier error window stays open.
MessageWindow* showAlarmError(QWidget* owner, int messageNumber);

// Top-left corner of an error window opened while `open` others are shown: a cascade of
// ten steps from `first`, then again from there.
QPoint cascadedErrorPosition(QPoint first, int open);
