#include "conflict_dialog.h"

#include "conflict_texts.h"
#include "fonts.h"
#include "ui_conflict_dialog.h"

ConflictDialog::ConflictDialog(QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::ConflictDialog>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(297, 199);
    setFont(fonts::font(QStringLiteral("Tahoma"), -11));
    ui->conflictText->setFont(fonts::font(QStringLiteral("Tahoma"), -13));
    // The message reads as part of the dialog, not as a field.
    QPalette memoPalette = ui->conflictText->palette();
    memoPalette.setColor(QPalette::Base, palette().color(QPalette::Window));
    ui->conflictText->setPalette(memoPalette);
    ui->conflictText->setFocusPolicy(Qt::NoFocus);
    connect(ui->okButton, &QPushButton::clicked, this, [this] {
        onOkClicked();
        accept();
    });
}

ConflictDialog::~ConflictDialog() = default;

void ConflictDialog::prepare(int code, int left, int top) {
    ui->adjustRadio->setText(conflict_texts::adjustCaption(language));
    ui->cancelAndQuitRadio->setText(conflict_texts::cancelCaption(language));
    ui->rescheduleRadio->setText(conflict_texts::rescheduleCaption(language));
    ui->adjustRadio->setChecked(true);
    ui->conflictText->clear();
    const QStringList lines = conflict_texts::messageLines(code, language);
    if (!lines.isEmpty())
        ui->conflictText->setPlainText(lines.join(QLatin1Char('\n')));
    choice = ConflictChoice::Adjust;
    setWindowTitle(conflict_texts::title(language));
    move(left, top);
}

int ConflictDialog::showConflict(int code, int left, int top) {
    prepare(code, left, top);
    return exec();
}

void ConflictDialog::onOkClicked() {
    if (ui->adjustRadio->isChecked())
        choice = ConflictChoice::Adjust;
    else if (ui->rescheduleRadio->isChecked())
        choice = ConflictChoice::Reschedule;
    else if (ui->cancelAndQuitRadio->isChecked())
        choice = ConflictChoice::CancelAndQuit;
}
