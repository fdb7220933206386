/*
 * Shows a small fixed-size window that tells the user what will be removed and acts on the answer.
 * OK runs removal::removeSettings, turns its result code into one of three messages for the
 * caller's Prompter and closes the window; Cancel closes it and removes nothing. Controls sit at
 * absolute positions without a layout, so window size, fonts and text lengths have to be changed
 * together.
 */
#include "delete_tdmk_config.h"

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
    font.setFamilies({QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(13);
    return font;
}

// The size is in pixels like the control positions, so both keep their proportion; the second
// family supplies characters the first one lacks.
QFont formFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("IPAexGothic")});
    font.setPixelSize(11);
    return font;
}

} // namespace

// Qt::CustomizeWindowHint drops the default decorations, leaving the title and close button asked
// for here. The controls are children of the window, which deletes them.
TForm1::TForm1(Prompter& prompter, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      prompter_(prompter), Label1(new QLabel(removal::questionText, this)),
      Button_OK(new QPushButton(QStringLiteral("O K"), this)),
      Button_Cancel(new QPushButton(QStringLiteral("キャンセル"), this)) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(removal::toolCaption);
    setFont(formFont());
    setFixedSize(369, 118);

    Label1->setObjectName(QStringLiteral("Label1"));
    // The right edge is 32 + 298 = 330, the same as Button_Cancel's 217 + 113.
    Label1->setGeometry(32, 16, 298, 20);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    Button_OK->setGeometry(32, 56, 113, 33);
    Button_OK->setDefault(true);
    Button_Cancel->setObjectName(QStringLiteral("Button_Cancel"));
    Button_Cancel->setGeometry(217, 56, 113, 33);
    // Set on each control, which would otherwise inherit the window's formFont.
    for (QWidget* control : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Button_OK),
                             static_cast<QWidget*>(Button_Cancel)})
        control->setFont(japaneseFont());

    connect(Button_OK, &QPushButton::clicked, this, &TForm1::Button_OKClick);
    connect(Button_Cancel, &QPushButton::clicked, this, &TForm1::Button_CancelClick);
}

// RemoveFailed alone does not decide the message: when another file keeps the folder in place but
// the environment file is gone, the last branch reports success.
void TForm1::Button_OKClick() {
    const int result = removal::removeSettings();
    if (result == removal::MakerFolderMissing || result == removal::SettingsFolderMissing) {
        prompter_.inform(windowTitle(), removal::alreadyDeletedText);
    } else if (result == removal::RemoveFailed &&
               QFileInfo::exists(settings_location::environmentFile())) {
        // A folder that stays because it holds other files is fine; a settings file
        // that stays is not, and saying "deleted" would be false.
        prompter_.inform(windowTitle(),
                         QDir::toNativeSeparators(settings_location::environmentFile()) +
                             QStringLiteral("\n\n") + removal::notDeletedText,
                         PromptIcon::Error);
    } else {
        prompter_.inform(windowTitle(), removal::deletedText);
    }
    close();
}

void TForm1::Button_CancelClick() {
    close();
}
