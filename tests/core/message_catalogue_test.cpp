// SPDX-License-Identifier: GPL-3.0-or-later
#include "default_item_names.h"
#include "free_frame.h"
#include "interface_language.h"
#include "message_catalogue.h"
#include "test_language.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The same text read in English and in Japanese.
struct TextInBothLanguages {
    // Label printed when a row fails, since the texts alone may not tell which entry was read.
    const char* what;
    // A function rather than a stored string, because the lookup has to run after the language is
    // switched. The same row is then read once in each language.
    std::function<QString()> text;
    QString english;
    QString japanese;
};

const std::vector<TextInBothLanguages>& textTable() {
    // Built on the first call and shared afterwards. The language in force at that moment doesn't
    // matter: the lambdas do their lookups later, and the expected strings are fixed literals.
    static const std::vector<TextInBothLanguages> table{
        {"missing file", [] { return message(kMsgFileMissing); }, u"The file doesn't exist."_s,
         QString::fromUtf16(u"ファイルが見つかりません。")},
        {"error title", [] { return message(kMsgErrorTitle); }, u"Error"_s,
         QString::fromUtf16(u"エラー")},
        {"damaged file", [] { return message(kMsgDamagedFile); },
         u"It is not a correct file, or the file is corrupted."_s,
         QString::fromUtf16(
             u"正しいファイルではないか、またはファイルが壊れてる可能性があります。")},
        {"sound file missing", [] { return message(kMsgSoundFileMissing); },
         u"Not found the alarm sound file."_s,
         QString::fromUtf16(u"指定されたアラーム サウンド ファイルが見つかりません。")},
        // Follows a file name in both languages.
        {"replace question", [] { return message(kMsgReplaceQuestion); },
         u" already exists. Replace the file?"_s,
         QString::fromUtf16(u" は既に存在します。既存のファイルを置換えますか？")},
        {"empty entry", [] { return message(kMsgEmpty); }, QString(), QString()},
        {"file error with path",
         [] { return fileErrorText(kMsgFileMissing, u"/home/u/day.dts"_s); },
         u"/home/u/day.dts\n\nThe file doesn't exist."_s,
         QString::fromUtf16(u"/home/u/day.dts\n\nファイルが見つかりません。")},
        {"file error without path", [] { return fileErrorText(kMsgCannotOpen, QString()); },
         u"Can't open the file."_s, QString::fromUtf16(u"ファイルは開けません。")},
        {"save hint", [] { return buttonHint(u"saveFileButton"); }, u"Save"_s,
         QString::fromUtf16(u"上書き保存")},
        {"leave scheduling hint", [] { return buttonHint(u"leaveSchedulingButton"); },
         u"Exit Scheduling Mode"_s, QString::fromUtf16(u"スケジュール作成 終了")},
        {"colour column", [] { return columnTitle(kColumnColor); }, u"Color"_s,
         QString::fromUtf16(u"色")},
        // The memo title begins with a space in both languages.
        {"memo column", [] { return columnTitle(kColumnMemo); }, u" Memo"_s,
         QString::fromUtf16(u" メモ")},
        {"free frame", [] { return freeFrame().name(); }, u"Free"_s, QString::fromUtf16(u"自由")},
        {"default item", [] { return DefaultItemNames[8].name(); }, u"Exercise"_s,
         QString::fromUtf16(u"運動")},
    };
    return table;
}

TEST(MessageCatalogue, TextsInBothLanguages) {
    // Each language is paired with the column of expected texts that belongs to it: 0 for English,
    // 1 for Japanese.
    for (const auto& [language, column] :
         {std::pair{kLanguageEnglish, 0}, std::pair{kLanguageJapanese, 1}}) {
        // Must come before the rows are read, because the lookups take no language argument and
        // depend on the one set here.
        useLanguage(language);
        for (const TextInBothLanguages& row : textTable())
            EXPECT_EQ(row.text(), column == 0 ? row.english : row.japanese) << row.what;
    }
}

// Collects the texts in English, switches to Japanese and expects each to differ. An entry that
// was never translated would read the same both times and fail with its number. It doesn't check
// the wording, which is left to the table above.
TEST(MessageCatalogue, EveryTextHasAJapaneseTranslation) {
    useLanguage(kLanguageEnglish);
    QStringList english;
    for (int number = 0; number < kMessageCount; ++number)
        english << message(number);
    QStringList hints;
    // Hints are stored in the order of buttonHintControls(), so the second pass can pair them up
    // again by index.
    for (const QString& control : buttonHintControls())
        hints << buttonHint(control);
    useLanguage(kLanguageJapanese);
    for (int number = 0; number < kMessageCount; ++number) {
        // The empty entry reads as an empty string in both languages, so it can't differ.
        if (number != kMsgEmpty) {
            EXPECT_NE(message(number), english.at(number)) << number;
        }
    }
    for (int i = 0; i < hints.size(); ++i) {
        // Guards the comparison below: an unknown control gives an empty hint, and an empty
        // English hint would differ from the Japanese one without proving that a hint exists.
        EXPECT_FALSE(hints.at(i).isEmpty()) << i;
        EXPECT_NE(buttonHint(buttonHintControls().at(i)), hints.at(i)) << i;
    }
}

TEST(InterfaceLanguage, ByteWithoutTranslationReadsJapanese) {
    // 7 stands for a value that is no known language. The setting is resolved to Japanese, so
    // uiLanguage() doesn't report 7 back.
    useLanguage(7);
    EXPECT_EQ(uiLanguage(), kLanguageJapanese);
    EXPECT_EQ(message(kMsgErrorTitle), QString::fromUtf16(u"エラー"));
    // Choosing a known language afterwards takes effect again, so the fallback doesn't stick.
    useLanguage(kLanguageEnglish);
    EXPECT_EQ(message(kMsgErrorTitle), u"Error"_s);
}

TEST(InterfaceLanguage, FirstStartFollowsTheDesktop) {
    EXPECT_EQ(languageOfLocale(QLocale(QLocale::Japanese, QLocale::Japan)), kLanguageJapanese);
    EXPECT_EQ(languageOfLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)),
              kLanguageEnglish);
    // A language Tidemark has no translation for reads English.
    EXPECT_EQ(languageOfLocale(QLocale(QLocale::Swahili)), kLanguageEnglish);
    // The parentheses around the list are needed: the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(uiLanguageCodes().mid(0, 2), (QStringList{u"ja"_s, u"en"_s}));
}

// Each language under its own name, with an access key in the style of the menu's language.
TEST(InterfaceLanguage, LanguageMenuCaptions) {
    useLanguage(kLanguageJapanese);
    // The first argument is the language being named, the second the language the menu is shown
    // in.
    EXPECT_EQ(languageMenuCaption(kLanguageJapanese, kLanguageJapanese), u"日本語(&J)"_s);
    EXPECT_EQ(languageMenuCaption(kLanguageEnglish, kLanguageJapanese), u"English(&E)"_s);
    EXPECT_EQ(languageMenuCaption(kLanguageEnglish, kLanguageEnglish), u"&English"_s);
    // The Japanese name has no Latin letter to underline, so even the English menu appends the key
    // in brackets, here after a space. In the Japanese menu there is no space.
    EXPECT_EQ(languageMenuCaption(kLanguageJapanese, kLanguageEnglish), u"日本語 (&J)"_s);
}

TEST(MessageCatalogue, UnknownNumbersAreEmpty) {
    // Message numbers run from 0 to kMessageCount - 1, so these two calls lie just outside either
    // end.
    EXPECT_TRUE(message(-1).isEmpty());
    EXPECT_TRUE(message(kMessageCount).isEmpty());
    EXPECT_TRUE(buttonHint(u"NoSuchButton").isEmpty());
    EXPECT_TRUE(columnTitle(6).isEmpty());
    // Adding or removing a control with a hint means changing this number too.
    EXPECT_EQ(buttonHintControls().size(), 18);
}

TEST(DefaultItemNames, Colours) {
    // An ASSERT, so that a shorter table ends the test before entry 10 is read.
    ASSERT_EQ(DefaultItemNames.size(), 11u);
    EXPECT_EQ(DefaultItemNames[10].color, 0xFF0000u);
    EXPECT_EQ(DefaultItemNames[7].color, 0xC0DCC0u);
    EXPECT_EQ(DefaultItemNames[2].color, 0xC0C0C0u);
}

} // namespace
