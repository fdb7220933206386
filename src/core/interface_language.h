// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The interface language, stored as the settings file's language byte: 0 Japanese,
// 1 English, then any further translation shipped with the program in the order of its
// language code. A byte without a translation reads as Japanese.
constexpr int kLanguageJapanese = 0;
constexpr int kLanguageEnglish = 1;

// Language codes of every interface language, in byte order ("ja", "en", ...).
QStringList uiLanguageCodes();

// The byte of the language a desktop locale asks for: the first of its interface languages
// the program has, English when it has none.
int languageOfLocale(const QLocale& locale);

// Switches every text of the program and of Qt (dialogs, buttons, calendar names) to
// `language`. Windows that are open retitle themselves on the LanguageChange event.
void setUiLanguage(int language);

// The byte of the language in use (English before any choice).
int uiLanguage();

// The language's own name, as its menu entry reads ("日本語", "English").
QString uiLanguageName(int language);

// The language's entry in the Language menu of the interface language `shownIn`: its own
// name with an access key on the first letter of its code ("日本語(&J)", "&English").
QString languageMenuCaption(int language, int shownIn);
