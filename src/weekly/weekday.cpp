#include "weekday.h"

namespace weekday {

int indexOf(const QDate& date) {
    // Qt counts Monday 1 .. Sunday 7.
    return date.dayOfWeek() % 7;
}

QString caption(int i, int language) {
    static const char16_t* const english[] = {u"SUN", u"MON", u"TUE", u"WED",
                                              u"THU", u"FRI", u"SAT"};
    static const char16_t* const japanese[] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
    if (i < 0 || i > 6)
        return QString();
    return QString::fromUtf16(language == 1 ? english[i] : japanese[i]);
}

} // namespace weekday
