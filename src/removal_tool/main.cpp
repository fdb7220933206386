#include "removal_texts.h"
#include "removal_window.h"
#include "tool_message_box.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(removal::toolName);
    QApplication::setApplicationDisplayName(removal::toolName);
    ToolMessageBox messageBox;
    RemovalWindow form(messageBox);
    messageBox.setOwner(&form);
    form.show();
    return app.exec();
}
