#pragma once

class QWidget;
class MessageWindow;

// Opens a new modeless message window for an alarm sound error (catalogue message
// messageNumber), titled "アラーム エラー" ("Alarm Error " in English), its top-left corner
// at the centre of the screen. An earlier error window stays open.
MessageWindow* showAlarmError(QWidget* owner, int messageNumber, int language);
