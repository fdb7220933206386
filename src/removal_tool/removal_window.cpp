// SPDX-License-Identifier: GPL-3.0-or-later
#include "removal_window.h"

#include "prompter.h"
#include "removal_texts.h"
#include "remove_settings.h"
#include "settings_location.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {

// The tool links nothing of Tidemark, so it names the installed families itself:
// the Japanese gothic stands in for メイリオ, a Latin sans for Tahoma.
QFont japaneseFont() {
    QFont font;
    // The families are in order of preference: the second serves where the first is not installed.
    font.setFamilies({QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP")});
    // Sized in pixels, not points, because the controls have fixed pixel positions; a different
    // screen DPI setting then does not make the text outgrow them.
    font.setPixelSize(13);
    return font;
}

QFont formFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("IPAexGothic")});
    font.setPixelSize(11);
    return font;
}

} // namespace

// CustomizeWindowHint drops the default title bar controls, and the hints after it bring back the
// title and the close button, so no minimise or maximise button is asked for.
RemovalWindow::RemovalWindow(Prompter& prompter, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      prompter_(prompter), questionLabel(new QLabel(removal::questionText(), this)),
      okButton(new QPushButton(tr("OK"), this)), cancelButton(new QPushButton(tr("Cancel"), this)) {
    setObjectName(QStringLiteral("RemovalWindow"));
    setWindowTitle(removal::toolCaption);
    setFont(formFont());
    // No layout is used: the size is fixed and each control is placed by hand. Label and Cancel
    // end at the same x, 32 + 298 = 217 + 113 = 330, so a longer text or a new control means
    // working out these numbers again.
    setFixedSize(369, 118);

    questionLabel->setObjectName(QStringLiteral("questionLabel"));
    questionLabel->setGeometry(32, 16, 298, 20);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(32, 56, 113, 33);
    okButton->setDefault(true);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(217, 56, 113, 33);
    // The controls would otherwise inherit the window's font set above.
    for (QWidget* control : {static_cast<QWidget*>(questionLabel), static_cast<QWidget*>(okButton),
                             static_cast<QWidget*>(cancelButton)})
        control->setFont(japaneseFont());

    connect(okButton, &QPushButton::clicked, this, &RemovalWindow::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &RemovalWindow::onCancelClicked);
}

// A missing folder means there was nothing to remove. For a failed removal the disk decides: the
// error is shown only if the environment file still exists.
void RemovalWindow::onOkClicked() {
    const int result = removal::removeSettings();
    if (result == removal::MakerFolderMissing || result == removal::SettingsFolderMissing) {
        prompter_.inform(windowTitle(), removal::alreadyDeletedText());
    } else if (result == removal::RemoveFailed &&
               QFileInfo::exists(settings_location::environmentFile())) {
        // A folder that stays because it holds other files is fine; a settings file
        // that stays is not, and saying "deleted" would be false.
        prompter_.inform(windowTitle(),
                         QDir::toNativeSeparators(settings_location::environmentFile()) +
                             QStringLiteral("\n\n") + removal::notDeletedText(),
                         PromptIcon::Error);
    } else {
        // Also reached after RemoveFailed when the environment file is gone, for example when only
        // its folder stayed.
        prompter_.inform(windowTitle(), removal::deletedText());
    }
    // Closes whatever the result, so trying again means starting the tool again.
    close();
}

// Never reaches removeSettings(), so the settings stay as they are.
void RemovalWindow::onCancelClicked() {
    close();
}
