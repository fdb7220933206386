#pragma once

#include <QString>
#include <QStringList>

class DocumentOpener;
class Prompter;

// The help book's front page, relative to a help folder; also the name shown when the
// book cannot be found.
inline const QString helpBookPage = QStringLiteral("help/index.html");

// Where the help book is looked for, in order: the current folder, the installed data
// folder next to the program (../share/tidemark), and the build tree.
QStringList helpBookLocations();

// The first `locations` entry + "/" + helpBookPage that exists; empty when none does.
QString findHelpBook(const QStringList& locations);

// The Help menu's Contents command: opens the help book's front page with the desktop's
// viewer, or shows the file error with message 19 and the page's name when no location
// has the book. Returns whether the book was found and handed to the viewer.
bool showHelpContents(DocumentOpener& opener, Prompter& prompter, int language,
                      const QStringList& locations = helpBookLocations());
