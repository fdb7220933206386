// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What a shown text may hold in each interface language.

// True when the text holds a kana, a kanji or a full-width form.
bool holdsJapanese(QStringView text);

// The Latin words of a text shown in the Japanese interface that are not among the names
// that stay as they are (Tidemark, CalDAV, URL, OK, size names, file extensions, ...).
// Empty when the text reads as Japanese.
QStringList untranslatedWords(QStringView text);

// False for a text written in another language's conventions: an access key in brackets
// after the words ("Stop (&Q)") or an arrow drawn as "<-".
bool followsEnglishConventions(QStringView text);
