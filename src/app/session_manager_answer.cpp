// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_manager_answer.h"

#include <QGuiApplication>
#include <QSessionManager>

// Ties the application's two session signals to the three callbacks in Day: a commit request goes
// through commitData to a save prompt or a recovery copy, and a save-state request goes to
// restartCommand. Both connections are direct, because the manager reference is meant to be used
// while the signal is being emitted.
SessionManagerAnswer::SessionManagerAnswer(Day day, QObject* parent)
    : QObject(parent), m_day(std::move(day)) {
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            &SessionManagerAnswer::onCommitDataRequest, Qt::DirectConnection);
    connect(qGuiApp, &QGuiApplication::saveStateRequest, this,
            &SessionManagerAnswer::onSaveStateRequest, Qt::DirectConnection);
}

bool SessionManagerAnswer::commitData(bool interactionAllowed) {
    if (!interactionAllowed) {
        m_day.keepUnsaved();
        return true;
    }
    // Any answer but Cancel lets the logout go on.
    return m_day.askSaveChanges() != PromptAnswer::Cancel;
}

QStringList SessionManagerAnswer::restartCommand() const {
    QStringList command{QCoreApplication::applicationFilePath()};
    const QString path = m_day.filePath();
    if (!path.isEmpty())
        command << path;
    return command;
}

void SessionManagerAnswer::onCommitDataRequest(QSessionManager& manager) {
    // Asking the manager for interaction waits until it is granted or refused.
    const bool interaction = manager.allowsInteraction();
    const bool goOn = commitData(interaction);
    // The interaction is handed back only after commitData has returned, since its prompt needs
    // it.
    if (interaction)
        manager.release();
    if (!goOn)
        manager.cancel();
}

void SessionManagerAnswer::onSaveStateRequest(QSessionManager& manager) {
    manager.setRestartCommand(restartCommand());
}
