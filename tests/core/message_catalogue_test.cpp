#include "default_item_names.h"
#include "message_catalogue.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageCatalogue, LooksUpByNumberAndLanguage) {
    EXPECT_EQ(message(kMsgFileMissing, 0), QString::fromUtf16(u"ファイルが見つかりません。"));
    EXPECT_EQ(message(kMsgFileMissing, 1), "The file doesn't exist.");
    EXPECT_EQ(message(kMsgErrorTitle, 1), "Error");
    EXPECT_EQ(message(kMsgDamagedFile, 1), "It is not a correct file, or the file is corruptedr.");
    EXPECT_EQ(message(kMsgSoundFileMissing, 1), "ot found the alarm sound file.");
    EXPECT_EQ(message(kMsgReplaceQuestion, 0),
              QString::fromUtf16(u" は既に存在します。既存のファイルを置換えますか？"));
    EXPECT_EQ(message(kMsgEmpty, 0), "");
    EXPECT_EQ(message(kMsgEmpty, 1), "");
    EXPECT_EQ(message(kMsgSelectSoundFile, 1), "Please select a file with the file button.");
}

TEST(MessageCatalogue, LanguageAboveOneReadsJapanese) {
    for (int number = 0; number < kMessageCount; ++number) {
        EXPECT_EQ(message(number, 2), message(number, 0)) << number;
        EXPECT_EQ(message(number, 7), message(number, 0)) << number;
        if (number != kMsgEmpty) {
            EXPECT_NE(message(number, 1), message(number, 0)) << number;
        }
    }
    EXPECT_EQ(message(kMsgErrorTitle, 2), QString::fromUtf16(u"エラー"));
}

TEST(MessageCatalogue, UnknownNumbersAreEmpty) {
    EXPECT_TRUE(message(-1, 0).isEmpty());
    EXPECT_TRUE(message(kMessageCount, 1).isEmpty());
}

TEST(MessageCatalogue, FileErrorText) {
    EXPECT_EQ(fileErrorText(kMsgFileMissing, "/home/u/day.dts", 1),
              "/home/u/day.dts\n\nThe file doesn't exist.");
    EXPECT_EQ(fileErrorText(kMsgFileMissing, "/home/u/day.dts", 0),
              QString::fromUtf16(u"/home/u/day.dts\n\nファイルが見つかりません。"));
    EXPECT_EQ(fileErrorText(kMsgCannotOpen, QString(), 1), "Can't open the file.");
}

TEST(MessageCatalogue, ButtonHints) {
    EXPECT_EQ(buttonHintControls().size(), 18);
    for (const QString& control : buttonHintControls()) {
        EXPECT_FALSE(buttonHint(control, 0).isEmpty()) << control.toStdString();
        EXPECT_FALSE(buttonHint(control, 1).isEmpty()) << control.toStdString();
    }
    EXPECT_EQ(buttonHint(u"saveFileButton", 1), "Save");
    EXPECT_EQ(buttonHint(u"leaveSchedulingButton", 0),
              QString::fromUtf16(u"スケジュール作成 終了"));
    EXPECT_EQ(buttonHint(u"weekCountViewButton", 3), QString::fromUtf16(u"週間スケジュール集計"));
    EXPECT_EQ(buttonHint(u"timelineViewButton", 1), "Timeline(Vertical) Graph");
    EXPECT_TRUE(buttonHint(u"NoSuchButton", 0).isEmpty());
}

TEST(MessageCatalogue, ColumnTitles) {
    EXPECT_EQ(columnTitle(kColumnColor, 0), QString::fromUtf16(u"色"));
    EXPECT_EQ(columnTitle(kColumnStartTime, 1), "Start Time");
    EXPECT_EQ(columnTitle(kColumnMemo, 0), QString::fromUtf16(u" メモ"));
    EXPECT_EQ(columnTitle(kColumnMemo, 1), " Memo");
    EXPECT_TRUE(columnTitle(6, 0).isEmpty());
}

TEST(DefaultItemNames, NamesAndColours) {
    ASSERT_EQ(DefaultItemNames.size(), 11u);
    EXPECT_EQ(DefaultItemNames[0].name(0), QString::fromUtf16(u"自由"));
    EXPECT_EQ(DefaultItemNames[8].name(1), "Excercise");
    EXPECT_EQ(DefaultItemNames[10].name(1), "Work");
    EXPECT_EQ(DefaultItemNames[10].name(2), QString::fromUtf16(u"仕事"));
    EXPECT_EQ(DefaultItemNames[10].color, 0xFF0000u);
    EXPECT_EQ(DefaultItemNames[7].color, 0xC0DCC0u);
    EXPECT_EQ(DefaultItemNames[2].color, 0xC0C0C0u);
}

} // namespace
