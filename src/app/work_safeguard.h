// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class CommandRegistry;
class DayDocument;
class DayFileCommands;
class DayViews;
class QTimer;
class SchedulingSession;
class SkinModeController;
class TidemarkApplication;

// What keeps the user's work when the program does not end by its own Exit: the settings are
// written soon after a change and at once when the session ends the program; the unsaved day
// is kept in a recovery copy (a copy an earlier run left is offered first), and a logout is
// answered by asking to save or by keeping that copy.
class WorkSafeguard : public QObject {
    Q_OBJECT
public:
    // The day whose unsaved edits are kept.
    struct Day {
        DayDocument& document;
        SchedulingSession& session;
        DayFileCommands& fileCommands;
    };
    // How the settings are written, and the window's parts whose changes are settings.
    struct Settings {
        std::function<void()> write;
        const DayViews& views;
        const SkinModeController& skinMode;
        const CommandRegistry& commands;
    };

    // Made once the start-up day is open, so opening it counts as no edit.
    WorkSafeguard(TidemarkApplication& application, const Day& day, const Settings& settings,
                  QObject* parent);

private:
    void writeSettingsWhenChanged(TidemarkApplication& application, const Day& day,
                                  const Settings& settings);
    void keepUnsavedDay(TidemarkApplication& application, const Day& day);
    void writeSettingsSoon();

    std::function<void()> m_writeSettings;
    QTimer* m_settingsWrite = nullptr;
};
