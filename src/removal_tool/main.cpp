#include "delete_tdmk_config.h"
#include "removal_texts.h"
#include "tool_message_box.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(removal::toolName);
    QApplication::setApplicationDisplayName(removal::toolName);
    ToolMessageBox messageBox;
    TForm1 form(messageBox);
    messageBox.setOwner(&form);
    form.show();
    return app.exec();
}
