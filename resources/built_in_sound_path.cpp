// SPDX-License-Identifier: GPL-3.0-or-later
#include "built_in_sound_path.h"

#include <QDir>
#include <QFileInfo>

// Searches the embedded sound files by base name, ignoring case, so the path returned carries the
// resource's own spelling, not the caller's.
QString builtInSoundPath(const QString& name) {
    if (name.isEmpty())
        return {};
    const QDir sounds(QStringLiteral(":/sounds"));
    for (const QFileInfo& file : sounds.entryInfoList(QDir::Files)) {
        if (file.completeBaseName().compare(name, Qt::CaseInsensitive) == 0)
            return file.filePath();
    }
    return {};
}
