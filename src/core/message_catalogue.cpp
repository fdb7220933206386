#include "message_catalogue.h"

#include "display_language.h"

#include <array>

namespace {

struct TextPair {
    const char16_t* japanese;
    const char16_t* english;

    QString text(int language) const {
        return QString::fromUtf16(effectiveLanguage(language) == kLanguageEnglish ? english
                                                                                  : japanese);
    }
};

// The texts are kept exactly as the program has always shown them.
constexpr std::array<TextPair, kMessageCount> kMessages{{
    {u"エラーはありません。", u"No Error."},                                       // 0
    {u"エラー", u"Error"},                                                         // 1
    {u"システム・エラー", u"System Error"},                                        // 2
    {u"警告", u"Warning"},                                                         // 3
    {u"新規作成", u"New"},                                                         // 4
    {u"開く", u"Open"},                                                            // 5
    {u"上書き保存", u"Overwrite"},                                                 // 6
    {u"名前を付けて保存", u"Save As"},                                             // 7
    {u"キャンセルされました。", u"Canceled."},                                     // 8
    {u"ファイル処理エラー。", u"Can't handle the file."},                          // 9
    {u"ファイルは開けません。", u"Can't open the file."},                          // 10
    {u"ファイル作成出来ません。", u"Can't create the file."},                      // 11
    {u"", u""},                                                                    // 12
    {u"コピー出来ません。", u"Can't copy the file."},                              // 13
    {u"コピー元ファイルが見つかりません。", u"Can't find the file to be copied."}, // 14
    {u" は既に存在します。既存のファイルを置換えますか？",
     u"Already exists. Replace the file?"},                      // 15
    {u"ファイルが見つかりません。", u"The file doesn't exist."}, // 16
    {u"週間スケジュールファイルは読込まれていません。",
     u"The weekly schedule file doesn't open."}, // 17
    {u"読み取り専用ファイルです。別の名前を付けて保存して下さい。",
     u"Read-Only file cannot be saved. Please save as a new file."},               // 18
    {u"ヘルプファイルが見つかりません。", u"Can't find the help file."},           // 19
    {u"スケジューラー・ファイルではありません。", u"It is not a Scheduler file."}, // 20
    {u"正しいファイルではないか、またはファイルが壊れてる可能性があります。",
     u"It is not a correct file, or the file is corruptedr."}, // 21
    {u"スケジューラーは変更されています。変更を保存しますか？",
     u"The schedule was changed. Save the schedule?"}, // 22
    {u"スケジュール作成を中止してファイルを開きますか？",
     u"Quite the scheduling and open a file?"},                                          // 23
    {u"週間スケジュール・ファイルではありません。", u"It is not a Week Schedule file."}, // 24
    {u"有効なスケジュール・ファイルが週間スケジュール・ファイルにありません。",
     u"No valid schedule file in the Week Schedule file."}, // 25
    {u"起動時読込週間スケジュール・ファイルが設定されていません。",
     u"No Auto Read weekly schedule file is defined."},                        // 26
    {u"スケジューラーは一杯です。追加できません。", u"The schedule is full."}, // 27
    {u"スケジュール作成／変更中は他の表示へ切替えられません。",
     u"The scheduling mode disables to switch the view,"}, // 28
    {u"作成／変更したスケジュールを元に戻しますか？",
     u"Do you restore the created/updted schedule?"}, // 29
    {u"変更をキャンセルし、新規スケジュールを作成しますか？",
     u"Cancel the scheduling and create a new?"}, // 30
    {u"指定されたアラーム サウンド ファイルが見つかりません。",
     u"ot found the alarm sound file."}, // 31
    {u"指定されたアラーム サウンド ファイルは再生できません。",
     u"The alarm sound file cannot be reproduced."}, // 32
    {u"ファイル選択ボタンで指定してください。",
     u"Please select a file with the file button."},                                       // 33
    {u"このファイルを使う権限がありません。", u"You have no permission to use the file."}, // 34
    {u"通常のファイルではありません（フォルダーまたは特殊なファイルです）。",
     u"It is not a regular file (it is a folder or a special file)."}, // 35
    {u"フォルダーに書き込めません。ファイルは保存されていません。",
     u"The folder is not writable. The file was not saved."}, // 36
    {u"ディスクの空きが足りません。ファイルは保存されていません。",
     u"The disk is full. The file was not saved."}, // 37
    {u"ファイルを書き込めませんでした。ファイルは保存されていません。",
     u"Writing the file failed. The file was not saved."}, // 38
    {u"Tidemark は既に起動していますが、応答がありません。",
     u"Tidemark is already running but does not answer."}, // 39
}};

struct ButtonHint {
    const char16_t* control;
    TextPair hint;
};

constexpr std::array<ButtonHint, 18> kButtonHints{{
    {u"newFileButton", {u"新規作成", u"New"}},
    {u"openFileButton", {u"開く", u"Open"}},
    {u"saveFileButton", {u"上書き保存", u"Save"}},
    {u"listViewButton", {u"リスト", u"List"}},
    {u"pieViewButton", {u"円グラフ", u"Pie Graph"}},
    {u"timelineViewButton", {u"時間軸（縦）グラフ", u"Timeline(Vertical) Graph"}},
    {u"dayCountViewButton", {u"集計", u"Count"}},
    {u"weekCountViewButton", {u"週間スケジュール集計", u"Week Schedule Count"}},
    {u"enterSchedulingButton", {u"スケジュール作成", u"Enter Scheduling Mode"}},
    {u"leaveSchedulingButton", {u"スケジュール作成 終了", u"Exit Scheduling Mode"}},
    {u"addItemButton", {u"スケジュール追加", u"Add"}},
    {u"insertItemButton", {u"スケジュール挿入", u"Insert"}},
    {u"deleteItemButton", {u"スケジュール削除", u"Delete"}},
    {u"cancelEditingButton",
     {u"変更をキャンセルし、元のスケジュールに戻す",
      u"Edit Cancel and Replaced with the original"}},
    {u"openWeekFileButton", {u"週間スケジュール ファイルを開く", u"Open Week Schedule File"}},
    {u"todayButton", {u"今日のスケジュールを開く", u"Open Schedule of Today"}},
    {u"enterSkinButton", {u"スキンモード", u"Skin Mode"}},
    {u"leaveSkinButton", {u"ノーマルモード", u"Normal Mode"}},
}};

// The memo title begins with a space in both languages.
constexpr std::array<TextPair, kScheduleColumnCount> kColumnTitles{{
    {u"色", u"Color"},
    {u"開始時刻", u"Start Time"},
    {u"項目", u"Item"},
    {u"終了時刻", u"End Time"},
    {u"時間", u"Time"},
    {u" メモ", u" Memo"},
}};

} // namespace

QString message(int number, int language) {
    if (number < 0 || number >= kMessageCount)
        return QString();
    return kMessages[std::size_t(number)].text(language);
}

QString fileErrorText(int code, const QString& path, int language) {
    if (path.isEmpty())
        return message(code, language);
    return path + QStringLiteral("\n\n") + message(code, language);
}

QString buttonHint(QStringView controlName, int language) {
    for (const ButtonHint& entry : kButtonHints) {
        if (controlName == QStringView(entry.control))
            return entry.hint.text(language);
    }
    return QString();
}

QStringList buttonHintControls() {
    QStringList names;
    for (const ButtonHint& entry : kButtonHints)
        names << QString::fromUtf16(entry.control);
    return names;
}

QString columnTitle(int column, int language) {
    if (column < 0 || column >= kScheduleColumnCount)
        return QString();
    return kColumnTitles[std::size_t(column)].text(language);
}
