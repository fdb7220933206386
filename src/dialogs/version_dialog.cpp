// SPDX-License-Identifier: GPL-3.0-or-later
#include "version_dialog.h"

#include "fonts.h"
#include "program_icon.h"
#include "version_dialog_layout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Point sizes of the About box at the forms' 96 dots per inch, as negative pixel
// heights (16 pt → -21, 12 pt → -16).
constexpr int pixelHeight(int points) {
    // Adding 36, half of 72, makes the integer division round to the nearest pixel: 16 points give
    // 1572 / 72 = 21.
    return -((points * 96 + 36) / 72);
}
constexpr int productFontHeight = pixelHeight(16);
constexpr int textFontHeight = pixelHeight(12);
constexpr int okButtonHeight = 28;
const QString fontName = QStringLiteral("Calibri");

QPixmap resourceImage(qint32 resource, int size) {
    // An unknown number gives a null pixmap, which addImage treats as no image.
    return resource == programIconResource ? program_icon::pixmap(size) : QPixmap();
}

} // namespace

// The record is read only during construction, so it need not outlive this call. The labels must
// all exist before applyLayout runs at the end, since it measures them and places them by their
// index in lines_.
VersionDialog::VersionDialog(QWidget* owner, const VersionInfo* record)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      okButton(new QPushButton(tr("OK"), this)) {
    setObjectName(QStringLiteral("VersionDialog"));
    setFont(fonts::font(QStringLiteral("Tahoma"), -11));
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setFont(fonts::font(fontName, textFontHeight));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    if (!record) {
        setWindowTitle(QString());
        resize(versionDialogWidth, versionDialogInitialHeight);
        // With no lines the button takes the place of the first one, at (-21 + 26) / 2 + 5 = 7
        // pixels from the top. Only this rectangle is used; the window keeps the initial size set
        // above.
        okButton->setGeometry(
            layoutVersionDialog(productFontHeight, false, {}, okButtonHeight).okButton);
        return;
    }

    // Copied before the layout, because applyLayout looks up the product name in this copy.
    config_.texts = *record;
    setWindowTitle(record->title);
    config_.formIconImage = addImage(record->formIconId, QStringLiteral("formIconImage"));
    if (config_.formIconImage)
        setWindowIcon(config_.formIconImage->pixmap());
    config_.iconImage = addImage(record->iconId, QStringLiteral("iconImage"));
    config_.bitmapImage = addImage(record->bitmapId, QStringLiteral("bitmapImage"));

    // The calls run from top to bottom of the box. The product name has to come first, because the
    // layout gives special height to the line at index 0 when there is a product name.
    addLine(record->productName, QStringLiteral("productNameLabel"), productFontHeight);
    addLine(versionText(record->versionMajor, record->versionMinor), QStringLiteral("versionLabel"),
            textFontHeight);
    addLine(rightsText(record->firstYear, record->lastYear), QStringLiteral("rightsLabel"),
            textFontHeight);
    addLine(record->holderName, QStringLiteral("holderNameLabel"), textFontHeight);
    addLine(record->extraLine, QStringLiteral("extraLineLabel"), textFontHeight);

    if (!record->notes.isEmpty()) {
        // Kept for the record's sake but not part of the layout: the memo stays hidden.
        notesMemo_ = new QPlainTextEdit(record->notes, this);
        notesMemo_->setObjectName(QStringLiteral("notesMemo"));
        notesMemo_->setFont(fonts::font(fontName, textFontHeight));
        notesMemo_->setFrameShape(QFrame::NoFrame);
        notesMemo_->setReadOnly(true);
        notesMemo_->setFocusPolicy(Qt::NoFocus);
        notesMemo_->viewport()->setAutoFillBackground(false);
        notesMemo_->hide();
    }
    applyLayout();
}

QLabel* VersionDialog::addImage(qint32 resource, const QString& name) {
    // Both a number of 0 or less and a number without a picture end in nullptr, so callers must
    // test the result before using it.
    if (resource <= 0)
        return nullptr;
    const QPixmap image = resourceImage(resource, 32);
    if (image.isNull())
        return nullptr;
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setPixmap(image);
    return label;
}

// An empty text adds nothing to lines_, so the lines after it move up without a gap. With no extra
// line, for example, the holder's name is directly above the button.
QLabel* VersionDialog::addLine(const QString& text, const QString& name, int fontHeight) {
    if (text.isEmpty())
        return nullptr;
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setFont(fonts::font(fontName, fontHeight));
    label->setAlignment(Qt::AlignCenter);
    lines_.append(label);
    return label;
}

void VersionDialog::applyLayout() {
    QList<QSize> sizes;
    for (QLabel* line : std::as_const(lines_)) {
        const QFontMetrics metrics(line->font());
        // Two spare pixels are added to the measured width. The sizes keep the order of lines_,
        // which the index loop below relies on.
        sizes.append(QSize(metrics.horizontalAdvance(line->text()) + 2, metrics.height()));
    }
    // This has to be the same test addLine uses; otherwise the layout would take another line for
    // the product name.
    const bool hasProductName = !config_.texts.productName.isEmpty();
    const VersionDialogLayout layout =
        layoutVersionDialog(productFontHeight, hasProductName, sizes, okButtonHeight);
    if (config_.iconImage)
        config_.iconImage->setGeometry(layout.icon);
    // This label only carried the picture for the window icon. Left visible, it would appear with
    // the dialog at its default position.
    if (config_.formIconImage)
        config_.formIconImage->hide();
    if (config_.bitmapImage)
        config_.bitmapImage->hide();
    // The layout returns one rectangle for each size passed in, so the same index is valid in both
    // lists.
    for (qsizetype i = 0; i < lines_.size(); ++i)
        lines_[i]->setGeometry(layout.lines[i]);
    okButton->setGeometry(layout.okButton);
    setFixedSize(layout.client);
}

int showVersion(QWidget* owner) {
    const VersionInfo config = tidemarkVersionConfig();
    // The dialog lives on the stack, so exec() must finish before it is destroyed.
    VersionDialog dialog(owner, &config);
    return dialog.exec();
}
