// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_rules.h"

#include <QRegularExpression>
#include <QSet>

namespace {

bool isJapanese(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF)     // hiragana, katakana
           || (c >= 0x3400 && c <= 0x4DBF)  // kanji, extension A
           || (c >= 0x4E00 && c <= 0x9FFF)  // kanji
           || (c >= 0xFF01 && c <= 0xFF9F)  // full-width forms, half-width katakana
           || (c >= 0x3000 && c <= 0x303F); // Japanese punctuation
}

// Names, abbreviations and symbols that are the same in both languages.
const QSet<QString>& namesKeptInJapanese() {
    static const QSet<QString> names{
        // the program, its companion and the standards it speaks
        u"Tidemark"_qs,
        u"DelTdmkCfg"_qs,
        u"tdmk"_qs,
        u"CalDAV"_qs,
        u"URL"_qs,
        u"HTTPS"_qs,
        u"https"_qs,
        u"http"_qs,
        u"Qt"_qs,
        u"PDF"_qs,
        u"Web"_qs,
        u"CUPS"_qs,
        u"Radicale"_qs,
        u"Nextcloud"_qs,
        // keys, buttons and clock marks
        u"OK"_qs,
        u"Esc"_qs,
        u"ESC"_qs,
        u"Ctrl"_qs,
        u"Shift"_qs,
        u"AM"_qs,
        u"PM"_qs,
        u"SEC"_qs, // the side clock's seconds box, as the 24H box beside it
        // the about box's conventional lines and the removal tool's fixed caption
        u"Version"_qs,
        u"Copyright"_qs,
        u"ver"_qs,
        // the built-in alarm sounds, stored by these names
        u"Chime_1"_qs,
        u"Chime_2"_qs,
        u"SchoolChime"_qs,
        u"SimulatedChurchBell"_qs,
        u"AlarmBell"_qs,
        // the skin sizes
        u"ORG"_qs,
        u"M1"_qs,
        u"M2"_qs,
        // file kinds
        u"dts"_qs,
        u"dtw"_qs,
        u"wav"_qs,
        u"mp3"_qs,
        u"WAV"_qs,
        u"MP3"_qs,
        u"BAK"_qs,
        u"BAKW"_qs,
        u"dev"_qs,
        u"TidemarkEnv"_qs,
        u"Orbelin"_qs,
        u"config"_qs,
        // paper names and units of Qt's print dialogs
        u"ANSI"_qs,
        u"ARCH"_qs,
        u"JIS"_qs,
        u"PRC"_qs,
        u"US"_qs,
        u"DL"_qs,
        u"Extra"_qs,
        u"Plus"_qs,
        u"Small"_qs,
        u"Super"_qs,
        u"mm"_qs,
        u"pt"_qs,
        u"in"_qs,
        u"cm"_qs,
        u"pc"_qs,
        u"DD"_qs,
        u"CC"_qs,
        u"dpi"_qs,
        // colour dialog fields (HTML colour notation)
        u"HTML"_qs,
        u"RGB"_qs,
    };
    return names;
}

} // namespace

bool holdsJapanese(QStringView text) {
    for (char32_t c : text.toUcs4())
        if (isJapanese(c))
            return true;
    return false;
}

QStringList untranslatedWords(QStringView text) {
    // A word of two or more Latin letters; single letters are mnemonics, sizes or units.
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9_]+"));
    // Paper sizes (A4, C65), sheet grids (2x3) and colours (#00ff00) are no words.
    static const QRegularExpression symbol(
        QStringLiteral("\\b[A-C][0-9]+\\b|\\b[0-9]+x[0-9]+\\b|#[0-9A-Fa-f]{6}\\b"));
    // Paths and file names are the user's, whatever the language; so is the name of the
    // desktop's opener the help names when it failed.
    static const QRegularExpression fileName(
        QStringLiteral("\\S*/\\S*|\\S+\\.(dts|dtw|wav|mp3|html|ini)\\b|\\bxdg-open\\b"));
    QStringList found;
    const QString plain = text.toString().remove(QLatin1Char('&')).remove(fileName).remove(symbol);
    for (auto it = word.globalMatch(plain); it.hasNext();) {
        const QString w = it.next().captured();
        if (!namesKeptInJapanese().contains(w))
            found << w;
    }
    return found;
}

bool followsEnglishConventions(QStringView text) {
    static const QRegularExpression bracketedKey(QStringLiteral("\\(&[^&]\\)"));
    return !text.contains(u"<-") && !bracketedKey.match(text).hasMatch();
}
