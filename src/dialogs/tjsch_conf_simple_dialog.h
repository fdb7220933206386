#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TJSchConfSimpleDialog;
}

// The small modal dialog that names what is wrong with an edited day (overlaps, gaps, more
// than 24 hours) and asks whether to adjust it, start again from the saved day, or drop the
// changes and quit scheduling.
class TJSchConfSimpleDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TJSchConfSimpleDialog(QWidget* owner = nullptr);
    ~TJSchConfSimpleDialog() override;

    // Fills the dialog for a check code (1-8) or 9 (over 24 hours), puts its top-left corner
    // at (left, top) on the screen and runs it modally; ConflictChoice tells the answer.
    int showConflict(int code, int left, int top);
    // Fills the dialog without running it.
    void prepare(int code, int left, int top);

    // 0 adjust, 1 re-schedule from the saved day, 2 cancel the changes and quit.
    int ConflictChoice = 0;
    // Nothing sets it: the dialog speaks Japanese.
    int language = 0;

    void ButtonOKClick();

private:
    std::unique_ptr<Ui::TJSchConfSimpleDialog> ui;
};
