// SPDX-License-Identifier: GPL-3.0-or-later
#include "feature_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibrary>
#include <QMutex>

namespace feature_module {

QString folder() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString buildRoot = QStringLiteral(TIDEMARK_BUILD_ROOT);
    if (programFolder == buildRoot || programFolder.startsWith(buildRoot + QLatin1Char('/')))
        return QStringLiteral(TIDEMARK_BUILD_MODULE_DIR);
    return QDir::cleanPath(programFolder + QLatin1Char('/') +
                           QStringLiteral(TIDEMARK_INSTALLED_MODULE_DIR_FROM_BIN));
}

void* entryPoint(const QString& name, const char* symbol, QString& error) {
    // Loaded libraries are kept for the program's life; QLibrary never unloads here.
    static QHash<QString, QLibrary*> loaded;
    // A module may be loaded on a worker thread, so that its libraries do not hold a window.
    static QMutex guard;
    const QMutexLocker locked(&guard);
    QLibrary*& library = loaded[name];
    if (library == nullptr) {
        library = new QLibrary(folder() + QLatin1Char('/') + name + QStringLiteral(".so"));
        // Resolved in full now: a missing symbol is an error here, not a crash later.
        library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    }
    if (!library->isLoaded() && !library->load()) {
        error = library->errorString();
        return nullptr;
    }
    void* function = reinterpret_cast<void*>(library->resolve(symbol));
    // QLibrary tells only "Unknown error" here: name what is missing, and where.
    if (function == nullptr)
        error = QStringLiteral("%1 has no entry point %2")
                    .arg(library->fileName(), QLatin1String(symbol));
    return function;
}

} // namespace feature_module
