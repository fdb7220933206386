// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "environment_read_report.h"
#include "environment_settings.h"
#include "file_handler.h"

#include <QString>

class AlarmSettings;
class WeekSchedule;

// The environment file (TidemarkEnv.dev): the main window's settings, the alarm settings,
// the week auto-open settings and the recent files. Created for one read or one write.
class EnvironmentFile : public FileHandler {
public:
    // The alarm and week settings are read into and written from the caller's objects.
    EnvironmentFile(AlarmSettings& alarmSettings, WeekSchedule& weekSchedule,
                    Prompter* prompter = nullptr);

    // ~/.config/Orbelin/Tidemark/TidemarkEnv.dev (honours XDG_CONFIG_HOME).
    static QString environmentPath();

    const EnvironmentSettings& settings() const { return settings_; }
    void setSettings(const EnvironmentSettings& settings) { settings_ = settings; }
    // Keep a backup of the replaced file (off: replaced silently).
    bool backup() const { return backup_; }
    void setBackup(bool on) { backup_ = on; }

    // 0 read; 20 wrong magic; 21 missing, too large or damaged (also lastError()).
    // A damaged file still gives every part readReport() names as kept; the others keep
    // the values they had. A file that did not read as written is told once through the
    // Prompter, with what was kept.
    int read(const QString& path);
    const EnvironmentReadReport& readReport() const { return m_report; }
    // Creates the missing folders of `path`, then writes the whole file; false when it
    // could not be written (the previous file is left as it was). A file there that does
    // not read as written is first kept under damagedPathOf(path), and is not replaced
    // when that copy fails.
    bool write(const QString& path);
    // Where a damaged settings file is kept: beside it, with ".damaged" added.
    static QString damagedPathOf(const QString& path);

private:
    // The file at `path` is exactly `image`.
    bool holds(const QString& path, const QByteArray& image) const;
    // Keeps the file at `path` beside it when it does not read as written; false when that
    // copy could not be made (told through the Prompter).
    bool keepIfDamaged(const QString& path);

    AlarmSettings& alarmConfig_;
    WeekSchedule& weekConfig_;
    EnvironmentSettings settings_;
    bool backup_ = false;
    EnvironmentReadReport m_report;
};
