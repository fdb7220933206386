#include "conflict_texts.h"

namespace conflict_texts {

namespace {

// Every line begins with a space, which the numbered lines keep after their number.
const char16_t* const conflictMessages[4][2] = {
    {u" スケジュール時間が不連続になっています。", u" This is not chronologically scheduled."},
    {u" スケジュールが重なっています。", u" Schedules are conflicted."},
    {u" スケジュールされていない時間があります。", u" There is not-scheduled time."},
    {u" 合計スケジュール時間が２４時間を超えています。", u" Total schedule time is over 24 hours."},
};

QString pick(const char16_t* japanese, const char16_t* english, int language) {
    return QString::fromUtf16(language == 1 ? english : japanese);
}

QString conflictMessage(int number, int language) {
    return pick(conflictMessages[number][0], conflictMessages[number][1], language);
}

} // namespace

int flagsFor(int code) {
    if (code >= 1 && code <= 3)
        return Overlap;
    if (code >= 4 && code <= 6)
        return Gap;
    if (code == 7 || code == 8)
        return Overlap | Gap;
    if (code == 9)
        return OverTotal;
    return 0;
}

QStringList messageLines(int code, int language) {
    const int flags = flagsFor(code);
    if (flags == 0)
        return {};
    QStringList lines{conflictMessage(0, language)};
    int number = 1;
    const std::pair<Flag, int> order[] = {{Overlap, 1}, {Gap, 2}, {OverTotal, 3}};
    for (const auto& [flag, text] : order) {
        if ((flags & flag) != 0)
            lines << QStringLiteral("   %1. %2").arg(number++).arg(conflictMessage(text, language));
    }
    return lines;
}

QString adjustCaption(int language) {
    return pick(u"  スケジュールを修正する", u"  Adjust  the schedule", language);
}

QString rescheduleCaption(int language) {
    return pick(u"  スケジュールを始からやり直す", u"  Discard the changes and Re-schedule",
                language);
}

QString cancelCaption(int language) {
    return pick(u"  変更をキャンセルして編集モードを終える", u"  Cancel  the changes and Quit",
                language);
}

QString title(int language) {
    return pick(u"スケジュール エラー", u"Schedule Error", language);
}

} // namespace conflict_texts
