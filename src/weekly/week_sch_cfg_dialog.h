#pragma once

#include "week_sch_config.h"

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
QString appendWeekSchFileExtension(const QString& path);

// The modal dialog that builds week schedule files: one row per weekday with its
// schedule file, and New, Open, Save and Save As for the .dtw file.
class TJWeekSchCfgDialog : public QDialog {
    Q_OBJECT
public:
    TJWeekSchCfgDialog(int language, Prompter* prompter, FileDialogs* fileDialogs,
                       QWidget* parent = nullptr);

    // Makes path the week file being edited and reads its days (nothing when it already
    // is). The changed and saved marks are not touched.
    void loadWeekFile(const QString& path);

    QString fileName() const { return fileName_; }
    // Full path of day i (0 Sunday .. 6 Saturday); empty when none.
    QString dayFile(int i) const { return dayFiles_.dayFile(i); }
    const JWeekSchConfig& dayFiles() const { return dayFiles_; }
    // A day file was chosen since creation or the last unsaved-change question.
    bool isChanged() const { return changed_; }
    // Nothing was chosen since the last save.
    bool isSaved() const { return saved_; }
    // A day file was chosen at any time while the dialog ran.
    bool dayWasChosen() const { return dayChosen_; }

    // Commands (also reached through the tool buttons and the popup menu).
    void NewWeekSchExecute();
    void OpenWeekSchExecute();
    void SaveExecute();
    void SaveAsExecute();
    void OpenAutoRdWeekSchExecute();
    void openFileButtonClick(int day);

    // Every way of closing (OK, Cancel, Esc, the close box) passes here.
    void done(int result) override;

    // ---- controls (objectNames are these names) ----
    QWidget* MenuPanel = nullptr;
    QToolButton* NewWeekSchButton = nullptr;
    QToolButton* OpenWeekSchButton = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QWidget* WeekSchListPanel = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* FileNameEdit = nullptr;
    QWidget* dayPanels[7] = {};
    QLabel* dayLabels[7] = {};
    QLineEdit* dayEdits[7] = {};
    QToolButton* dayButtons[7] = {};
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QMenu* OpenPopupMenu = nullptr;

    QAction* NewWeekSch = nullptr;
    QAction* OpenWeekSch = nullptr;
    QAction* Save = nullptr;
    QAction* SaveAs = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setDay(int i, const QString& path);
    // Writes the days to path; true when written.
    bool saveTo(const QString& path);
    // False when the unsaved-change question keeps the dialog open.
    bool FormClose();
    void showError(int code, const QString& path = QString());

    int language_ = 0;
    Prompter* prompter_ = nullptr;
    FileDialogs* fileDialogs_ = nullptr;
    QString fileName_;
    JWeekSchConfig dayFiles_;
    bool changed_ = false;
    bool saved_ = true;
    bool dayChosen_ = false;
    // Set while the unsaved-change question is being answered, so that a Save As run
    // from it does not start a second close.
    bool closing_ = false;
};
