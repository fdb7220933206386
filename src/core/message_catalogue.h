// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Numbered messages shared by the file routines and the main window, in the interface language.
// The numbers double as the error codes of the file classes.
enum MessageNumber : int {
    kMsgNoError = 0,
    kMsgErrorTitle = 1,
    kMsgSystemErrorTitle = 2,
    kMsgWarningTitle = 3,
    kMsgNewTitle = 4,
    kMsgOpen = 5,
    kMsgOverwrite = 6,
    kMsgSaveAs = 7,
    kMsgCanceled = 8,
    kMsgFileHandling = 9,
    kMsgCannotOpen = 10,
    kMsgCannotCreate = 11,
    kMsgEmpty = 12,
    kMsgCannotCopy = 13,
    kMsgCopySourceMissing = 14,
    kMsgReplaceQuestion = 15,
    kMsgFileMissing = 16,
    kMsgWeekFileNotOpen = 17,
    kMsgReadOnly = 18,
    kMsgHelpMissing = 19,
    kMsgNotScheduleFile = 20,
    kMsgDamagedFile = 21,
    kMsgSaveChangesQuestion = 22,
    kMsgQuitSchedulingAndOpen = 23,
    kMsgNotWeekFile = 24,
    kMsgNoValidDayInWeek = 25,
    kMsgNoAutoReadWeekFile = 26,
    kMsgScheduleFull = 27,
    kMsgNoViewSwitchWhileScheduling = 28,
    kMsgRestoreQuestion = 29,
    kMsgCancelAndNewQuestion = 30,
    kMsgSoundFileMissing = 31,
    kMsgSoundFileNotPlayable = 32,
    kMsgSelectSoundFile = 33,
    // Why a file could not be read or written, and a start that found no answer.
    kMsgNoPermission = 34,
    kMsgNotRegularFile = 35,
    kMsgFolderNotWritable = 36,
    kMsgDiskFull = 37,
    kMsgWriteFailed = 38,
    kMsgInstanceNotAnswering = 39,
    // Edits that another file or another program would take away.
    kMsgSchedulingEditsWouldBeLost = 40,
    kMsgChangedOnDiskOverwrite = 41,
    kMsgChangedOnDiskReload = 42,
};

constexpr int kMessageCount = 43;

// Text of message `number` in the interface language; empty for a number outside the
// catalogue.
QString message(int number);

// Body of a file error box: the path, a blank line and message `code`, or the message alone
// when there is no path.
QString fileErrorText(int code, const QString& path);

// Hint of a main-window button by its control name (e.g. "newFileButton"); empty when the
// control has no hint.
QString buttonHint(QStringView controlName);
// Control names of every main-window button with a hint, in table order.
QStringList buttonHintControls();

// The six columns of schedule tables (list and printout).
enum ScheduleColumn : int {
    kColumnColor = 0,
    kColumnStartTime = 1,
    kColumnItem = 2,
    kColumnEndTime = 3,
    kColumnTime = 4,
    kColumnMemo = 5,
};
constexpr int kScheduleColumnCount = 6;

// Title of a schedule table column; empty outside 0..5.
QString columnTitle(int column);
