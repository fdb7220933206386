#include "interface_language.h"
#include "removal_texts.h"
#include "removal_window.h"
#include "tool_message_box.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(removal::toolName);
    // No display name: Qt would append it to every caption.
    // It removes the settings, so it speaks the desktop's language.
    setUiLanguage(languageOfLocale(QLocale::system()));
    ToolMessageBox messageBox;
    RemovalWindow form(messageBox);
    messageBox.setOwner(&form);
    form.show();
    return app.exec();
}
