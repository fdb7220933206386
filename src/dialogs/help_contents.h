// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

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

// The Help menu's Contents command: hands the help book's front page to the desktop's
// viewer. The file error with message 19 and the page's name when no location has the
// book; the page's path and the reason when the desktop cannot show it (reported through
// `prompter` while `context` lives). Returns whether the book was found.
bool showHelpContents(DocumentOpener& opener, Prompter& prompter, QObject* context,
                      const QStringList& locations = helpBookLocations());

// The message for a book that was found but that no viewer showed.
QString helpNotShownText(const QString& page, const QString& reason);
