// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>

// Watches the files the day was read from or written to (the day file, the week file) and
// tells when another program changed one. What the file held when it was last read or
// written is recorded, so the program's own saves and a touch that changed nothing stay
// silent. A file replaced by renaming another over it is watched again under its name.
class DayFileWatcher : public QObject {
    Q_OBJECT
public:
    explicit DayFileWatcher(QObject* parent = nullptr);

    // Watches path from now on and takes what it holds now as read; an empty path watches
    // nothing.
    void watch(const QString& path);
    void forget(const QString& path);
    // Whether path is a file now that differs from what it held when last taken.
    bool changedOnDisk(const QString& path) const;

signals:
    void fileChangedOnDisk(const QString& path);

private:
    // Size and content: a file written again with the same bytes is no change.
    struct Stamp {
        bool exists = false;
        qint64 size = 0;
        QByteArray contentHash;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QString& path);
    void onPathEvent(const QString& path);
    void rewatch(const QString& path);

    QFileSystemWatcher m_watcher;
    // Watched files by their path, with what they held when last taken.
    QHash<QString, Stamp> m_taken;
    // Changes already told, so one change is told once.
    QHash<QString, Stamp> m_told;
};
