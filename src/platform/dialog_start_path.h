// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Where a file dialog opens: the first of `candidates` (files or folders the user works
// with, most fitting first) that is an absolute path in an existing folder, as it is, so a
// file's name stays chosen; else the user's Documents folder, else the home folder. Never
// the working directory, which is wherever the program happened to be started.
inline QString dialogStartPath(const QStringList& candidates) {
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        if (candidate.isEmpty() || info.isRelative())
            continue;
        if (info.isDir() || info.dir().exists())
            return candidate;
    }
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}
