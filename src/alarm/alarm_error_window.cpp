// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_error_window.h"

#include "message_catalogue.h"
#include "message_window.h"

#include <QApplication>
#include <QScreen>

namespace {

// showAlarmError gives this name to its windows and openAlarmErrors counts by it, so both must use
// this constant; otherwise the count misses them and new windows cover old ones.
constexpr char alarmErrorName[] = "alarmErrorWindow";

int openAlarmErrors() {
    int open = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(alarmErrorName) && window->isVisible())
            ++open;
    return open;
}

} // namespace

QPoint cascadedErrorPosition(QPoint first, int open) {
    constexpr int step = 24;
    constexpr int perCascade = 10; // then back near the first place
    // With 3 open the offset is 72 pixels each way; with 10 it is 0 again.
    return first + QPoint(step, step) * (open % perCascade);
}

MessageWindow* showAlarmError(QWidget* owner, int messageNumber) {
    // Counted before the new window exists, so it is the number of others.
    const int open = openAlarmErrors();
    auto* window = new MessageWindow(owner);
    window->setObjectName(QLatin1String(alarmErrorName));
    // An error window left open must not keep the program running after its main window
    // closed.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    const QString title = QCoreApplication::translate("AlarmError", "Alarm Error ");
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the size is -1 by -1, which halves to 0, so the cascade starts at 0, 0.
    const QSize size = screen ? screen->geometry().size() : QSize();
    const QPoint at = cascadedErrorPosition(QPoint(size.width() / 2, size.height() / 2), open);
    // The vertical position goes first here.
    window->showMessage(title, message(messageNumber), at.y(), at.x());
    return window;
}
