// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class DocumentOpener;
class QObject;
class Prompter;

// The front page of the help book in the interface language, relative to a help folder;
// also the name shown when the book cannot be found.
QString helpBookPage();

// Where the help book is looked for, in order: the current folder, the installed data
// folder next to the program (../share/tidemark), and the build tree.
QStringList helpBookLocations();

// The first `locations` entry + "/" + helpBookPage that exists; empty when none does.
QString findHelpBook(const QStringList& locations);

// Shows the book's page inside the program; `reason` says why no viewer showed it.
using ShowHelpBookInside = std::function<void(const QString& page, const QString& reason)>;

// The Help menu's Contents command: hands the help book's front page to the desktop's
// viewer. The file error with message 19 and the page's name when no location has the
// book; when the desktop cannot show it, the page goes to `showInside` (while `context`
// lives). Returns whether the book was found.
bool showHelpContents(DocumentOpener& opener, Prompter& prompter, QObject* context,
                      const ShowHelpBookInside& showInside,
                      const QStringList& locations = helpBookLocations());

// The line above the book shown inside the program.
QString helpShownInsideText(const QString& reason);
