// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_catalogue.h"

#include <QCoreApplication>

#include <array>

namespace {

// Source texts in English; the message number is the address, the translation the text.
constexpr std::array<const char*, kMessageCount> kMessages{{
    QT_TRANSLATE_NOOP("Messages", "No Error."),                              // 0
    QT_TRANSLATE_NOOP("Messages", "Error"),                                  // 1
    QT_TRANSLATE_NOOP("Messages", "System Error"),                           // 2
    QT_TRANSLATE_NOOP("Messages", "Warning"),                                // 3
    QT_TRANSLATE_NOOP("Messages", "New"),                                    // 4
    QT_TRANSLATE_NOOP("Messages", "Open"),                                   // 5
    QT_TRANSLATE_NOOP("Messages", "Overwrite"),                              // 6
    QT_TRANSLATE_NOOP("Messages", "Save As"),                                // 7
    QT_TRANSLATE_NOOP("Messages", "Canceled."),                              // 8
    QT_TRANSLATE_NOOP("Messages", "Can't handle the file."),                 // 9
    QT_TRANSLATE_NOOP("Messages", "Can't open the file."),                   // 10
    QT_TRANSLATE_NOOP("Messages", "Can't create the file."),                 // 11
    "",                                                                      // 12 (never shown)
    QT_TRANSLATE_NOOP("Messages", "Can't copy the file."),                   // 13
    QT_TRANSLATE_NOOP("Messages", "Can't find the file to be copied."),      // 14
    QT_TRANSLATE_NOOP("Messages", " already exists. Replace the file?"),     // 15
    QT_TRANSLATE_NOOP("Messages", "The file doesn't exist."),                // 16
    QT_TRANSLATE_NOOP("Messages", "The weekly schedule file doesn't open."), // 17
    QT_TRANSLATE_NOOP("Messages",
                      "Read-Only file cannot be saved. Please save as a new file."),      // 18
    QT_TRANSLATE_NOOP("Messages", "Can't find the help file."),                           // 19
    QT_TRANSLATE_NOOP("Messages", "It is not a Scheduler file."),                         // 20
    QT_TRANSLATE_NOOP("Messages", "It is not a correct file, or the file is corrupted."), // 21
    QT_TRANSLATE_NOOP("Messages", "The schedule was changed. Save the schedule?"),        // 22
    QT_TRANSLATE_NOOP("Messages", "Quit the scheduling and open a file?"),                // 23
    QT_TRANSLATE_NOOP("Messages", "It is not a Week Schedule file."),                     // 24
    QT_TRANSLATE_NOOP("Messages", "No valid schedule file in the Week Schedule file."),   // 25
    QT_TRANSLATE_NOOP("Messages", "No Auto Read weekly schedule file is defined."),       // 26
    QT_TRANSLATE_NOOP("Messages", "The schedule is full."),                               // 27
    QT_TRANSLATE_NOOP("Messages", "The scheduling mode disables to switch the view."),    // 28
    QT_TRANSLATE_NOOP("Messages", "Do you restore the created/updated schedule?"),        // 29
    QT_TRANSLATE_NOOP("Messages", "Cancel the scheduling and create a new?"),             // 30
    QT_TRANSLATE_NOOP("Messages", "Not found the alarm sound file."),                     // 31
    QT_TRANSLATE_NOOP("Messages", "The alarm sound file cannot be reproduced."),          // 32
    QT_TRANSLATE_NOOP("Messages", "Please select a file with the file button."),          // 33
    QT_TRANSLATE_NOOP("Messages", "You have no permission to use the file."),             // 34
    QT_TRANSLATE_NOOP("Messages",
                      "It is not a regular file (it is a folder or a special file)."),    // 35
    QT_TRANSLATE_NOOP("Messages", "The folder is not writable. The file was not saved."), // 36
    QT_TRANSLATE_NOOP("Messages", "The disk is full. The file was not saved."),           // 37
    QT_TRANSLATE_NOOP("Messages", "Writing the file failed. The file was not saved."),    // 38
    QT_TRANSLATE_NOOP("Messages", "Tidemark is already running but does not answer."),    // 39
    QT_TRANSLATE_NOOP("Messages", "The changes made while scheduling would be lost. "
                                  "Do you want to save them first?"), // 40
    QT_TRANSLATE_NOOP("Messages", "The file has been changed by another program since it was "
                                  "opened. Do you want to overwrite it? Choose No to save "
                                  "under a new name."), // 41
    QT_TRANSLATE_NOOP("Messages", "The file has been changed by another program. Do you want "
                                  "to read it again?"), // 42
}};

// One row of the hint table. The control text is the lookup key and is never translated; the hint
// is the English source text, translated when buttonHint finds the row. Both point at string
// literals, so a row owns no memory.
struct ButtonHint {
    const char* control;
    const char* hint;
};

// The size is written out, so it has to change together with the rows. A size larger than the
// number of rows would leave null pointers at the end, and buttonHintControls would then list
// empty names. Each control name appears once; with a duplicate, the search in buttonHint would
// stop at the first. The row order is visible to callers through buttonHintControls.
constexpr std::array<ButtonHint, 18> kButtonHints{{
    {"newFileButton", QT_TRANSLATE_NOOP("ButtonHints", "New")},
    {"openFileButton", QT_TRANSLATE_NOOP("ButtonHints", "Open")},
    {"saveFileButton", QT_TRANSLATE_NOOP("ButtonHints", "Save")},
    {"listViewButton", QT_TRANSLATE_NOOP("ButtonHints", "List")},
    {"pieViewButton", QT_TRANSLATE_NOOP("ButtonHints", "Pie Graph")},
    {"timelineViewButton", QT_TRANSLATE_NOOP("ButtonHints", "Timeline(Vertical) Graph")},
    {"dayCountViewButton", QT_TRANSLATE_NOOP("ButtonHints", "Count")},
    {"weekCountViewButton", QT_TRANSLATE_NOOP("ButtonHints", "Week Schedule Count")},
    {"enterSchedulingButton", QT_TRANSLATE_NOOP("ButtonHints", "Enter Scheduling Mode")},
    {"leaveSchedulingButton", QT_TRANSLATE_NOOP("ButtonHints", "Exit Scheduling Mode")},
    {"addItemButton", QT_TRANSLATE_NOOP("ButtonHints", "Add")},
    {"insertItemButton", QT_TRANSLATE_NOOP("ButtonHints", "Insert")},
    {"deleteItemButton", QT_TRANSLATE_NOOP("ButtonHints", "Delete")},
    {"cancelEditingButton",
     QT_TRANSLATE_NOOP("ButtonHints", "Edit Cancel and Replaced with the original")},
    {"openWeekFileButton", QT_TRANSLATE_NOOP("ButtonHints", "Open Week Schedule File")},
    {"todayButton", QT_TRANSLATE_NOOP("ButtonHints", "Open Schedule of Today")},
    {"enterSkinButton", QT_TRANSLATE_NOOP("ButtonHints", "Skin Mode")},
    {"leaveSkinButton", QT_TRANSLATE_NOOP("ButtonHints", "Normal Mode")},
}};

// The memo title begins with a space in every language.
constexpr std::array<const char*, kScheduleColumnCount> kColumnTitles{{
    QT_TRANSLATE_NOOP("ScheduleColumns", "Color"),
    QT_TRANSLATE_NOOP("ScheduleColumns", "Start Time"),
    QT_TRANSLATE_NOOP("ScheduleColumns", "Item"),
    QT_TRANSLATE_NOOP("ScheduleColumns", "End Time"),
    QT_TRANSLATE_NOOP("ScheduleColumns", "Time"),
    QT_TRANSLATE_NOOP("ScheduleColumns", " Memo"),
}};

} // namespace

// The number is used directly as the index into kMessages, so the table rows and the MessageNumber
// values must keep the same order: message(kMsgNotScheduleFile) reads row 20, "It is not a
// Scheduler file." Inserting a row in the middle would shift the text of every later number; a new
// message belongs at the end, with kMessageCount raised to match.
QString message(int number) {
    // The range is tested before the cast below, because a negative int would become a huge index
    // there and operator[] of std::array does no bounds check.
    if (number < 0 || number >= kMessageCount)
        return QString();
    // This is still the English source text, which serves as the key for the translation.
    const char* source = kMessages[std::size_t(number)];
    // The empty row 12 is answered without asking the translators. Callers get the same empty
    // string for it as for a number outside the table, so an empty result does not tell the two
    // apart. Reading the first character also requires a non-null pointer in every row, which
    // holds as long as kMessages has exactly kMessageCount entries.
    return *source == '\0' ? QString() : QCoreApplication::translate("Messages", source);
}

// The code is passed on to message() unchecked, so the limits there apply here too: with a path
// and a code outside the table, the result is the path followed by two line breaks and nothing
// more.
QString fileErrorText(int code, const QString& path) {
    if (path.isEmpty())
        return message(code);
    // The path comes first and is joined by plain concatenation, so a percent sign in a file name
    // is kept as it is; building the text with arg() placeholders could mistake it for a marker.
    return path + QStringLiteral("\n\n") + message(code);
}

// Searches the table row by row and translates the hint that it finds at the time of the call.
// Text already placed on a button does not change with the language, so the hint has to be fetched
// again after a switch.
QString buttonHint(QStringView controlName) {
    for (const ButtonHint& entry : kButtonHints) {
        // The whole name must match, including case: "newfilebutton" finds no row. Renaming a
        // control without changing its row therefore loses the hint silently, with an empty string
        // as the only sign.
        if (controlName == QLatin1String(entry.control))
            return QCoreApplication::translate("ButtonHints", entry.hint);
    }
    return QString();
}

// Gives callers the keys that buttonHint accepts, so they can walk over the buttons with hints
// without a second list to keep in step.
QStringList buttonHintControls() {
    QStringList names;
    // The control names are plain ASCII, so the Latin-1 conversion reproduces them exactly.
    for (const ButtonHint& entry : kButtonHints)
        names << QString::fromLatin1(entry.control);
    return names;
}

// Works like message(), with the ScheduleColumn value as the index, so the order of kColumnTitles
// must follow that enum.
QString columnTitle(int column) {
    if (column < 0 || column >= kScheduleColumnCount)
        return QString();
    // The whole source text is the translation key, including the leading space of " Memo".
    // Changing that space in the table alone would make the lookup miss existing translations and
    // show the English title.
    return QCoreApplication::translate("ScheduleColumns", kColumnTitles[std::size_t(column)]);
}
