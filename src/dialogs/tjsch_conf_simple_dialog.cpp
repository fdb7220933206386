/*
 * Fills a fixed-size dialog with the texts for one conflict code and turns the checked radio
 * button into ConflictChoice. showConflict() calls prepare(), which resets the texts, the checked
 * button and the choice, and then runs the dialog in exec(). The OK button stores the answer
 * before it closes the dialog, so the caller can read ConflictChoice once exec() has returned.
 */
#include "tjsch_conf_simple_dialog.h"

#include "conflict_texts.h"
#include "fonts.h"
#include "ui_tjsch_conf_simple_dialog.h"

TJSchConfSimpleDialog::TJSchConfSimpleDialog(QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::TJSchConfSimpleDialog>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(297, 199);
    setFont(fonts::font(QStringLiteral("Tahoma"), -11));
    ui->ConflictMsg->setFont(fonts::font(QStringLiteral("Tahoma"), -13));
    // The message reads as part of the dialog, not as a field.
    QPalette memoPalette = ui->ConflictMsg->palette();
    memoPalette.setColor(QPalette::Base, palette().color(QPalette::Window));
    ui->ConflictMsg->setPalette(memoPalette);
    ui->ConflictMsg->setFocusPolicy(Qt::NoFocus);
    connect(ui->ButtonOK, &QPushButton::clicked, this, [this] {
        ButtonOKClick();
        accept();
    });
}

TJSchConfSimpleDialog::~TJSchConfSimpleDialog() = default;

void TJSchConfSimpleDialog::prepare(int code, int left, int top) {
    ui->RadioButtonMAN->setText(conflict_texts::adjustCaption(language));
    ui->RadioButtonCANCEL->setText(conflict_texts::cancelCaption(language));
    ui->RadioButtonRETRIEVE->setText(conflict_texts::rescheduleCaption(language));
    // The same dialog object can be filled again, so the button checked last time must give way to
    // the default.
    ui->RadioButtonMAN->setChecked(true);
    ui->ConflictMsg->clear();
    const QStringList lines = conflict_texts::messageLines(code, language);
    if (!lines.isEmpty())
        ui->ConflictMsg->setPlainText(lines.join(QLatin1Char('\n')));
    // Closing from the title bar skips ButtonOKClick() and leaves this 0, the value for adjusting;
    // the result of exec(), Rejected instead of Accepted, tells the two apart.
    ConflictChoice = 0;
    setWindowTitle(conflict_texts::title(language));
    move(left, top);
}

int TJSchConfSimpleDialog::showConflict(int code, int left, int top) {
    prepare(code, left, top);
    return exec();
}

void TJSchConfSimpleDialog::ButtonOKClick() {
    if (ui->RadioButtonMAN->isChecked())
        ConflictChoice = 0;
    else if (ui->RadioButtonRETRIEVE->isChecked())
        ConflictChoice = 1;
    else if (ui->RadioButtonCANCEL->isChecked())
        ConflictChoice = 2;
}
