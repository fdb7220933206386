// The Help menu: the help book and the About box.

#include "help_contents.h"
#include "help_desktop_opener.h"
#include "tidemark_form.h"
#include "version_dialog.h"

#include <QAction>
#include <QMenu>

// Fills the Help menu with the contents and version items; each lambda does its work on the click,
// so the help opens in the language set at that moment.
void TTidemarkForm::setupHelpCommands() {
    QAction* contents = addAction(HELP_Menu, "HelpContents", QStringLiteral("目次(&C)"));
    connect(contents, &QAction::triggered, this, [this] {
        DesktopDocumentOpener opener;
        showHelpContents(opener, *services.prompter, language);
    });
    QAction* version = addAction(HELP_Menu, "HelpVersion", QStringLiteral("バージョン情報"));
    connect(version, &QAction::triggered, this, [this] { showVersion(this); });
}
