#include "alarm_error_window.h"

#include "display_language.h"
#include "message_catalogue.h"
#include "message_window.h"

#include <QGuiApplication>
#include <QScreen>

MessageWindow* showAlarmError(QWidget* owner, int messageNumber, int language) {
    auto* window = new MessageWindow(owner);
    // An error window left open must not keep the program running after its main window
    // closed.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    const QString title = effectiveLanguage(language) == kLanguageEnglish
                              ? QStringLiteral("Alarm Error ")
                              : QStringLiteral("アラーム エラー");
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize();
    window->showMessage(title, message(messageNumber, language), size.height() / 2,
                        size.width() / 2);
    return window;
}
