// SPDX-License-Identifier: GPL-3.0-or-later
#include "conflict_dialog.h"

#include "conflict_texts.h"
#include "fonts.h"
#include "ui_conflict_dialog.h"

#include <QAbstractTextDocumentLayout>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

namespace {

// The field and the dialog as designed; a message that needs more room grows them.
constexpr QSize kDesignDialog(297, 199);
constexpr QSize kDesignText(281, 49);
constexpr int kGap = 6;

// The size the field's own text takes as the field lays it out, unwrapped.
QSizeF laidOutSize(const QTextDocument& document) {
    QSizeF size;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        size.rheight() += layout->blockBoundingRect(block).height();
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            size.setWidth(qMax(size.width(), block.layout()->lineAt(i).naturalTextWidth()));
    }
    return size;
}

} // namespace

ConflictDialog::ConflictDialog(QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::ConflictDialog>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kDesignDialog);
    setFont(fonts::font(QStringLiteral("Tahoma"), -11));
    ui->conflictText->setFont(fonts::font(QStringLiteral("Tahoma"), -13));
    // The message reads as part of the dialog, not as a field.
    QPalette memoPalette = ui->conflictText->palette();
    memoPalette.setColor(QPalette::Base, palette().color(QPalette::Window));
    ui->conflictText->setPalette(memoPalette);
    ui->conflictText->setFocusPolicy(Qt::NoFocus);
    // The field is sized to its lines (fitToMessage): nothing wraps and nothing scrolls, so
    // a scroll bar can never narrow the field into wrapping a line it had room for.
    ui->conflictText->setLineWrapMode(QPlainTextEdit::NoWrap);
    ui->conflictText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(ui->okButton, &QPushButton::clicked, this, [this] {
        onOkClicked();
        accept();
    });
}

ConflictDialog::~ConflictDialog() = default;

void ConflictDialog::prepare(int code, int left, int top) {
    ui->adjustRadio->setText(conflict_texts::adjustCaption());
    ui->cancelAndQuitRadio->setText(conflict_texts::cancelCaption());
    ui->rescheduleRadio->setText(conflict_texts::rescheduleCaption());
    ui->adjustRadio->setChecked(true);
    ui->conflictText->clear();
    const QStringList lines = conflict_texts::messageLines(code);
    if (!lines.isEmpty())
        ui->conflictText->setPlainText(lines.join(QLatin1Char('\n')));
    fitToMessage();
    choice = ConflictChoice::Adjust;
    setWindowTitle(conflict_texts::title());
    move(left, top);
}

void ConflictDialog::offer(const ConflictOffer& offer) {
    if (!offer.details.isEmpty())
        ui->conflictText->appendPlainText(offer.details.join(QLatin1Char('\n')));
    fixChoice("fillGapsRadio", offer.canFillGaps, conflict_texts::fillGapsCaption());
    fixChoice("endOverlapsRadio", offer.canEndOverlaps, conflict_texts::endOverlapsCaption());
    fitToMessage();
}

QRadioButton* ConflictDialog::fixChoice(const char* name, bool offered, const QString& caption) {
    if (!offered)
        return nullptr;
    // One row below the last choice, the OK button and the panel moving down with it.
    QRadioButton* last = ui->cancelAndQuitRadio;
    for (auto* radio : ui->choicePanel->findChildren<QRadioButton*>())
        if (radio->y() > last->y())
            last = radio;
    const int step = ui->rescheduleRadio->y() - ui->adjustRadio->y();
    auto* radio = new QRadioButton(caption, ui->choicePanel);
    radio->setObjectName(QLatin1String(name));
    radio->setGeometry(last->x(), last->y() + step, last->width(), last->height());
    radio->show();
    ui->okButton->move(ui->okButton->x(), ui->okButton->y() + step);
    ui->choicePanel->resize(ui->choicePanel->width(), ui->choicePanel->height() + step);
    return radio;
}

int ConflictDialog::showConflict(int code, int left, int top) {
    prepare(code, left, top);
    return exec();
}

// Every line shows whole and unwrapped: the field grows to the message, the choices move
// down below it and the dialog around both.
void ConflictDialog::fitToMessage() {
    QPlainTextEdit* text = ui->conflictText;
    const QSizeF needed = laidOutSize(*text->document());
    const int margins = 2 * qCeil(text->document()->documentMargin()) + 2 * text->frameWidth();
    // Room for the cursor, and the pixel the field needs to show its last line without a
    // scroll bar.
    int width = qMax(kDesignText.width(), qCeil(needed.width()) + margins + 2);
    // The choices show whole too (English ones are longer than the design's), keeping the
    // design's margin at their right.
    const QList<QRadioButton*> radios{ui->adjustRadio, ui->rescheduleRadio, ui->cancelAndQuitRadio};
    const int radioMargin = kDesignText.width() - ui->adjustRadio->geometry().right() - 1;
    for (const QRadioButton* radio : radios)
        width = qMax(width, radio->x() + radio->sizeHint().width() + radioMargin);
    for (QRadioButton* radio : radios)
        radio->resize(width - radio->x() - radioMargin, radio->height());
    const int height = qMax(kDesignText.height(), qCeil(needed.height()) + margins + 1);
    text->resize(width, height);
    QFrame* choices = ui->choicePanel;
    choices->setGeometry(choices->x(), text->geometry().bottom() + 1 + kGap, width,
                         choices->height());
    const int okRight = kDesignText.width() - ui->okButton->geometry().right();
    ui->okButton->move(width - okRight - ui->okButton->width() + 1, ui->okButton->y());
    setFixedSize(qMax(kDesignDialog.width(), choices->geometry().right() + 1 + text->x()),
                 qMax(kDesignDialog.height(), choices->geometry().bottom() + 1 + kGap));
}

void ConflictDialog::onOkClicked() {
    if (ui->adjustRadio->isChecked())
        choice = ConflictChoice::Adjust;
    else if (ui->rescheduleRadio->isChecked())
        choice = ConflictChoice::Reschedule;
    else if (ui->cancelAndQuitRadio->isChecked())
        choice = ConflictChoice::CancelAndQuit;
    else if (const auto* fill = findChild<QRadioButton*>(QStringLiteral("fillGapsRadio"));
             fill != nullptr && fill->isChecked())
        choice = ConflictChoice::FillGaps;
    else if (const auto* end = findChild<QRadioButton*>(QStringLiteral("endOverlapsRadio"));
             end != nullptr && end->isChecked())
        choice = ConflictChoice::EndOverlaps;
}
