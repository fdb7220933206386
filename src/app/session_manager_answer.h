// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prompter.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QSessionManager;

// Answers the desktop's session manager at a logout: with interaction allowed the user is
// asked to save (Cancel cancels the logout); without it the unsaved day is kept in its
// recovery copy and the logout goes on. The program restarts with the day's file.
class SessionManagerAnswer : public QObject {
    Q_OBJECT
public:
    struct Day {
        std::function<PromptAnswer()> askSaveChanges;
        std::function<void()> keepUnsaved;
        std::function<QString()> filePath;
    };

    explicit SessionManagerAnswer(Day day, QObject* parent = nullptr);

    // True when the logout may go on.
    bool commitData(bool interactionAllowed);
    // The program, and the day's file when it has one.
    QStringList restartCommand() const;

private:
    void onCommitDataRequest(QSessionManager& manager);
    void onSaveStateRequest(QSessionManager& manager);

    Day m_day;
};
