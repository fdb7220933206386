// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_file_watcher.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

DayFileWatcher::DayFileWatcher(QObject* parent) : QObject(parent) {
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DayFileWatcher::onPathEvent);
    // A save by renaming a new file over the old one takes the old one's watch away: the
    // folder's change brings the name back.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString& folder) {
        const QList<QString> paths = m_taken.keys();
        for (const QString& path : paths)
            if (QFileInfo(path).absolutePath() == folder)
                onPathEvent(path);
    });
}

// Only a regular file is read: a pipe under a day's name would hold the clock.
DayFileWatcher::Stamp DayFileWatcher::stampOf(const QString& path) {
    const QFileInfo info(path);
    Stamp stamp;
    if (!info.isFile())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        stamp.contentHash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    return stamp;
}

void DayFileWatcher::watch(const QString& path) {
    if (path.isEmpty())
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_taken.insert(absolute, stampOf(absolute));
    m_told.remove(absolute);
    rewatch(absolute);
}

void DayFileWatcher::forget(const QString& path) {
    if (path.isEmpty())
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_taken.remove(absolute);
    m_told.remove(absolute);
    m_watcher.removePath(absolute);
    const QString folder = QFileInfo(absolute).absolutePath();
    const QList<QString> paths = m_taken.keys();
    const bool folderStillUsed = std::any_of(paths.begin(), paths.end(), [&](const QString& p) {
        return QFileInfo(p).absolutePath() == folder;
    });
    if (!folderStillUsed)
        m_watcher.removePath(folder);
}

bool DayFileWatcher::changedOnDisk(const QString& path) const {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const auto taken = m_taken.constFind(absolute);
    if (taken == m_taken.constEnd())
        return false;
    // A file gone or made a folder is no other program's version of the day.
    const Stamp now = stampOf(absolute);
    return now.exists && !(now == *taken);
}

void DayFileWatcher::rewatch(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!m_watcher.directories().contains(folder))
        m_watcher.addPath(folder);
    if (QFileInfo::exists(path) && !m_watcher.files().contains(path))
        m_watcher.addPath(path);
}

void DayFileWatcher::onPathEvent(const QString& path) {
    const auto taken = m_taken.constFind(path);
    if (taken == m_taken.constEnd())
        return;
    rewatch(path);
    const Stamp now = stampOf(path);
    const auto told = m_told.constFind(path);
    if (now == *taken || (told != m_told.constEnd() && *told == now))
        return;
    m_told.insert(path, now);
    emit fileChangedOnDisk(path);
}
