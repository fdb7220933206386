// SPDX-License-Identifier: GPL-3.0-or-later
#include "weekday.h"

#include <QCoreApplication>

namespace weekday {

// Numbers weekdays from Sunday and captions them: the remainder turns Qt's Sunday 7 into 0 and
// keeps Monday 1 to Saturday 6. An invalid date, day 0 in Qt, also gives 0.
int indexOf(const QDate& date) {
    // Qt counts Monday 1 .. Sunday 7.
    return date.dayOfWeek() % 7;
}

QString caption(int i) {
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("Weekdays", "SUN"), QT_TRANSLATE_NOOP("Weekdays", "MON"),
        QT_TRANSLATE_NOOP("Weekdays", "TUE"), QT_TRANSLATE_NOOP("Weekdays", "WED"),
        QT_TRANSLATE_NOOP("Weekdays", "THU"), QT_TRANSLATE_NOOP("Weekdays", "FRI"),
        QT_TRANSLATE_NOOP("Weekdays", "SAT")};
    if (i < 0 || i > 6)
        return QString();
    return QCoreApplication::translate("Weekdays", captions[i]);
}

} // namespace weekday
