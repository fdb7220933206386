// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "week_schedule.h"

#include <QDialog>
#include <QString>

class FileDialogs;
class Prompter;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

// Path with ".dtw" appended when it has no extension; any extension is kept.
QString appendWeekFileExtension(const QString& path);

// The modal dialog that builds week schedule files: one row per weekday with its
// schedule file, and New, Open, Save and Save As for the .dtw file.
class WeekScheduleDialog : public QDialog {
    Q_OBJECT
public:
    WeekScheduleDialog(Prompter* prompter, FileDialogs* fileDialogs, QWidget* parent = nullptr);

    // Makes path the week file being edited and reads its days (nothing when it already
    // is). The changed and saved marks are not touched.
    void loadWeekFile(const QString& path);

    QString fileName() const { return fileName_; }
    // Full path of day i (0 Sunday .. 6 Saturday); empty when none.
    QString dayFile(int i) const { return dayFiles_.dayFile(i); }
    const WeekSchedule& dayFiles() const { return dayFiles_; }
    // A day file was chosen or typed since creation or the last unsaved-change question.
    bool isChanged() const { return changed_; }
    // Nothing was chosen or typed since the last save.
    bool isSaved() const { return saved_; }
    // A day file was chosen or typed at any time while the dialog ran.
    bool dayWasChosen() const { return dayChosen_; }

    // Commands (also reached through the tool buttons and the popup menu).
    void newWeekSchedule();
    void openWeekSchedule();
    void saveWeekSchedule();
    void saveWeekScheduleAs();
    void openAutoOpenWeekSchedule();
    // The file dialog may pick several files: they fill `day` and the days after it, in
    // the dialog's order, up to Saturday.
    void chooseDayFile(int day);

    // Every way of closing (OK, Cancel, Esc, the close box) passes here.
    void done(int result) override;

    // ---- controls (objectNames are these names) ----
    QWidget* toolPanel = nullptr;
    QToolButton* newWeekScheduleButton = nullptr;
    QToolButton* openWeekScheduleButton = nullptr;
    QToolButton* saveButton = nullptr;
    QToolButton* saveAsButton = nullptr;
    QWidget* dayFilesPanel = nullptr;
    QLabel* dayFilesLabel = nullptr;
    QLineEdit* fileNameEdit = nullptr;
    QWidget* dayPanels[7] = {};
    QLabel* dayLabels[7] = {};
    QLineEdit* dayEdits[7] = {};
    QToolButton* dayButtons[7] = {};
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QMenu* openMenu = nullptr;

    QAction* newWeekScheduleAction = nullptr;
    QAction* openWeekScheduleAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* saveAsAction = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setDay(int i, const QString& path);
    void markChosen();
    // Checks `path` and makes it day i's file; false (the error shown, naming the day) when
    // it cannot be a day of the week.
    bool takeDayFile(int i, const QString& path);
    // Checks the days typed or pasted since the last check, relative paths taken from the
    // folder of `weekPath`. At the first bad day its error is shown and its field gets the
    // focus: false.
    bool checkTypedDays(const QString& weekPath);
    void showDayError(int i, int code, const QString& path);
    // The weekday row a drag is over: the row's panel or its field; -1 for none.
    int dayRowOf(QObject* watched) const;
    // Takes a drag onto row `day`: a single schedule file (.dts) is accepted and, when
    // dropped, becomes the day's file. True when the event was handled.
    bool handleDayDrag(int day, QEvent* event);
    // Writes the days to path; true when written.
    bool saveTo(const QString& path);
    // False when the unsaved-change question keeps the dialog open.
    bool confirmClose();
    void showError(int code, const QString& path = QString());

    Prompter* prompter_ = nullptr;
    FileDialogs* fileDialogs_ = nullptr;
    QString fileName_;
    WeekSchedule dayFiles_;
    bool changed_ = false;
    bool saved_ = true;
    bool dayChosen_ = false;
    // Days whose field was typed into since it was last checked.
    bool typed_[7] = {};
    // Set while the unsaved-change question is being answered, so that a Save As run
    // from it does not start a second close.
    bool closing_ = false;
};
