#pragma once

#include <QWidget>

class Prompter;
class QLabel;
class QPushButton;

// The removal tool's only window: a line saying what OK will do, OK and Cancel.
class TForm1 final : public QWidget {
    Q_OBJECT
public:
    // The prompter shows the result of OK; it must outlive the window.
    explicit TForm1(Prompter& prompter, QWidget* parent = nullptr);

private:
    void Button_OKClick();
    void Button_CancelClick();

    Prompter& prompter_;
    QLabel* Label1;
    QPushButton* Button_OK;
    QPushButton* Button_Cancel;
};
