// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu: the help book and the About box.

#include "help_book_window.h"
#include "help_contents.h"
#include "help_desktop_opener.h"
#include "main_window.h"
#include "standard_keys.h"
#include "version_dialog.h"

#include <QAction>
#include <QMenu>

// Adds the help contents and About commands to the Help menu; the contents command gives
// showHelpContents a callback that opens the help book window at a page, with a reason.
void MainWindow::setupHelpCommands() {
    QAction* contents = m_commands.addAction(m_commands.menu("helpMenu"), "helpContentsAction");
    contents->setShortcuts(standardShortcuts(QKeySequence::HelpContents, {Qt::Key_F1}));
    // The opener is a local of this lambda and is gone once showHelpContents returns, so nothing
    // may keep a reference to it.
    connect(contents, &QAction::triggered, this, [this] {
        DesktopDocumentOpener opener;
        showHelpContents(opener, *m_services.prompter, this,
                         [this](const QString& page, const QString& reason) {
                             showHelpBookWindow(this, page, reason);
                         });
    });
    QAction* version = m_commands.addAction(m_commands.menu("helpMenu"), "aboutAction");
    connect(version, &QAction::triggered, this, [this] { showVersion(this); });
}
