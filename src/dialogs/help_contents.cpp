// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_contents.h"

#include "help_document_opener.h"
#include "message_catalogue.h"
#include "prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

// Finds the help book on disk and gets it shown. The candidate folders are tried in order, and the
// first one that holds the front page as a regular file supplies the path that goes to the opener
// as a file URL. If the opener reports a failure, its reason is passed on with that same path to
// the inside viewer, so both routes show the same page.
QStringList helpBookLocations() {
    QStringList locations{QDir::currentPath()};
    const QString programFolder = QCoreApplication::applicationDirPath();
    // An empty program folder would turn the relative part below into a path from the file system
    // root.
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

QString helpShownInsideText(const QString& reason) {
    return QCoreApplication::translate("HelpBook",
                                       "No web browser showed the help, so it is shown here. (%1)")
        .arg(reason);
}

bool showHelpContents(DocumentOpener& opener, Prompter& prompter, QObject* context,
                      const ShowHelpBookInside& showInside, const QStringList& locations) {
    const QString page = findHelpBook(locations);
    if (page.isEmpty()) {
        prompter.inform(message(kMsgErrorTitle), fileErrorText(kMsgHelpMissing, helpBookPage()),
                        PromptIcon::Error);
        return false;
    }
    // The callback holds copies of showInside and page, because the answer may arrive after this
    // function has returned.
    opener.openDocument(QUrl::fromLocalFile(page), context,
                        [showInside, page](const QString& reason) { showInside(page, reason); });
    return true;
}
