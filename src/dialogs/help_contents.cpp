// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_contents.h"

#include "help_document_opener.h"
#include "message_catalogue.h"
#include "prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QStringList helpBookLocations() {
    QStringList locations{QDir::currentPath()};
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (!programFolder.isEmpty())
        locations << QDir::cleanPath(programFolder + QStringLiteral("/../share/tidemark"));
#ifdef TIDEMARK_BUILD_TREE
    // Lets the program find its book before it is installed.
    locations << QStringLiteral(TIDEMARK_BUILD_TREE);
#endif
    return locations;
}

QString findHelpBook(const QStringList& locations) {
    for (const QString& location : locations) {
        const QString page = QDir(location).filePath(helpBookPage());
        if (QFileInfo(page).isFile())
            return QFileInfo(page).absoluteFilePath();
    }
    return {};
}

QString helpBookPage() {
    return QCoreApplication::translate("HelpBook", "help/en/index.html");
}

QString helpNotShownText(const QString& page, const QString& reason) {
    const QString lead = QCoreApplication::translate("HelpBook", "The help cannot be shown.");
    return page + QStringLiteral("\n\n") + lead + QLatin1Char('\n') + reason;
}

bool showHelpContents(DocumentOpener& opener, Prompter& prompter, QObject* context,
                      const QStringList& locations) {
    const QString page = findHelpBook(locations);
    if (page.isEmpty()) {
        prompter.inform(message(kMsgErrorTitle), fileErrorText(kMsgHelpMissing, helpBookPage()),
                        PromptIcon::Error);
        return false;
    }
    Prompter* asker = &prompter;
    opener.openDocument(QUrl::fromLocalFile(page), context, [asker, page](const QString& reason) {
        asker->inform(message(kMsgErrorTitle), helpNotShownText(page, reason), PromptIcon::Error);
    });
    return true;
}
