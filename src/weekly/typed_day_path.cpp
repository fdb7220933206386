// SPDX-License-Identifier: GPL-3.0-or-later
#include "typed_day_path.h"

#include <QDir>
#include <QUrl>

// Rewrites the typed text step by step, file address first, then home prefix, then base folder,
// which leaves an already absolute path alone, and finally tidies "." and ".." parts.
QString typedDayPath(const QString& text, const QString& baseFolder, const QString& homeFolder) {
    QString path = text.trimmed();
    if (path.isEmpty())
        return QString();
    if (path.startsWith(QLatin1String("file:"))) {
        const QUrl url(path);
        if (url.isLocalFile())
            path = url.toLocalFile();
    }
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = homeFolder + path.mid(1);
    return QDir::cleanPath(QDir(baseFolder).absoluteFilePath(path));
}
