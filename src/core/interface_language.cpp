// SPDX-License-Identifier: GPL-3.0-or-later
#include "interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString kTranslationFolder = QStringLiteral(":/i18n");

struct Translators {
    QTranslator program;
    QTranslator qt;
    bool programInstalled = false;
    bool qtInstalled = false;
    int language = kLanguageEnglish;
};

Translators& translators() {
    static Translators instance;
    return instance;
}

} // namespace

QStringList uiLanguageCodes() {
    // The catalogues are built into the program: listing them once is enough, and the
    // window asks for the codes many times while it starts.
    static const QStringList codes = [] {
        QStringList extra;
        const QStringList files =
            QDir(kTranslationFolder).entryList({QStringLiteral("tidemark_*.qm")}, QDir::Files);
        for (const QString& file : files) {
            const QString code = file.mid(9, file.size() - 12); // "tidemark_" ... ".qm"
            if (code != QLatin1String("ja") && code != QLatin1String("en"))
                extra << code;
        }
        extra.sort();
        return QStringList{QStringLiteral("ja"), QStringLiteral("en")} + extra;
    }();
    return codes;
}

int languageOfLocale(const QLocale& locale) {
    // The desktop's interface languages in its order of preference (LANGUAGE, then the
    // messages locale), the first one Tidemark has.
    const QStringList codes = uiLanguageCodes();
    for (const QString& wanted : locale.uiLanguages()) {
        for (int i = 0; i < codes.size(); ++i) {
            // Compares languages without territory, so a wanted "en-GB" matches "en".
            if (QLocale(codes.at(i)).language() == QLocale(wanted).language())
                return i;
        }
    }
    return kLanguageEnglish;
}

void setUiLanguage(int language) {
    const QStringList codes = uiLanguageCodes();
    if (language < 0 || language >= codes.size())
        language = kLanguageJapanese;
    Translators& t = translators();
    if (t.programInstalled)
        QCoreApplication::removeTranslator(&t.program);
    if (t.qtInstalled)
        QCoreApplication::removeTranslator(&t.qt);
    t.programInstalled = t.qtInstalled = false;
    t.language = language;

    const QString& code = codes.at(language);
    // The locale first: windows that retitle themselves on the translators' event read it.
    QLocale::setDefault(QLocale(code));
    if (language == kLanguageEnglish) {
        // Nothing to install: the texts are written in English. Windows still retitle.
        if (QCoreApplication::instance() != nullptr) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        }
        return;
    }
    if (t.qt.load(QStringLiteral("qtbase_") + code,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        t.qtInstalled = QCoreApplication::installTranslator(&t.qt);
    if (t.program.load(QStringLiteral("tidemark_") + code, kTranslationFolder))
        t.programInstalled = QCoreApplication::installTranslator(&t.program);
}

int uiLanguage() {
    return translators().language;
}

QString uiLanguageName(int language) {
    const QStringList codes = uiLanguageCodes();
    // QLocale would name plain "en" by its territory too, as in "American English".
    if (language == kLanguageEnglish)
        return QStringLiteral("English");
    const QString code = codes.value(language, codes.first());
    return QLocale(code).nativeLanguageName();
}

QString languageMenuCaption(int language, int shownIn) {
    const QString name = uiLanguageName(language);
    const QChar key = uiLanguageCodes().value(language, uiLanguageCodes().first()).at(0).toUpper();
    // An English menu underlines a letter of the name; a Japanese menu, or a name without
    // that letter, puts the key after it in brackets.
    const qsizetype at = name.indexOf(key, 0, Qt::CaseInsensitive);
    if (shownIn != kLanguageJapanese && at >= 0)
        return QString(name).insert(at, QLatin1Char('&'));
    const QString gap = shownIn == kLanguageJapanese ? QString() : QStringLiteral(" ");
    return name + gap + QStringLiteral("(&") + key + QLatin1Char(')');
}
